// The program itself in a real window: a new player's first minute, and a fight in the rain, by mouse and keyboard,
// seen and heard.
//
// The machine may be slow, so nothing here counts on time. Each stage is tried until its effect is in the log, in the
// save file, on the screen or in the mix.
#include <gmock/gmock.h>

#include <optional>
#include <set>
#include <thread>

#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/save_file.h"
#include "support/files.h"
#include "window/desktop.h"
#include "window/mix.h"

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

// The panel's own title, and what still shows of the world and the controls beside the panel.
const Rect kPanelTitle{At(-1, 4.2f), At(1, 3.8f)};
const Rect kBesidePanel{At(6.1f, 3), At(8.8f, 0.5f)};
const Rect kStickArea{At(-8.85f, -2), At(-5.5f, -4.95f)};
const Rect kButtonArea{At(5.5f, -0.5f), At(8.85f, -4.95f)};

// Nothing in a quiet town shows blood or the weather: those two are seen in the rainy fight further down, and here they
// are only kept.
struct Box {
  SaveData::EBoolValue key;
  Vec2 pixel;
  std::string name;
  std::optional<Rect> shows;
};
const Box kBoxes[] = {
    {BloodMode, At(-4.6f, 2.3f), "BloodMode", {}},
    {WeatherEffects, At(-4.6f, 1.38f), "WeatherEffects", {}},
    {ScreenEffects, At(-4.6f, 0.46f), "ScreenEffects", kBesidePanel},
    {LargeJoystick, At(-4.6f, -0.46f), "LargeJoystick", kStickArea},
    {LargeButtons, At(-4.6f, -1.38f), "LargeButtons", kButtonArea},
};
const Vec2& PlaceOf(SaveData::EBoolValue key) { return std::ranges::find(kBoxes, key, &Box::key)->pixel; }
const float kMusicSlider = 1.2f;
const float kSoundSlider = -0.9f;

// Of the mix, as a root mean square: the town's music is well above the first, and a silent game stays below the
// second.
constexpr float kAudible = 0.002f;
constexpr float kSilent = 0.0002f;
constexpr float kRecent = 1;

// A difference of pictures that faint scan lines make, and the share of an area that shows a change.
constexpr int kFaint = 8;
constexpr float kChanged = 0.05f;

// The right edge of the screen, where the player's suit shows once the player has walked to the end of the town. At
// the wall that Lewis holds, the sky beside the ammunition gauge, where nothing but the rain moves, and the street,
// where the zombies fall.
const Rect kTownsEnd{At(8.2f, -0.2f), At(8.9f, -1)};
const Rect kSky{At(-2.5f, 4.9f), At(5.8f, 3.6f)};
const Rect kStreet{At(-5.4f, 0.8f), At(8.9f, -4)};

// Looks a tenth of a second apart, and the share of an area that changes between two of them, by a contrast that
// the rain's streaks have and scan lines do not.
constexpr int kLooks = 5;
constexpr auto kBetweenLooks = std::chrono::milliseconds(100);
constexpr float kMoving = 0.01f;
constexpr int kStreaks = 20;

// The yellow of the player's suit, and a share of the town's end that it fills as the player walks in, and that
// nothing else there shows.
using Color = std::array<int, 3>;
constexpr Color kSuit{234, 193, 53};
constexpr int kSuitTolerance = 20;
constexpr float kFilled = 0.03f;

// The red of a blood stain, which nothing else in the game is painted with, and the share of the street that shows it
// when blood has been spilt there and when none has. A stain lasts less than two seconds at the test's speed, and six
// seconds of this fight, with blood on, spill far more than the second share.
constexpr Color kStainRed{184, 31, 60};
constexpr int kStainTolerance = 4;
constexpr float kBloodshed = 0.001f;
constexpr float kNoBlood = 0.0004f;
constexpr auto kSoaking = std::chrono::seconds(3);
constexpr auto kFightingWithoutBlood = std::chrono::seconds(6);

// Seconds for which the cries at the start of the fight can keep the options from opening.
constexpr int kLongestTalk = 20;

// The share of two pictures' bytes that differ by more than `by`.
float Difference(const std::string& a, const std::string& b, int by = 50) {
  int different = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    different += std::abs(static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i])) > by;
  }
  return static_cast<float>(different) / static_cast<float>(a.size());
}

// The share of a picture's pixels that show a colour.
float Showing(const std::string& picture, Color colour, int tolerance) {
  int showing = 0;
  for (std::size_t i = 0; i + 2 < picture.size(); i += 3) {
    bool close = true;
    for (std::size_t channel = 0; channel < 3; ++channel) {
      close &= std::abs(static_cast<unsigned char>(picture[i + channel]) - colour[channel]) <= tolerance;
    }
    showing += close;
  }
  return static_cast<float>(showing) / static_cast<float>(picture.size() / 3);
}

