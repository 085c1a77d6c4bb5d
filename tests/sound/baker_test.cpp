// The sound baker gives the same clips every time, follows its sources, and says what is wrong with a bad one.
#include "support/baker.h"

#include <gmock/gmock.h>

#include <array>

#include <fstream>
#include "engine/audio/audio_clip.h"
#include "pilot/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Each Studio is a project of its own in a temporary folder, with sources under assets, clips
// under baked/sounds and cached work under cache/sounds. The folder lasts as long as the Studio,
// so clips must be read before it goes.
struct Studio {
  // This replaces one source file, leaves the others from earlier calls in place and bakes the
  // whole folder. The stream is a temporary, so the file is closed before the baker reads it. An
  // empty result means that there was no complaint.
  std::string Bake(const std::string& file, std::string_view content) const {
    const fs::path path = folder.Path() / "assets" / file;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << content;
    return BakerComplaint("sounds", folder.Path());
  }

  fs::path Wav(const std::string& name) const { return folder.Path() / "baked/sounds" / (name + ".wav"); }

  TempFolder folder;
};

// A steady tone rises through zero once in each cycle, so a clip one second long gives about its
// pitch in hertz. The first value has nothing before it to compare with, which may cost one count,
// hence the small tolerance where this is used. An empty clip gives 0.
int Crossings(const AudioClip& clip) {
  const auto values = clip.Read().values;
  int rises = 0;
  for (std::size_t i = 1; i < values.size(); ++i) rises += values[i - 1] < 0 && values[i] >= 0;
  return rises;
}

// The same recipe is baked alone and behind another clip that also uses noise. If the noise ran on
// from one clip to the next, "mixed" would come out differently in the crowded file.
TEST(SoundBaker, AClipDependsOnItsOwnRecipeAlone) {
  const std::string mixed = R"("mixed": {"level": -20, "reverb": [0.2, -9], "layers": {
    "noise": {"noise": "pink", "length": 0.1},
    "word": {"say": "[[h'Vm]]", "voice": "en"},
    "note": {"instrument": "Punch", "notes": "C4"}}})";
  const Studio alone;
  const Studio crowded;
  ASSERT_EQ(alone.Bake("sounds/a.json", "{" + mixed + "}"), "");
  // At speed 1 it is the same sound in other words, which only its noise tells apart.
  ASSERT_EQ(crowded.Bake("sounds/a.json", R"({"first": {"extends": "mixed", "speed": 1}, )" + mixed + "}"), "");
  EXPECT_TRUE(ContentOf(alone.Wav("mixed")) == ContentOf(crowded.Wav("mixed")));
  EXPECT_FALSE(ContentOf(crowded.Wav("first")) == ContentOf(crowded.Wav("mixed")));
}

TEST(SoundBaker, ItsCacheMendsAnEmptyEntryAndForgetsOnlyItsOwnUnusedOnes) {
  const Studio studio;
  const fs::path cache = studio.folder.Path() / "cache/sounds";
  const auto files = [&] { return std::vector<fs::path>(fs::directory_iterator(cache), {}); };
  const auto hum = [](int hz) {
    // Doubled braces stand for single ones in a format string, so only the pitch is filled in.
    return fmt::format(R"({{"hum": {{"wave": "sine", "hz": {}, "length": 0.1, "level": -20}}}})", hz);
  };
  studio.Bake("sounds/a.json", hum(200));
  // At this point the cache holds just the entry for 200 Hz. Its path is kept because the end of
  // the test expects this same entry to survive.
  const fs::path wanted = files().at(0);
  const std::string wav = ContentOf(studio.Wav("hum"));
  // An entry of zero bytes must count as missing. If it were used as it is, the second bake could
  // not give the same clip.
  fs::resize_file(wanted, 0);
  studio.Bake("sounds/a.json", hum(200));
  EXPECT_TRUE(ContentOf(studio.Wav("hum")) == wav);

  studio.Bake("sounds/a.json", hum(300));
  std::ofstream(cache / "holiday.wav") << "not the baker's";
  // The three are the entries for 200 and 300 Hz and the foreign file. The first entry was not
  // used by the last bake, but it is too recent to be dropped.
  ASSERT_EQ(files().size(), 3U);
  // All three are made 15 days old, and the next bake uses only the 200 Hz entry. That one stays
  // because it is in use, the 300 Hz one goes, and the foreign file stays although it is just as
  // old.
  for (const fs::path& file : files()) fs::last_write_time(file, fs::last_write_time(file) - std::chrono::days(15));
  studio.Bake("sounds/a.json", hum(200));
  EXPECT_THAT(files(), testing::UnorderedElementsAre(wanted, cache / "holiday.wav"));
}

