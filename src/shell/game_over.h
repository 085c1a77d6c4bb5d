// The screen that follows the player's death.
#pragma once

#include "toolkit/comp.h"

class MultiLineText;

// Add it to an empty object. It exists for as long as the player lies dead.
class GameOver : public Comp {
 public:
  static inline Ref<GameOver> instance;

  Ref<MultiLineText> label1;
  Ref<MultiLineText> label3;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;

 private:
  float nextCanTap = 0;
};
