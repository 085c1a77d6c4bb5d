// Reading saves from another serializer, writing our own, and never losing one.
#include "definitions/save_file.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "pilot/temp_folder.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using enum SaveFile::LoadResult;

constexpr auto kMusic = static_cast<size_t>(SaveData::EFloatValue::Music);
constexpr auto kSound = static_cast<size_t>(SaveData::EFloatValue::SoundEffects);

std::string Sample(const std::string& name) {
  return ContentOf(ROTWALL_TESTS_DIR "/definitions/saves/" + name + ".sav");
}
SavedState Decoded(const std::string& name) { return DecodeSave(Sample(name)).value(); }

class SaveFileTest : public LoggedTest {
 protected:
  SaveFileTest() {
    save.Reset();
    save.Patch();
  }

  void Store(const std::string& bytes) { std::ofstream(file.Path(), std::ios::binary) << bytes; }
  ptrdiff_t FileCount() const { return std::distance(fs::directory_iterator(folder.Path()), {}); }

  TempFolder folder;
  SaveFile file{folder.Path() / "save"};
  SaveData save;
};

TEST_F(SaveFileTest, ANewGameIsWrittenByteForByteAndReadFromEitherSerializer) {
  EXPECT_EQ(file.Load(save), Missing);
  ASSERT_TRUE(file.Write(save));
  EXPECT_TRUE(ContentOf(file.Path()) == Sample("new-game-written"));
  EXPECT_EQ(FileCount(), 1);
  EXPECT_TRUE(Decoded("new-game") == save);
  EXPECT_TRUE(Decoded("new-game-written") == save);
}

TEST_F(SaveFileTest, LoadsAGameInProgress) {
  Store(Sample("safe-house"));
  ASSERT_EQ(file.Load(save), Loaded);
  EXPECT_EQ(save.nsaved, 57);
  EXPECT_EQ(save.zone, 2);
  EXPECT_EQ(save.coins, 4321);
  EXPECT_EQ(save.lootIndex, 6);
  EXPECT_EQ(&save.PlayerSkin(), &G::skin_ninja);
  EXPECT_EQ(save.EquippedHat(), &G::hat_4);
  EXPECT_EQ(save.GunEquipped(0), &G::gun_shotgun);
  EXPECT_EQ(save.GunEquipped(1), &G::gun_pistol);
  EXPECT_EQ(G::gun_shotgun.Level(), 3);
  EXPECT_EQ(G::gun_pistol.Level(), 2);
  EXPECT_EQ(save.QuestCompletedTimes(&G::quest6), 5);
  EXPECT_EQ(save.BoolValue(SaveData::EBoolValue::BloodMode), false);
  EXPECT_EQ(save.FloatValue(SaveData::EFloatValue::Music), 0.25f);
}

TEST(SaveFormat, RepairsBadValuesAndKeepsTheRest) {
  SavedState expected = Decoded("safe-house");
  expected.skinIndex = G::skin_yellow.index;
  expected.hatIndex = SavedState::kNothing;
  expected.lootIndex = 0;
  expected.gunsEquipped[1] = SavedState::kNothing;
  expected.perks[G::perk_gunsmith.index].lvl = 7;
  expected.floats[kSound] = 1;
  EXPECT_TRUE(Decoded("bad-indexes") == expected);
}

TEST(SaveFormat, FillsHolesAndKeepsEveryStoredRecord) {
  SavedState expected = Decoded("safe-house");
  expected.perks[0] = {};  // the one hole where there was something to lose
  EXPECT_TRUE(Decoded("holes") == expected);
}

// Another library, members missing, unknown, reordered and of other widths, records nested, shared and of the wrong
// class, and an array of two thousand million perks.
TEST(SaveFormat, MatchesByNameWhateverTheLayout) {
  SavedState expected = SavedState::NewGame();
  expected.coins = 1'000'000'000;
  expected.guns[0].level = expected.guns[1].level = 4;
  expected.guns[3].level = G::MaxWeaponLevel;
  expected.gunsEquipped[0] = 1;
  expected.gunsEquipped[2] = 0;
  expected.perks[8] = {.lvl = 3, .unlocked = true};
  expected.floats[kMusic].reset();
  expected.expT = 0.5f;
  expected.beatIntro = true;
  expected.zone = 1;
  EXPECT_TRUE(Decoded("eccentric") == expected);
}

TEST(SaveFormat, KeepsWhatLiesAtTheFarEndsOfTheArrays) {
  SavedState state = Decoded("safe-house");
  state.quests[G::quest4c.index] = {.attempted = 2, .won = 3};
  state.npcs[G::npc_trucker.index].missions = 2;
  state.ints.back() = -7;
  state.bools[1].reset();
  EXPECT_TRUE(DecodeSave(EncodeSave(state)) == state);
}

TEST(SaveFormat, RejectsEveryTruncation) {
  const std::string whole = Sample("eccentric");
  for (size_t size = 0; size < whole.size(); ++size) EXPECT_FALSE(DecodeSave(whole.substr(0, size))) << size;
}

TEST_F(SaveFileTest, KeepsEachUnusableFileUnderANameOfItsOwn) {
  const std::string unusable[] = {Sample("other-version"), Sample("other-root"), Sample("safe-house").substr(0, 5000),
                                  ""};
  for (const std::string& bytes : unusable) {
    Store(bytes);
    const SavedState before = save;
    EXPECT_EQ(file.Load(save), Unusable);
    EXPECT_TRUE(save == before);
    EXPECT_TRUE(file.Write(save));
    EXPECT_EQ(file.Load(save), Loaded);
  }
  for (int number = 1; const std::string& bytes : unusable) {
    EXPECT_TRUE(ContentOf(file.Path() + ".kept" + std::to_string(number++)) == bytes);
  }
  EXPECT_EQ(FileCount(), 5);
}

TEST_F(SaveFileTest, NeverWritesOverAFileThatItCannotKeep) {
  // The name leaves room for the temporary file's ending, but not for a kept file's.
  constexpr size_t kLongestName = 255;
  file = SaveFile(folder.Path() / std::string(kLongestName - 4, 'n'));
  Store("precious");
  EXPECT_EQ(file.Load(save), Unusable);
  EXPECT_FALSE(file.Write(save));
  EXPECT_EQ(ContentOf(file.Path()), "precious");
}

TEST_F(SaveFileTest, AFullDiskLeavesTheOldSaveAndIsReported) {
  Store(Sample("safe-house"));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit cramped{1000, usual.rlim_max};
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &cramped);
  const FileResult result = file.Write(save);
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_FALSE(result);
  EXPECT_TRUE(Logged("cannot save"));
  EXPECT_TRUE(ContentOf(file.Path()) == Sample("safe-house"));
  EXPECT_EQ(FileCount(), 1);
}

TEST_F(SaveFileTest, WritesPastTheRemainsOfAKilledWrite) {
  std::ofstream(file.Path() + ".tmp") << "half a save";
  EXPECT_TRUE(file.Write(save));
  EXPECT_EQ(file.Load(save), Loaded);
  EXPECT_EQ(FileCount(), 1);
}

}  // namespace
