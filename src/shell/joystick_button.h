// One of the four round action buttons.
#pragma once

#include "definitions/joy_types.h"
#include "engine/platform/input.h"
#include "toolkit/comp.h"

class SpriteRenderer;

namespace G {
struct GenType;
}  // namespace G

class JoystickButton : public Comp {
 public:
  static constexpr float EnlargeScale = 1.25f;

  bool pressed = false;
  bool tapped = false;  // for the one frame in which `pressed` rose
  const G::JoyType* type = nullptr;
  Ref<SpriteRenderer> circle;
  Ref<SpriteRenderer> icon;
  Key keyCode = Key::None;
  Vec3 pos0;

  void Load(Fields& fields) override;  // "keyCode"
  void OnCreate() override;
  void OnFrame() override;
  void OnDisabled() override;
  void OnTap(Touch touch) override;
  void OnTouch(Touch touch) override;
  void OnNoLongerTouching() override;
  const MethodTable& Methods() const override;

  void SetType(const G::JoyType& row);

  // The thing whose picture a weapon button shows.
  const G::GenType* GenType() const { return genType; }
  void SetGenType(const G::GenType* thing);

  bool Enlarged() const { return enlarged; }
  void SetEnlarged(bool large);

  void CheckIcon();
  void Spasm();

 private:
  void CheckKey();
  void ShowPressure();
  void ShowIcon(std::string_view sprite);

  // What the rows name as their `ontap` (joystick_button_taps.cpp).
  void tapShoot();
  void tapTalk();
  void tapContinue();
  void tapAccept();
  void tapDecline();

  const G::GenType* genType = nullptr;
  Vec3 scale0;
  Vec3 created_scale0;
  bool prevpressed = false;
  bool keyDownPrev = false;
  bool enlarged = false;
  bool awoken = false;
};
