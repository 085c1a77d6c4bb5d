// The virtual stick.
#pragma once

#include <optional>

#include "toolkit/comp.h"

class Joystick : public Comp {
 public:
  static constexpr float EnlargeScale = 1.5f;

  static inline Ref<Joystick> instance;

  Ref<SceneObject> knob;
  Ref<SceneObject> baseSprite;
  Ref<SceneObject> track;  // shown in place of the ring while the stick only goes up and down

  Vec3 norm2d;    // the direction of the push
  Vec3 scaled2d;  // the push, from 0 to 1 long

  float radius = 2;  // how far the knob travels, in the stick's own units
  bool vertical = false;
  Vec3 pos0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnDestroyNow() override;
  void OnTouch(Touch touch) override;
  void OnNoLongerTouching() override;

  bool Enlarged() const { return enlarged; }
  void SetEnlarged(bool large);

 private:
  void Push(Vec2 offset);
  void SetThumb(std::optional<int> finger);
  Vec3 RestingScale() const;

  Ref<CircleCollider> touchArea_;
  float restingReach_ = 0;
  Vec3 created_scale0;
  bool enlarged = false;
  std::optional<int> thumb_;  // the one finger that the stick follows
  bool thumbFelt_ = false;    // in this frame
};
