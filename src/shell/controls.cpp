// Lays the controls out, and switches the action buttons between their modes.
#include "shell/controls.h"

#include "actors/player.h"
#include "definitions/guns.h"
#include "definitions/save_data.h"
#include "missions/dialog.h"
#include "missions/popup.h"
#include "missions/quest.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "toolkit/buttons.h"
#include "toolkit/jx_anim.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/sounds.h"

namespace {

// From the edge of the screen to the middle of the control.
constexpr float kStickInset = 1.5f;
constexpr float kButtonInset = 1.4f;
constexpr float kPauseInset = 0.5f;

constexpr std::string_view kKeyCaption = "key";

constexpr float kPauseDepth = -150;
constexpr float kStickBaseScale = 2.8f;

constexpr std::array kShootRows{&G::joyType_shoot, &G::joyType_shoot2, &G::joyType_shoot3, &G::joyType_shoot4};

}  // namespace

void Controls::OnCreate() {
  Comp::OnCreate();
  instance = this;
  joystick = &Object().Child("joystick").Require<Joystick>();
  for (int k = 0; k < kButtons; ++k) {
    joyButtons[k] = &Object().Child("joybutton" + std::to_string(k + 1)).Require<JoystickButton>();
  }
  AsWeapons();
  CreatePauseButton();
}

void Controls::CreatePauseButton() {
  pauseButton = &Instantiate("prefabs/pausebutton", &Object());
  pauseButton->position = {G::screen_ex - kPauseInset, G::screen_ey - kPauseInset, kPauseDepth};
  G::SetLayer_r(*pauseButton, joyButtons.front()->Object().layer);
  pauseButton->Add<Tapper>().ontapfunc = [this](Tapper&) { OnPauseTap(); };
}

void Controls::OnFirstFrame() {
  Vec3& stick = joystick->Object().position;
  joystick->pos0 = stick = {kStickInset - G::screen_ex, stick.y, 0};

  const Vec3 first = joyButtons.front()->Object().position;
  const Vec3 shift = Vec3(G::screen_ex - kButtonInset, first.y, 0) - first;
  for (const Ref<JoystickButton>& button : joyButtons) button->pos0 = button->Object().position += shift;
}

// Each control names its key, but only where there is a keyboard.
void Controls::OnFrame() {
  const bool keyboard = JxDebug::instance->keyboardControls;
  joystick->Object().Child(kKeyCaption).SetActive(keyboard);
  for (const Ref<JoystickButton>& button : joyButtons) button->Object().Child(kKeyCaption).SetActive(keyboard);
}

void Controls::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
}

void Controls::Hide() {
  ClearLeft();
  ClearRight();
}

void Controls::ClearLeft() { joystick->Object().SetActive(false); }

void Controls::ClearRight() {
  for (const Ref<JoystickButton>& button : joyButtons) button->Object().SetActive(false);
}

void Controls::ToggleCommon(bool state) { pauseButton->SetActive(state); }

void Controls::ShowNav() {
  joystick->Object().SetActive(true);
  JxAnim::Apply(joystick->Object(), JxAnim::JellyTap);
  StopTouches();
}

void Controls::AsWeapons() {
  if (GiveWayToLine()) return;
  ClearRight();
  joystick->Object().SetActive(true);
  if (game->player) {
    for (int k = 0; k < kButtons; ++k) shoots[k] = &Add(*kShootRows[k]);
  }
  CheckWeapons();
  StopTouches();
}

void Controls::AsNPC() {
  if (GiveWayToLine()) return;
  PlaySound(&JxAudio::pop);
  ShowOnly({&G::joyType_talk});
}

void Controls::AsAcceptDialogNoCancel() {
  if (!GiveWayToLine()) ShowOnly({&G::joyType_continue});
}

void Controls::AsContinueDialog() {
  if (!GiveWayToLine()) AsAnswers(/*question=*/false);
}

void Controls::AsAcceptDecline() {
  if (!GiveWayToLine()) AsAnswers(/*question=*/true);
}

void Controls::AsAnswers(bool question) {
  if (question) return ShowOnly({&G::joyType_accept, &G::joyType_decline});
  ShowOnly({&G::joyType_continue});
  if (game->player->chatting && !Quest::instance) Add(G::joyType_decline);
}

// The end of a mission or of a chat, a closing menu or a developer's button may each ask for other buttons while a
// line waits for its tap. The line keeps its own then, or nothing could move its script on.
bool Controls::GiveWayToLine() {
  const Dialog* dialog = Dialog::instance;
  if (!dialog || !dialog->AwaitsAnswer()) return false;
  dialog->ShowAnswers();
  return true;
}

void Controls::ShowOnly(std::initializer_list<const G::JoyType*> rows) {
  ClearRight();
  for (const G::JoyType* row : rows) Add(*row);
  StopTouches();
}

JoystickButton& Controls::Add(const G::JoyType& row) {
  JoystickButton& button = *joyButtons.at(row.buttonIndex);
  button.Object().SetActive(true);
  if (button.type != &row) {
    button.Spasm();
    button.SetType(row);
  }
  return button;
}

void Controls::StopTouches() {
  for (const Ref<JoystickButton>& button : joyButtons) button->OnNoLongerTouching();
}

void Controls::CheckWeapons() {
  if (!game->player) return;
  const int usable = SaveData::instance->NumGunsCanBeEquipped();
  for (int k = 0; k < kButtons; ++k) {
    // A button last used for a conversation would come back as that, and a tap on it would skip a step.
    if (!shoots[k] || shoots[k]->type != kShootRows[k]) continue;
    const G::GunType* gun = game->player->gunStatuses[k].gunType;
    if (gun) shoots[k]->SetGenType(gun);
    shoots[k]->Object().SetActive(gun && k < usable);
  }
}

bool Controls::Vertical() const { return joystick->vertical; }

void Controls::SetVertical(bool vertical) {
  joystick->vertical = vertical;
  joystick->baseSprite->scale = {vertical ? 1 : kStickBaseScale, kStickBaseScale, kStickBaseScale};
  // The ring squeezed that narrow would be thinner than the knob, so a slot of its own stands in for it.
  joystick->baseSprite->SetActive(!vertical);
  joystick->track->SetActive(vertical);
}

void Controls::OnPauseTap() {
  if (GameOver::instance || game->touchFocus || game->player->chatting || Dialog::instance || Popup::instance) return;
  Instantiate("prefabs/options");
}
