// The options panel, and what its options do.
#include "engine/render/text.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "shell/shell_fixture.h"
#include "support/silence.h"
#include "toolkit/jx_audio.h"

namespace {

using OptionsTest = ShellTest;

// The stick's and button's scales are read before the panel opens, so the lambda compares against
// the sizes the controls had at the start. The same checks run twice: straight after the changes,
// and again after a second EnterTown. The panel is never closed in between, so a setting that was
// stored only on closing would fail the second round.
TEST_F(OptionsTest, EachOptionActsAtOnceAndOutlastsAQuitWithThePanelOpen) {
  EnterTown();
  const float stickScale = Stick().Object().scale.x;
  const float buttonScale = Button(0).Object().scale.x;
  const auto expectChanged = [&] {
    EXPECT_EQ(Save().BoolValue(SaveData::EBoolValue::BloodMode), false);
    EXPECT_EQ(Save().BoolValue(SaveData::EBoolValue::WeatherEffects), false);
    EXPECT_FALSE(TheGame().tv80->Enabled());
    EXPECT_FLOAT_EQ(Stick().Object().scale.x, stickScale * 1.5f);
    EXPECT_FLOAT_EQ(Button(0).Object().scale.x, buttonScale * 1.25f);
    EXPECT_EQ(JxAudio::instance->audTrack->volume, 0);
    EXPECT_NEAR(AudioVoice::listenerVolume, 0.75f, 0.01f);
  };

  OpenOptions();
  for (const std::string box : {"bloodmode", "weather", "largejoystick", "largebuttons", "screeneffects"}) {
    pilot->Tap(Widget("check_" + box));
  }
  // The target lies five units left of the slider and two units off its line. The volume must
  // still stop at exactly 0.
  Drag(Pilot::PixelOf(Widget("slider_music/btn")), Beside(Widget("slider_music"), {-5, 2}));
  Lift();
  // No Lift follows, so the finger is still down when the checks run. The slider has to act during
  // the drag, not on release.
  Drag(Pilot::PixelOf(Widget("slider_soundfx/btn")), Beside(Widget("slider_soundfx"), {1, 0}));
  expectChanged();

  EnterTown();
  expectChanged();
}

TEST_F(OptionsTest, RainAndItsSoundsComeAndGoOnlyWhileWeatherIsOn) {
  EnterTown();
  const AudioClip patter(WriteSilence(data.Path()));
  const AudioClip rumble(WriteSilence(data.Path()));
  JxAudio::instance->rain = &patter;
  JxAudio::instance->thunder = &rumble;
  // A voice counts only while it plays this very clip. Empty entries are skipped, and so is a
  // voice that has finished but still holds the clip.
  const auto thundering = [&rumble] {
    return std::ranges::any_of(JxAudio::instance->soundEffectAuds, [&](const Ref<AudioVoice>& voice) {
      return voice && voice->IsPlaying() && voice->clip == &rumble;
    });
  };
  Game& game = TheGame();
  game.BeginRain();
  EXPECT_TRUE(thundering());
  pilot->Run(1);
  game.BeginRain();
  ASSERT_TRUE(game.rainloop);
  EXPECT_NEAR(game.rainloop->volume, 0.2f, 0.01f);
  game.EndRain();
  pilot->Run(1.1f);
  EXPECT_FALSE(game.rain->Enabled() || game.rainloop);

  game.BeginRain();
  // The voice is held separately because switching the weather off may clear `game.rainloop`, and
  // the sound itself must be seen to stop. It fails only if it is still both looping and playing.
  const Ref<AudioVoice> loop = game.rainloop;
  OpenOptions();
  pilot->Tap(Widget("check_weather"));
  EXPECT_FALSE(game.rain->Enabled() || (loop->loop && loop->IsPlaying()));
  // The wait gives thunder from the earlier BeginRain time to end, so that the last check sees
  // only what the new call starts.
  pilot->Run(1);
  game.BeginRain();
  EXPECT_FALSE(game.rain->Enabled() || game.rainloop || thundering());
}

// Fifteen taps on the first panel must not carry over to the next. If they did, the single tap
// after reopening would be the sixteenth and wipe the save, instead of showing the warning with 15
// still to go. On the second panel 1 + 15 = 16 taps do it.
TEST_F(OptionsTest, AResetTakesSixteenTapsOnOnePanel) {
  WriteSave([](SavedState& save) { save.coins = 500; });
  EnterTown();
  const auto tapReset = [&](int times) {
    for (int i = 0; i < times; ++i) pilot->Tap(Widget("button_reset"));
  };
  OpenOptions();
  tapReset(15);
  pilot->Tap(Widget("closebutton"));
  pilot->Run(1);
  EXPECT_FALSE(Options::instance || TheGame().touchFocus);
  EXPECT_EQ(OnDisk().coins, 500);

  OpenOptions();
  tapReset(1);
  EXPECT_EQ(Widget("confirm").Require<Text>().text,
            "Warning! This will delete ALL saved progress!\nTap 15 more times to confirm...");
  tapReset(15);
  // The file is read before any further wait, so the sixteenth tap itself has to write the emptied
  // save.
  EXPECT_EQ(OnDisk().coins, 0);
  pilot->Run(1);
  EXPECT_TRUE(Dialog::instance && !TheGame().touchFocus && !Options::instance);
}

TEST_F(OptionsTest, SurrenderIsOfferedOnlyInAMissionAndLeadsHome) {
  EnterTown();
  OpenOptions();
  EXPECT_FALSE(Widget("button_surrender").Active());

  // A change of scene takes the open panel with it, and must give the pause button back.
  TheGame().GoBackToTown_Final();
  EXPECT_TRUE(Controls::instance->pauseButton->Active());

  StartMission(G::quest2);
  G::SafeDestroyObject(Dialog::instance);
  OpenOptions();
  pilot->Tap(Widget("button_surrender"));
  pilot->Run(2.5f);
  EXPECT_TRUE(TheGame().intown && !Quest::instance);
}

TEST_F(OptionsTest, AlternatingCornersUnlockTheDeveloperButtonsForTheRun) {
  EnterTown({"cornerTaps=2"});
  OpenOptions();
  // Four alternating taps in a row are needed here. The first 1, 2, 1 make three, the repeated 1
  // starts the count again, and 2, 1 bring it back to three. The later tap on corner 2 is the
  // fourth.
  for (const std::string corner : {"1", "2", "1", "1", "2", "1"}) pilot->Tap(Widget("corner" + corner));
  EXPECT_FALSE(SceneObject::Find("devbutton"));
  pilot->Tap(Widget("corner2"));
  EXPECT_TRUE(SceneObject::Find("devbutton"));

  // The panel is closed and a new one opened to show that the unlocking belongs to the run of the
  // game and not to one panel.
  Options::instance->Close();
  pilot->Run(0.6f);
  OpenOptions();
  pilot->Tap(Beside(Widget("devbutton"), {0, -0.7f}));
  EXPECT_EQ(Save().coins, 1000);
}

}  // namespace
