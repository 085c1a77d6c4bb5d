// One line for each class, folder by folder.
#include "app/component_table.h"

#include "engine/scene/component_types.h"
#include "toolkit/alert.h"
#include "toolkit/buttons.h"
#include "toolkit/depth.h"
#include "toolkit/followers.h"
#include "toolkit/jx_audio.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/sprite_array.h"

namespace {

void RegisterToolkit() {
  ComponentType::Register<Alert>("Alert");
  ComponentType::Register<CornerSelection>("CornerSelection");
  ComponentType::Register<Depth>("Depth");
  ComponentType::Register<JxAudio>("JxAudio");
  ComponentType::Register<JxAutoDestroyPeff>("JxAutoDestroyPeff");
  ComponentType::Register<JxBobble>("JxBobble");
  ComponentType::Register<JxBobbleAngle>("JxBobbleAngle");
  ComponentType::Register<JxDestroy>("JxDestroy");
  ComponentType::Register<JxDestroyOffScreen>("JxDestroyOffScreen");
  ComponentType::Register<JxPulse>("JxPulse");
  ComponentType::Register<JxShake>("JxShake");
  ComponentType::Register<JxSpasm>("JxSpasm");
  ComponentType::Register<JxSpriteFade>("JxSpriteFade");
  ComponentType::Register<MaskedRoundButton>("MaskedRoundButton");
  ComponentType::Register<MultiLineText>("MultiLineText");
  ComponentType::Register<SpriteArray>("SpriteArray");
  ComponentType::Register<Tapper>("Tapper");
  ComponentType::Register<Trans>("Trans");
  ComponentType::Register<UIButton>("UIButton");
}

void RegisterShell() {}

void RegisterActors() {}

void RegisterMissions() {}

}  // namespace

void RegisterGameComponents() {
  RegisterToolkit();
  RegisterShell();
  RegisterActors();
  RegisterMissions();
}
