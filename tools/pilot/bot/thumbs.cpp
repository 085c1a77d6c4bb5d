// Turns "walk this way" and "fire that" into touches.
#include "pilot/bot/thumbs.h"

#include "engine/platform/input.h"
#include "pilot/pilot.h"
#include "shell/controls.h"
#include "shell/game.h"

namespace {

constexpr int kLeftThumb = 1;
constexpr int kRightThumb = 2;

}  // namespace

void Thumbs::Steer(Vec2 push) {
  const Joystick& stick = *Controls::instance->joystick;
  if (push == Vec2(0) || !stick.IsRunning()) {
    // Clearing the flag makes the next push begin with a fresh FingerDown, since a lifted finger
    // has nothing to move.
    Input::FingerUp(kLeftThumb);
    onStick_ = false;
    return;
  }
  if (LengthSquared(push) > 1) push = Normalized(push);
  const Vec2 pixel =
      Game::instance->camNoEffects->WorldToScreen(stick.Object().WorldFrame().Point(push * stick.radius));
  (onStick_ ? Input::FingerMove : Input::FingerDown)(kLeftThumb, pixel);
  onStick_ = true;
}

void Thumbs::Hold(std::optional<int> slot) {
  // A repeated call for the same slot leaves the finger resting on its button. A change lifts it
  // first, so going from slot 0 to slot 1 is a release and then a new press.
  if (slot == held_) return;
  held_ = slot;
  Input::FingerUp(kRightThumb);
  if (slot) Input::FingerDown(kRightThumb, Pilot::PixelOf(Controls::instance->joyButtons[*slot]->Object()));
}

void Thumbs::LetGo() {
  Steer({});
  Hold({});
}