class WindowTest : public testing::Test {
 protected:
  void Launch(std::initializer_list<std::string> settings = {}) {
    sound.emplace(data.Path() / ("run" + std::to_string(++runs)));
    std::vector<std::string> command{"env"};
    std::ranges::copy(sound->Environment(), std::back_inserter(command));
    command.insert(command.end(),
                   {ROTWALL_PROGRAM, "--window=640x360", "--set=timescale=2", "--data-dir", data.Path().string()});
    command.insert(command.end(), settings);
    game.emplace(std::move(command), data.Path() / "log", STDERR_FILENO);
  }

  void Quit() {
    EXPECT_EQ(game->Terminate(), 0);
    EXPECT_THAT(Log(), testing::Not(testing::HasSubstr("error: ")));
  }

  std::string Log() const { return ContentOf(data.Path() / "log"); }
  bool Logged(const std::string& line) const { return Log().find("\n" + line + "\n") != std::string::npos; }

  std::filesystem::path SavePath() const { return data.Path() / "jxrwdat82"; }
  SavedState OnDisk() const { return DecodeSave(ContentOf(SavePath())).value_or(SavedState{}); }
  void Store(const SavedState& state) const { std::ofstream(SavePath(), std::ios::binary) << EncodeSave(state); }

  // How many times, in a few looks in a row, the area changes by more than `by` from one look to the next.
  int Changes(const Rect& area, int by) const {
    int changes = 0;
    std::string last = desktop.Look(area);
    for (int look = 1; look < kLooks; ++look) {
      std::this_thread::sleep_for(kBetweenLooks);
      const std::string next = desktop.Look(area);
      changes += Difference(last, next, by) > kMoving;
      last = next;
    }
    return changes;
  }

  bool Quiet() const { return sound->RecentLoudness(kRecent) < kSilent; }
  bool Heard() const { return sound->RecentLoudness(kRecent) > kAudible; }

  // Opens the options, changes each that the save file still has at its default, and closes them. True if none was.
  // Each change that takes is noticed by what it does. The boxes wait for the music to go, so that their clicks are
  // heard alone.
  bool ChangeOptions() {
    const SavedState saved = OnDisk();
    const SavedState fresh = SavedState::NewGame();
    const auto volume = [&](Volume key) { return saved.floats[static_cast<int>(key)].value_or(1); };
    if (!OpenOptions()) return false;

    bool changed = false;
    if (volume(Volume::Music) > 0) {
      const bool playing = Heard();
      DragSlider(kMusicSlider);
      changed = true;
      if (!Eventually([&] { return Quiet(); }, 5)) {
        CloseOptions(saved.nsaved);
        return false;
      }
      if (playing) noticed.insert("Music");
    }

    for (const auto& [key, pixel, name, shows] : kBoxes) {
      if (saved.bools[static_cast<int>(key)] != fresh.bools[static_cast<int>(key)]) continue;
      const std::string before = shows ? desktop.Look(*shows) : "";
      const bool quiet = Quiet();
      desktop.Click(pixel);
      changed = true;
      if (quiet && Eventually([&] { return Heard(); }, 3)) noticed.insert("a click");
      if (shows && Eventually([&] { return Difference(desktop.Look(*shows), before, kFaint) > kChanged; }, 5)) {
        noticed.insert(name);
      }
    }

    // Without the sound effects, not even the panel's closing is heard.
    const bool soundWasOn = volume(Volume::SoundEffects) > 0;
    if (soundWasOn) {
      DragSlider(kSoundSlider);
      changed = true;
      Eventually([&] { return Quiet(); }, 5);
    }
    const bool closed = CloseOptions(saved.nsaved);
    if (soundWasOn && closed && noticed.contains("a click") && Quiet()) noticed.insert("SoundEffects");
    return closed && !changed;
  }

  // From where the knob stands at full volume, to beyond the left end.
  void DragSlider(float y) {
    desktop.Hold(At(4.6f, y), At(0, y));
    desktop.Release();
  }

  // True once the panel has come down and stopped.
  bool OpenOptions() {
    const std::string before = desktop.Look(kPanelTitle);
    desktop.Click(kPause);
    std::string last;
    return Eventually([&] { return Difference(desktop.Look(kPanelTitle), before) > kChanged; }, 2) &&
           Eventually([&] { return std::exchange(last, desktop.Look(kPanelTitle)) == last; }, 2);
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
    return Logged("End");
  }

  // Switches a box off in the options. True once that is kept. The panel does not open while somebody is still
  // talking, as they may be when the rain has just begun, so it is asked for until it comes.
  bool SwitchOff(SaveData::EBoolValue key) {
    const int writes = OnDisk().nsaved;
    if (!Eventually([&] { return OpenOptions(); }, kLongestTalk)) return false;
    desktop.Click(PlaceOf(key));
    return CloseOptions(writes) && OnDisk().bools[static_cast<int>(key)] == false;
  }

