// The program itself in a real window: a new player's first minute, by mouse and keyboard.
//
// The machine may be slow, so nothing here counts on time. Each stage is tried until its effect is in the log, in the
// save file or on the screen.
#include <gmock/gmock.h>

#include <optional>

#include "definitions/save_data.h"
#include "definitions/save_file.h"
#include "support/files.h"
#include "window/desktop.h"

namespace {

using enum SaveData::EBoolValue;
using Volume = SaveData::EFloatValue;

const Vec2 kWindow{640, 360};

// From units of the interface, about the middle of the screen.
Vec2 At(float x, float y) { return kWindow * 0.5f + Vec2(x, -y) * (kWindow.y / 10); }

const Vec2 kCostume = At(1.35f, 0);
const Vec2 kPause = At(8.4f, 4.5f);
const Vec2 kClose = At(5.5f, 4.1f);
const Vec2 kStick = At(-7.4f, -3.3f);

// Where the player's head is at the left end of the opening's street.
const Rect kStreetEnd{At(-8.7f, 0.8f), At(-7.7f, -0.4f)};

const std::pair<SaveData::EBoolValue, Vec2> kBoxes[] = {
    {BloodMode, At(-4.6f, 2.3f)},       {WeatherEffects, At(-4.6f, 1.38f)}, {ScreenEffects, At(-4.6f, 0.46f)},
    {LargeJoystick, At(-4.6f, -0.46f)}, {LargeButtons, At(-4.6f, -1.38f)},
};
const std::pair<Volume, float> kSliders[] = {{Volume::Music, 1.2f}, {Volume::SoundEffects, -0.9f}};

// The share of two pictures' bytes that differ by more than fog or scan lines would make them.
float Difference(const std::string& a, const std::string& b) {
  int different = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    different += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > 50;
  }
  return static_cast<float>(different) / static_cast<float>(a.size());
}

class WindowTest : public testing::Test {
 protected:
  void Launch() {
    std::vector<std::string> command{ROTWALL_PROGRAM, "--window=640x360", "--set=timescale=2", "--data-dir",
                                     data.Path()};
    game.emplace(std::move(command), data.Path() / "log", STDERR_FILENO);
  }

  void Quit() {
    EXPECT_EQ(game->Terminate(), 0);
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("error: ")));
  }

  std::string Log() const { return ContentOf(data.Path() / "log"); }
  SavedState OnDisk() const { return DecodeSave(ContentOf(data.Path() / "jxrwdat82")).value_or(SavedState{}); }

  // Opens the options, changes each that the save file still has at its default, and closes them. True if none was.
  bool ChangeOptions() {
    const SavedState saved = OnDisk();
    const SavedState fresh = SavedState::NewGame();
    bool changed = false;
    OpenOptions();
    for (const auto& [key, pixel] : kBoxes) {
      if (saved.bools[static_cast<int>(key)] != fresh.bools[static_cast<int>(key)]) continue;
      desktop.Click(pixel);
      changed = true;
    }
    for (const auto& [key, y] : kSliders) {
      const float volume = saved.floats[static_cast<int>(key)].value_or(1);
      if (volume == 0) continue;
      desktop.Hold(At(0.6f + 4 * volume, y), At(0, y));
      desktop.Release();
      changed = true;
    }
    return CloseOptions(saved.nsaved) && !changed;
  }

  void OpenOptions() {
    desktop.Click(kPause);
    desktop.Do("sleep 0.5");
  }

  // True if they were open, which shows in the save that follows.
  bool CloseOptions(int writesBefore) {
    desktop.Click(kClose);
    return Eventually([&] { return OnDisk().nsaved > writesBefore; }, 2);
  }

  // Answers whatever is on the screen, from the title on. True once the opening has logged its last step.
  bool PressOn() {
    desktop.Click(kCostume);
    desktop.Do("key space");
    return Log().find("\nEnd\n") != std::string::npos;
  }

  Desktop desktop{kWindow};
  TempFolder data;
  std::optional<Process> game;
};

TEST_F(WindowTest, ANewPlayerSeesTheOpeningWalksAndFindsTheirOptionsKept) {
  Launch();
  ASSERT_TRUE(Eventually([&] { return PressOn(); }, 180)) << Log();
  ASSERT_TRUE(Eventually([&] { return ChangeOptions(); }, 180));

  const std::string emptyStreet = desktop.Look(kStreetEnd);
  const auto change = [&] { return Difference(desktop.Look(kStreetEnd), emptyStreet); };
  desktop.Do("keydown a");
  EXPECT_TRUE(Eventually([&] { return change() > 0.2f; })) << "the player did not walk there by key";
  desktop.Do("keyup a");
  desktop.Hold(kStick, kStick + Vec2(80, 0));
  EXPECT_TRUE(Eventually([&] { return change() < 0.05f; })) << "the player did not walk back by stick";
  desktop.Release();
  Quit();

  // The second run writes out what it has loaded, when its options close.
  const SavedState first = OnDisk();
  Launch();
  ASSERT_TRUE(Eventually([&] {
    OpenOptions();
    return CloseOptions(first.nsaved);
  }));
  Quit();
  EXPECT_THAT(Log(), testing::HasSubstr("morva loaded save game"));
  EXPECT_TRUE(OnDisk().bools == first.bools && OnDisk().floats == first.floats);
  EXPECT_NE(first.skinIndex, SavedState::NewGame().skinIndex);
}

}  // namespace