TEST(SoundBaker, FollowsAChangeToWhatAClipExtendsAndDropsAClipThatIsGone) {
  const Studio studio;
  const auto tone = [](int hz) {
    return fmt::format(R"({{"base/tone": {{"wave": "sine", "hz": {}, "length": 1, "hold": 1, "level": -20}}}})", hz);
  };
  studio.Bake("sounds/base.json", tone(200));
  studio.Bake("sounds/a.json", R"({"hum": {"extends": "base/tone"}})");
  EXPECT_NEAR(Crossings(AudioClip(studio.Wav("hum"))), 200, 2);
  // Only the base file changes here. The recipe for "hum" is the same text as before, so the baker
  // must look through `extends` to see that the clip is out of date.
  studio.Bake("sounds/base.json", tone(300));
  EXPECT_NEAR(Crossings(AudioClip(studio.Wav("hum"))), 300, 2);
  // The clip must vanish from the baked folder when its recipe does, even though the base file is
  // still there.
  studio.Bake("sounds/a.json", "{}");
  EXPECT_FALSE(fs::exists(studio.Wav("hum")));
}

TEST(SoundBaker, NamesTheFileAndTheReason) {
  const std::string recipe = "sounds/bad.json";
  const std::string score = "music/bad.score";
  const std::string band = "tempo 120\nplayer bass \"Picked Bass\"\nsection a 4\n";
  // Each row holds a file, its content and a part of the expected complaint. The clip "b" differs
  // from "a" only in level and still counts as a copy.
  const std::array<std::string, 3> cases[] = {
      {recipe, R"({"a": {"level": -20}})", "a: it has no source"},
      {recipe, R"({"a": {"extends": "b"}})", R"(unknown "b")"},
      {recipe, R"({"a": {"layers": {"b": {"extends": "a"}}}})", "extends itself"},
      {recipe, R"({"a": {"layers": {"b": {"noise": "pink", "length": 1, "hz": 9}}}})", R"(a: b: "hz" means nothing)"},
      {recipe, R"({"a": {"wave": "saw", "length": 1, "hz": [90, 0]}})", "hz: must be above zero"},
      {recipe, R"({"a": {"noise": "pink", "length": 1, "shape": 0, "level": -20}})", "silent"},
      {recipe, R"({"a": {"noise": "pink", "length": 1, "loop": 1, "level": -20}})", "a loop needs"},
      {recipe, R"({"a": {"noise": "pink", "length": 1, "level": -20}, "b": {"extends": "a", "level": -30}})",
       "b is a copy of a"},
      {recipe, R"({"a": {"instrument": "Kazoo", "notes": "C4"}})", R"(unknown instrument "Kazoo")"},
      {score, band + "bass C2 H2\n", R"(line 4: "H2" is not a note)"},
      {score, band + "bass C2 | D2 | E2\nplay a\n", "3 bars of bass do not fill 4"},
      {score, band + "play b\n", R"(unknown section "b")"},
  };
  for (const auto& [file, content, reason] : cases) {
    // A new Studio for each case keeps an earlier bad file from causing the complaint.
    EXPECT_THAT(Studio().Bake(file, content), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason)));
  }
}

}  // namespace
