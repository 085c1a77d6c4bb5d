// Dims the world behind a modal screen.
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "toolkit/comp.h"

class BlackFade : public Comp {
 public:
  static constexpr float td0 = 1.5f;
  static inline Registry<BlackFade> all;

  // Opens one at that depth, where the main camera is.
  static BlackFade& Create(float z);

  // How dark the darkest one is; 0 with none.
  static float MaxAlpha();

  Ref<SpriteRenderer> fadeRend;
  float t = 0;     // from clear to full
  float td = td0;  // change of `t` a second
  float darkAlpha = 0.7f;
  bool destroyWhenClear = false;

  // Clears at that rate, and then goes away.
  void Close(float rate = td0);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroyNow() override;
};
