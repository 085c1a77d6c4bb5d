// Shows and stores a check box's state.
#include "shell/ui_check_box.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "toolkit/followers.h"
#include "toolkit/jx_anim.h"
#include "toolkit/sounds.h"

// Ties a box on the screen to one saved yes-or-no option. The first frame takes the state from the
// save data, and each tap flips it, stores it and tells the listener. The label is cut loose from
// the box and made to follow it, so the box has to destroy it itself.
void UICheckBox::Load(Fields& fields) {
  using enum SaveData::EBoolValue;
  fields.Read("boolType", boolType,
              {{"BloodMode", BloodMode},
               {"WeatherEffects", WeatherEffects},
               {"LargeJoystick", LargeJoystick},
               {"LargeButtons", LargeButtons},
               {"ScreenEffects", ScreenEffects}});
}

void UICheckBox::OnCreate() {
  Comp::OnCreate();
  rend = &Object().Require<SpriteRenderer>();
}

void UICheckBox::OnFirstFrame() {
  if (!Object().Children().empty()) DetachLabel();
  const std::optional<bool> stored = SaveData::instance->BoolValue(boolType);
  if (!stored) printc("checkbox was null ", true);
  // An option with no stored value counts as on, and this call also writes that into the save
  // data.
  SetToggled(stored.value_or(true));
}

// The label follows the box without being its child, so that it keeps still when the box wobbles.
void UICheckBox::DetachLabel() {
  lineTextSingle = Object().Children().front();
  lineTextSingle->SetParent(nullptr);
  auto& follow = lineTextSingle->Add<JxFollowObject>();
  follow.target = &Object();
  // Only the horizontal distance is kept: a label at 3 beside a box at 1 follows it at 2, level
  // with the box.
  follow.offset = {lineTextSingle->position.x - Object().WorldPosition().x, 0, 0};
}

void UICheckBox::SetToggled(bool on) {
  toggled = on;
  rend->sprite = G::LoadResource<Sprite>(on ? "ui/options/checkbox_select" : "ui/options/checkbox_normal");
  SaveData::instance->SetBool(boolType, on);
}

void UICheckBox::OnTap(Touch /*touch*/) {
  PlaySound(&JxAudio::noammoPistol1);
  SetToggled(!toggled);
  JxAnim::Apply(Object(), JxAnim::JellyTap);
  // Called last, so that the listener finds the new value already stored.
  onchange(*this);
}

void UICheckBox::OnDestroyNow() {
  Comp::OnDestroyNow();
  // The label is no longer a child, so it would stay behind when the box goes.
  G::SafeDestroy(lineTextSingle);
}

void UICheckBox::OnDestroyed() { OnDestroyNow(); }
