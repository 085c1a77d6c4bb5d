// How an action button is pressed, and how it looks.
#include "shell/joystick_button.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/resting_scale.h"
#include "toolkit/gen_type.h"
#include "toolkit/layers.h"

namespace {

// Touches and the keyboard meet in the same three handlers, which set or clear pressed, and
// OnFrame turns a change of pressed into tapped. The button's type decides what a tap calls and
// whether it answers with an animation or with the plain pressed look. SetType and SetGenType
// rebuild the icon, showing either the type's own picture or that of the thing in hand. Sizes are
// derived from the scale found in OnCreate, so that has to run before the button is enlarged or
// animated.
constexpr float kPressedScale = 1.1f;
constexpr float kReleasedAlpha = 0.75f;

// A weapon's picture spans this share of the circle, times its own `scaleForButton`, but never more than the
// widest share: past that, a long gun reaches over the rim.
constexpr float kThingSpan = 0.6f;
// A scaleForButton of 1 gives a share of 0.6, while 1.5 would give 0.9 and is cut to 0.75.
constexpr float kWidestThing = 0.75f;
constexpr float kThingAngle = 20;

constexpr float kIconScale = 0.55f;
constexpr Color kIconColor{0.9f, 1, 1, 0.9f};
constexpr float kIconDepth = -0.1f;

}  // namespace

void JoystickButton::Load(Fields& fields) {
  fields.Read("keyCode", keyCode, {{"Space", Key::Space}, {"Q", Key::Q}, {"E", Key::E}, {"R", Key::R}, {"F", Key::F}});
}

void JoystickButton::OnCreate() {
  Comp::OnCreate();
  scale0 = created_scale0 = Object().scale;
  circle = &Object().Children().at(0)->Require<SpriteRenderer>();
  circle->Object().layer = G::layer_noeffects;
  pos0 = Object().position;
  awoken = true;
}

void JoystickButton::OnFrame() {
  // True for a single frame per press. The comparison has to come before prevpressed is
  // overwritten, and since the key is read further down, a key press shows up here one frame
  // later.
  tapped = pressed && !prevpressed;
  prevpressed = pressed;
  if (JxDebug::instance->keyboardControls && keyCode != Key::None) CheckKey();
  // Types with a jelly tap animate the scale themselves, and ShowPressure would overwrite it in
  // each frame.
  if (!type || !type->jellytap) ShowPressure();
}

// Calls the handlers in the order of the touch dispatch. Release is sent only if the key was down
// before, so an idle key does not cancel a finger's press.
void JoystickButton::CheckKey() {
  const bool held = Input::KeyHeld(keyCode);
  if (Input::KeyWentDown(keyCode)) OnTap({});
  if (held) {
    OnTouch({});
  } else if (keyDownPrev) {
    OnNoLongerTouching();
  }
  keyDownPrev = held;
}

void JoystickButton::ShowPressure() {
  // The x scale serves for both axes: 2 becomes 2.2 by 2.2 while pressed.
  Object().scale = pressed ? Vec3(Vec2(scale0.x * kPressedScale), 1) : scale0;
  circle->color = Color::White(pressed ? 1 : kReleasedAlpha);
}

void JoystickButton::OnTap(Touch /*touch*/) {
  if (game->touchFocus || !type) return;
  if (type->jellytap) {
    // A quick second tap would otherwise start from whatever size the first animation had reached.
    SetRestingScale(Object(), scale0);
    JxAnim::Apply(Object(), JxAnim::JellyTap);
  }
  if (!type->ontap.empty()) CallAfter(type->ontap);
}

void JoystickButton::OnTouch(Touch /*touch*/) {
  if (!game->touchFocus) pressed = true;
}

void JoystickButton::OnNoLongerTouching() { pressed = false; }

// A hidden button would never hear that its key has come up.
void JoystickButton::OnDisabled() { pressed = tapped = false; }

void JoystickButton::SetType(const G::JoyType& row) {
  pressed = false;
  // Setting the same row again keeps the icon, so repeated calls do not rebuild it.
  if (std::exchange(type, &row) != &row) CheckIcon();
}

void JoystickButton::SetGenType(const G::GenType* thing) {
  genType = thing;
  // A null thing is stored, but the picture stays until something else rebuilds it.
  if (thing) CheckIcon();
}

void JoystickButton::SetEnlarged(bool large) {
  // Before OnCreate there is no original scale or position to work from.
  if (!awoken) return;
  enlarged = large;
  // Always multiplies the original scale, so enlarging twice does not compound.
  scale0 = created_scale0 * (large ? EnlargeScale : 1);
  Object().position = pos0;
  SetRestingScale(Object(), scale0);
}

void JoystickButton::Spasm() {
  if (!awoken) return;
  SetRestingScale(Object(), scale0);
  JxAnim::Apply(Object(), JxAnim::JellyAppear);
}

void JoystickButton::CheckIcon() {
  // The old icon goes first in every case, so a button without a type or picture ends up bare.
  G::SafeDestroyObject(std::exchange(icon, nullptr));
  if (!type) return;

  if (genType && type->gentype) {
    ShowIcon(genType->sprite);
    icon->Object().angle = kThingAngle;
    // Without both pictures there are no sizes to fit by, and the icon keeps the default scale
    // from ShowIcon.
    if (!icon->sprite || !circle->sprite) return;
    const Vec2 size = icon->sprite->Size();
    const float share = std::min(genType->scaleForButton * kThingSpan, kWidestThing);
    const float span = share * circle->Object().scale.x * circle->sprite->Size().x;
    // Fits the longer side. On a circle 2 units wide at scale 1, a share of 0.6 gives a span of
    // 1.2, so a picture of 3 by 1 is scaled by 0.4.
    const float scale = span / std::max(size.x, size.y);
    icon->Object().scale = {scale, scale, 1};

    // A weapon's pivot is seldom its middle.
    icon->Object().position = {Rotated(icon->sprite->bounds.Center() * -scale, Radians(kThingAngle)), kIconDepth};
  } else if (!type->icon.empty()) {
    ShowIcon(type->icon);
    icon->Object().name = "icon:" + type->name;
    icon->color = kIconColor;
  }
}

void JoystickButton::ShowIcon(std::string_view sprite) {
  SceneObject& picture = CreateSpriteAsChildObject(sprite);
  picture.position = {0, 0, kIconDepth};
  picture.angle = 0;
  picture.scale = {kIconScale, kIconScale, 1};
  // Shares the button's layer, so that the same cameras draw both.
  picture.layer = Object().layer;
  icon = &picture.Require<SpriteRenderer>();
}
