// Turns a finger, or the keys W, A, S and D, into a push of the stick.
#include "shell/joystick.h"

#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/resting_scale.h"

namespace {

constexpr float kVerticalSidewaysShare = 0.1f;

// The touch area grows by this while a thumb is on it, so that the thumb does not slip off.
constexpr float kHeldReach = 2.4f;

// Of two opposite keys, S and D win.
Vec2 KeyboardDirection() {
  const auto axis = [](Key wins, Key loses) { return Input::KeyHeld(wins) ? 1.0f : Input::KeyHeld(loses) ? -1.0f : 0; };
  return Normalized(Vec2(axis(Key::D, Key::A), -axis(Key::S, Key::W)));
}

}  // namespace

void Joystick::OnCreate() {
  Comp::OnCreate();
  instance = this;
  knob = &Object().Child("knob");
  baseSprite = &Object().Child("base");
  track = &Object().Child("track");
  touchArea_ = &Object().Require<CircleCollider>();
  restingReach_ = touchArea_->radius;
  pos0 = Object().position;
  created_scale0 = Object().scale;
}

void Joystick::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
}

void Joystick::OnFrame() {
  // The dispatch says nothing when the thumb leaves while another finger lies in the touch area.
  if (thumb_ && !std::exchange(thumbFelt_, false)) OnNoLongerTouching();

  if (!JxDebug::instance->keyboardControls || thumb_) return;
  Push(game->touchFocus ? Vec2() : KeyboardDirection() * radius);
}

void Joystick::OnTouch(Touch touch) {
  if (game->touchFocus || (thumb_ && thumb_ != touch.fingerId)) return;
  SetThumb(touch.fingerId);

  // In the stick's own units, so that the knob stays under the finger at either size.
  const Vec2 finger = game->camNoEffects->ScreenToWorld(touch.position);
  Vec2 offset = (finger - Vec2(Object().position)) / RestingScale().x;
  if (vertical) offset.x *= kVerticalSidewaysShare;
  Push(offset);
}

void Joystick::OnNoLongerTouching() {
  SetThumb(std::nullopt);
  Push({});
}

void Joystick::OnDisabled() { OnNoLongerTouching(); }

void Joystick::SetThumb(std::optional<int> finger) {
  thumb_ = finger;
  thumbFelt_ = finger.has_value();
  touchArea_->radius = restingReach_ * (finger ? kHeldReach : 1);
}

void Joystick::Push(Vec2 offset) {
  const float travel = std::min(glm::length(offset), radius);
  norm2d = Vec3(Normalized(offset), 0);
  scaled2d = norm2d * (travel / radius);
  knob->position = {norm2d.x * travel, norm2d.y * travel, knob->position.z};
}

void Joystick::SetEnlarged(bool large) {
  enlarged = large;
  Object().position = pos0;
  SetRestingScale(Object(), RestingScale());
}

Vec3 Joystick::RestingScale() const { return created_scale0 * (enlarged ? EnlargeScale : 1); }
