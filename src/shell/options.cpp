// What the widgets of the options panel do.
#include "shell/options.h"

#include <fmt/core.h>

#include "actors/player.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "shell/controls.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "shell/game_over.h"
#include "shell/settings.h"
#include "shell/ui_check_box.h"
#include "shell/ui_slider.h"
#include "toolkit/buttons.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/sounds.h"

namespace {

// Runs the options panel from its slide into view to its destruction. Creation takes the touch
// focus, hides the common controls and binds the widgets, whose changes all lead to the game
// applying its options again. Closing only starts the slide out and a timed call, and the
// destruction that follows gives back the focus and the controls and saves the game. A hidden tap
// pattern on two corners adds a column of developer buttons.
constexpr float kSlideTime = 0.5f;

constexpr float kDevColumnX = -7;
constexpr float kDevColumnZ = -10;
constexpr float kDevRowHeight = 0.7f;
constexpr int kDevCoins = 1000;

struct DevButton {
  std::string_view label;
  void (*action)();
};

// The click handlers keep references to these rows, so the table must outlive every panel, as it
// does at namespace scope. The actions are plain function pointers, so a lambda here cannot
// capture anything.
constexpr auto kDevButtons = std::to_array<DevButton>({
    {"Win Quest", JxDebug::WinQuest},
    {"Give Money", [] { Game::instance->GiveCoins(kDevCoins, false); }},
    {"Immune", [] { Game::instance->player->immune = true; }},
    {"Fast Quests", [] { JxDebug::instance->fastquests = true; }},
    {"Norm Quests", [] { JxDebug::instance->fastquests = false; }},
    {"C.Enabled", [] { Controls::instance->Object().SetActive(true); }},
    {"C.AsAcceptDecline", [] { Controls::instance->AsAcceptDecline(); }},
    {"C.AsWeapons", [] { Controls::instance->AsWeapons(); }},
    {"C.AsNpc", [] { Controls::instance->AsNPC(); }},
});

void Click() { PlaySound(&JxAudio::button); }

}  // namespace

const MethodTable& Options::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"Disappear", &Options::Disappear}});
  return table;
}

void Options::OnCreate() {
  Comp::OnCreate();
  instance = this;
  game->touchFocus = &Object();
  BindWidgets();

  // Starts one screen height up, from where the interpolation brings the panel down to the origin.
  Object().position = {0, G::screen_height, Object().position.z};
  G::SingleComponent<JxInterp>(Object()).Set({}, kSlideTime, Easing::CubicOut);
  Controls::instance->ToggleCommon(false);
  PlaySound(&JxAudio::popup3);
}

void Options::BindWidgets() {
  const SceneObject& panel = Object();
  // One handler serves every box and knob, because all the options are applied together whichever
  // has changed.
  const G::callback onChange = [this](Comp&) { OnChange(); };
  for (const char* box :
       {"check_bloodmode", "check_weather", "check_largejoystick", "check_largebuttons", "check_screeneffects"}) {
    panel.Child(box).Require<UICheckBox>().onchange = onChange;
  }
  for (const char* knob : {"slider_music/btn", "slider_soundfx/btn"}) {
    panel.Child(knob).Require<UISlider>().onchange = onChange;
  }
  for (const char* corner : {"corner1", "corner2"}) {
    panel.Child(corner).Require<Tapper>().ontapfunc = [this](Tapper& tapped) { OnTapCorner(tapped); };
  }
  panel.Child("closebutton").Require<Tapper>().ontapfunc = [this](Tapper& button) { OnTapClose(button); };
  panel.Child("button_reset").Require<UIButton>().ontap = [this](Comp&) { OnTapReset(); };

  SceneObject& surrender = panel.Child("button_surrender");
  surrender.Require<UIButton>().ontap = [this](Comp&) { OnTapSurrender(); };
  // Without a quest there is nothing to give up. The tap handler tests this again, since the quest
  // may end while the panel is open.
  if (!Quest::instance) surrender.SetActive(false);
  tapText = &panel.Child("confirm").Require<Text>();
}

