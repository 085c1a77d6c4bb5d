// The small widgets of the heads-up display.
#pragma once

#include "toolkit/comp.h"

class SpriteRenderer;

// How a display leaves the view for a cut scene, and returns. A new slide replaces one that is under way.
void SlideOut(SceneObject& display, Vec3 dest);
void SlideIn(SceneObject& display, Vec3 dest);

// How far a weapon is charged.
class HumanHudProgBar : public Comp {
 public:
  Ref<SpriteRenderer> back;
  Ref<SpriteRenderer> unfilled;
  Ref<SpriteRenderer> filled;

  float T() const { return t_; }
  void SetT(float t);

  void OnCreate() override;

 private:
  float t_ = 0;
};

// A heart on its own, for a scene or a template to carry.
class HumanHudHeart : public Comp {
 public:
  Ref<SpriteRenderer> full;
  Ref<SpriteRenderer> empty;

  void Full();
  void Empty();

  void OnCreate() override;
};
