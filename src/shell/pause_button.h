// The button in the top right corner. It only wobbles: the control set gives it its effect.
#pragma once

#include "toolkit/jx_anim.h"

class PauseButton : public Comp {
 public:
  void OnTap(Touch /*touch*/) override { JxAnim::Apply(Object(), JxAnim::JellyTap); }
};