void Options::OnFirstFrame() {
  if (activatedDevOptions) ShowDevOptions();
}

void Options::OnChange() { Check(); }

void Options::Check() { game->ApplyOptions(); }

void Options::OnTapClose(Tapper& button) {
  Close();
  JxAnim::Apply(button.Object(), JxAnim::JellyTap);
}

void Options::Close() {
  // Close can be reached again during the slide, from the close button, a reset or a surrender.
  // Only the first call plays the sound, starts the slide and books the destruction.
  if (std::exchange(closed, true)) return;
  PlaySound(&JxAudio::popup);
  G::SingleComponent<JxInterp>(Object()).Set({0, G::screen_height, 0}, kSlideTime, Easing::CubicIn);
  // The wait equals the slide, so the panel is destroyed as it leaves the screen. The name must be
  // in the table that Methods returns.
  CallAfter("Disappear", kSlideTime);
}

void Options::Disappear() { G::SafeDestroy(Object()); }

// A change of scene may take the panel away before it has closed, and the pause button must come back then too.
void Options::OnDestroyNow() {
  if (beingDestroyed) return;
  Comp::OnDestroyNow();
  instance = nullptr;
  game->touchFocus = nullptr;
  // With a dialog still up, the common controls stay off.
  Controls::instance->ToggleCommon(!Dialog::instance);
  game->SaveGame(false, false);
}

// What has been changed would otherwise wait for the panel to close.
void Options::OnAppPause() { game->SaveGame(true, false); }

void Options::OnAppQuit() { OnAppPause(); }

void Options::OnTapReset() {
  Click();
  tapText->Object().SetActive(true);
  // The count starts at 16, so the first tap shows the warning with 15 to go, and the sixteenth
  // brings it to 0 and falls through to the reset.
  if (--taptimestoreset > 0) {
    tapText->text =
        fmt::format("Warning! This will delete ALL saved progress!\nTap {} more times to confirm...", taptimestoreset);
    return;
  }

  // A script or a storm of the old game must not run on in the new one.
  Close();
  G::SafeDestroyObject(Dialog::instance);
  game->EndWeatherEffectsAndStuff();
  game->NewGame();
  game->ProceedWithSaveOrNew();
}

void Options::OnTapSurrender() {
  if (GameOver::instance || !Quest::instance) return;
  Click();
  Quest::instance->Surrender();
  game->EndWeatherEffectsAndStuff();
  Close();
}

void Options::OnTapCorner(Tapper& corner) {
  const bool alternates = prevTapCorner && prevTapCorner != &corner;
  prevTapCorner = &corner;
  // Only a change of corner counts, and a second tap on the same corner starts over from 0. The
  // first tap also gives 0, so with a limit of 6 the buttons appear on the eighth alternating tap,
  // when the count reaches 7.
  ntaps = alternates ? ntaps + 1 : 0;
  if (alternates && ntaps > Settings::Current().cornerTaps) ShowDevOptions();
}

void Options::ShowDevOptions() {
  // This flag is shared by all panels and makes later ones show the buttons on their first frame.
  // The flag below belongs to this panel, and keeps further corner taps from building the column
  // twice.
  activatedDevOptions = true;
  if (std::exchange(showingDevOptions, true)) return;
  PlaySound(&JxAudio::bigbooms);
  for (const DevButton& row : kDevButtons) {
    CreateDevButton(row.label).ontap += [&row](Comp& button) { TapDevButton(button, row.action); };
  }
}

void Options::TapDevButton(Comp& button, void (*action)()) {
  Click();
  JxAnim::Apply(button.Object(), JxAnim::JellyTap);
  action();
}

UIButton& Options::CreateDevButton(std::string_view label) {
  UIButton& button = Instantiate("prefabs/devbutton", &Object()).Require<UIButton>();
  button.SetLabel(label);
  button.MoveTo({kDevColumnX, devy, kDevColumnZ});
  // Each button takes the current height and leaves the next one a row lower: 2.79, then 2.09,
  // down to -2.81 for the ninth.
  devy -= kDevRowHeight;
  return button;
}
