// The virtual stick.
#pragma once

#include "toolkit/comp.h"

class Joystick : public Comp {
 public:
  static constexpr float EnlargeScale = 1.5f;

  static inline Ref<Joystick> instance;

  Ref<SceneObject> knob;
  Ref<SceneObject> baseSprite;

  Vec3 norm2d;    // the direction of the push
  Vec3 scaled2d;  // the push, from 0 to 1 long

  float radius = 2;  // how far the knob travels, in the stick's own units
  bool vertical = false;
  Vec3 pos0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyNow() override;
  void OnTouch(const Touch& touch) override;
  void OnNoLongerTouching() override;

  bool Enlarged() const { return enlarged; }
  void SetEnlarged(bool large);

  // Back to its place and size, then a wobble.
  void Spasm();

 private:
  void Push(Vec2 offset);

  Vec3 scale0;
  Vec3 created_scale0;
  bool enlarged = false;
  bool touched_ = false;
};