  // Walks to the right until the camera has stopped, and the player has gone on to the edge of the screen.
  bool WalkToTheTownsEnd() {
    desktop.Do("keydown d");
    const bool there = Eventually([&] { return Showing(desktop.Look(kTownsEnd), kSuit, kSuitTolerance) > kFilled; });
    desktop.Do("keyup d");
    return there;
  }

  Desktop desktop{kWindow};
  TempFolder data;
  int runs = 0;
  std::optional<Mix> sound;
  std::optional<Process> game;
  std::set<std::string> noticed;
};

TEST_F(WindowTest, ANewPlayerSeesTheOpeningWalksAndFindsTheirOptionsKept) {
  Launch();
  ASSERT_TRUE(Eventually([&] { return PressOn(); }, 180)) << Log();
  EXPECT_TRUE(Heard()) << "the town's music";
  ASSERT_TRUE(Eventually([&] { return ChangeOptions(); }, 180));
  std::set<std::string> everyEffect{"Music", "SoundEffects", "a click"};
  for (const Box& box : kBoxes) {
    if (box.shows) everyEffect.insert(box.name);
  }
  EXPECT_EQ(noticed, everyEffect);

  const std::string emptyStreet = desktop.Look(kStreetEnd);
  const auto change = [&] { return Difference(desktop.Look(kStreetEnd), emptyStreet); };
  desktop.Do("keydown a");
  EXPECT_TRUE(Eventually([&] { return change() > 0.2f; })) << "the player did not walk there by key";
  desktop.Do("keyup a");
  desktop.Hold(kStick, kStick + Vec2(80, 0));
  EXPECT_TRUE(Eventually([&] { return change() < 0.05f; })) << "the player did not walk back by stick";
  desktop.Release();
  Quit();

  // The second run writes out what it has loaded, when its options close. Until its first tap loads the save, its
  // title plays at the volumes of a new game; from then on it is silent.
  const SavedState first = OnDisk();
  Launch();
  ASSERT_TRUE(Eventually([&] {
    OpenOptions();
    return CloseOptions(first.nsaved);
  }));
  EXPECT_THAT(Log(), testing::HasSubstr("morva loaded save game"));
  EXPECT_TRUE(Eventually([&] { return Quiet(); }, 5));

  // A quit by signal, while the panel closes and its save waits, still writes.
  const int writes = OnDisk().nsaved;
  ASSERT_TRUE(OpenOptions());
  desktop.Click(kClose);
  Quit();
  EXPECT_GT(OnDisk().nsaved, writes);
  EXPECT_TRUE(OnDisk().bools == first.bools && OnDisk().floats == first.floats);
  EXPECT_NE(first.skinIndex, SavedState::NewGame().skinIndex);
}

// Lewis, who builds walls, has a fight to offer at his, and it always rains there. Blood and rain are on, as in a new
// game, and each is seen until it is switched off.
TEST_F(WindowTest, RainAndBloodAtAWallStopWhenTheirOptionsAreSwitchedOff) {
  SavedState town = SavedState::NewGame();
  town.playedIntro = town.beatIntro = true;
  town.quests[G::quest4.index] = {.index = G::quest4.index, .attempted = 1, .won = 1};
  // Scan lines would darken the red of a zombie's painted wounds to nearly that of a stain.
  town.bools[static_cast<int>(ScreenEffects)] = false;
  Store(town);
  Launch({"--set=skipTitle=true"});
  ASSERT_TRUE(WalkToTheTownsEnd());
  ASSERT_TRUE(Eventually([&] {
    desktop.Do("key space");
    return Logged("AcceptDecline");
  })) << "Lewis offers nothing";
  ASSERT_TRUE(Eventually([&] {
    desktop.Do("key e");
    return Logged("BringInHumansWall");
  })) << "the fight does not start";
  desktop.Do("keydown space");

  EXPECT_TRUE(Eventually([&] { return Changes(kSky, kStreaks) == kLooks - 1; })) << "no rain";
  ASSERT_TRUE(SwitchOff(WeatherEffects));
  EXPECT_TRUE(Eventually([&] { return Changes(kSky, kStreaks) == 0; }, 5)) << "the rain goes on";

  const auto stains = [&] { return Showing(desktop.Look(kStreet), kStainRed, kStainTolerance); };
  EXPECT_TRUE(Eventually([&] { return stains() > kBloodshed; })) << "no blood";
  ASSERT_TRUE(SwitchOff(BloodMode));
  std::this_thread::sleep_for(kSoaking);
  float most = 0;
  for (const auto end = std::chrono::steady_clock::now() + kFightingWithoutBlood;
       std::chrono::steady_clock::now() < end;) {
    most = std::max(most, stains());
    std::this_thread::sleep_for(kBetweenLooks);
  }
  EXPECT_LT(most, kNoBlood) << "blood is spilt";
  desktop.Do("keyup space");
  Quit();
}

}  // namespace
