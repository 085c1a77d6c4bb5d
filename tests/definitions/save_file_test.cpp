// Reading saves from another serializer, writing our own, and never losing one.
#include "definitions/save_file.h"

#include <sys/resource.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "definitions/catalogue.h"
#include "definitions/heap.h"
#include "definitions/save_data.h"
#include "engine/nrbf/format.h"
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

// The changes that a load made, in its own words.
std::string RepairsOf(const std::string& bytes) {
  std::string repairs = "none, since the file was refused";
  DecodeSave(bytes, &repairs);
  return repairs;
}

// The bytes with one bit flipped in the first place where the text stands: for a member's name, in its class.
std::string Flipped(std::string bytes, std::string_view text) {
  constexpr char kCaseBit = 0x20;
  bytes.at(bytes.find(text)) ^= kCaseBit;
  return bytes;
}

// Each value in the stream's own encoding.
std::string Bytes(auto... values) {
  std::string bytes;
  (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  return bytes;
}

// A stream whose first record, object 1, is the root, with `count` parts after its head.
std::string Stream(const std::string& head, int count, const std::function<std::string(int)>& part,
                   const std::string& tail = "") {
  std::string bytes = Bytes(nrbf::RecordType::SerializationHeader, 1, -1, 1, 0) + head;
  for (int i = 0; i < count; ++i) bytes += part(i);
  return bytes + tail + Bytes(nrbf::RecordType::MessageEnd);
}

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

// One of the new games is written the way another serializer could: its members in another order, every record
// shared by all the elements that hold the same, each record where it is first referred to, and another library.
TEST_F(SaveFileTest, ANewGameIsWrittenByteForByteAndReadFromAnySerializer) {
  EXPECT_EQ(file.Load(save), Missing);
  ASSERT_TRUE(file.Write(save));
  EXPECT_TRUE(ContentOf(file.Path()) == Sample("new-game-written"));
  EXPECT_EQ(FileCount(), 1);
  for (const char* name : {"new-game", "new-game-written", "another-writer"})
    EXPECT_TRUE(Decoded(name) == save) << name;
}

// Neither a file that the game writes nor one that another serializer writes is changed by a load in any way, so that
// none is kept. Only files made to be damaged are.
TEST_F(SaveFileTest, KeepsNoCopyOfAFileThatLoadsExactly) {
  for (const char* name : {"new-game", "new-game-written", "another-writer", "safe-house"}) {
    EXPECT_EQ(RepairsOf(Sample(name)), "") << name;
    Store(Sample(name));
    EXPECT_EQ(file.Load(save), Loaded);
    EXPECT_TRUE(file.Write(save));
  }
  EXPECT_EQ(FileCount(), 1);
  EXPECT_FALSE(Logged("repaired"));

  SavedState played = Decoded("safe-house");
  played.coins = 1'000'000'000;
  played.stars = -3;
  played.expT = 1;
  played.floats[kMusic].reset();
  for (const SavedState& state : {SavedState::NewGame(), played}) EXPECT_EQ(RepairsOf(EncodeSave(state)), "");
  for (const char* name : {"holes", "bad-indexes", "eccentric"}) EXPECT_NE(RepairsOf(Sample(name)), "") << name;
}

// A flipped bit makes `coins` a member that no save has, and leaves this file without its coins.
TEST_F(SaveFileTest, KeepsAFileThatLoadedOnlyAfterRepairsAsItWas) {
  const std::string damaged = Flipped(Sample("safe-house"), "coins");
  const std::string kept = file.Path() + ".kept1";
  Store(damaged);
  ASSERT_EQ(file.Load(save), Loaded);
  EXPECT_EQ(save.coins, 0);
  EXPECT_EQ(save.zone, 2);
  EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("repaired"); }), 1);
  EXPECT_TRUE(Logged("repaired " + file.Path() + " on loading: Coins unknown, coins missing"));
  EXPECT_TRUE(ContentOf(kept) == damaged);
  file.Load(save);  // as the next start does when this one saved nothing
  EXPECT_EQ(FileCount(), 2);

  ASSERT_TRUE(file.Write(save));
  EXPECT_TRUE(ContentOf(kept) == damaged);
  EXPECT_EQ(DecodeSave(Flipped(ContentOf(kept), "Coins"))->coins, 4321);
  EXPECT_EQ(FileCount(), 2);
  log.clear();
  EXPECT_EQ(file.Load(save), Loaded);
  EXPECT_FALSE(Logged("repaired"));
}

TEST(SaveFormat, NamesEachChangeThatItMakes) {
  const std::pair<const char*, std::function<void(SavedState&)>> cases[] = {
      {"coins out of range", [](SavedState& state) { state.coins = -5; }},
      {"guns.level out of range", [](SavedState& state) { state.guns[G::gun_pistol.index].level = 99; }},
      {"floats out of range", [](SavedState& state) { state.floats[kSound] = NAN; }},
      {"expT out of range, skinIndex out of range",
       [](SavedState& state) {
         state.expT = 2;
         state.skinIndex = -4;
       }},
  };
  for (const auto& [changes, damage] : cases) {
    SavedState state = Decoded("safe-house");
    damage(state);
    EXPECT_EQ(RepairsOf(EncodeSave(state)), changes);
  }
  EXPECT_EQ(RepairsOf(Flipped(Sample("safe-house"), "gunsEquipped")), "GunsEquipped unknown, gunsEquipped missing");
  std::string twice = Sample("safe-house");
  twice.replace(twice.find("\5stars") + 1, 5, "coins");
  EXPECT_EQ(RepairsOf(twice), "a member named twice, stars missing");
}

// Each file is as large as the game reads, and built to cost its reader far more. None may cost much more than its
// own size: one array of millions of numbers is read as packed as it is, and the rest are refused before they grow.
TEST(SaveFormat, NoFileCostsMuchMoreMemoryThanItsSize) {
  using enum nrbf::RecordType;
  constexpr int kSize = 4'000'000;
  const auto number = [](int i) {
    const std::string name = std::to_string(i);
    return static_cast<char>(name.size()) + name;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"booleans", Stream(Bytes(ArraySinglePrimitive, 1, kSize, nrbf::Primitive::Boolean), kSize,
                          [](int) { return std::string("\1"); })},
      {"strings", Stream(Bytes(ArraySingleObject, 1, kSize / 6), kSize / 6,
                         [](int i) { return Bytes(BinaryObjectString, i + 2, uint8_t{0}); })},
      {"references",
       Stream(Bytes(ArraySingleObject, 1, kSize / 5), kSize / 5, [](int) { return Bytes(MemberReference, 1); })},
      {"members", Stream(Bytes(SystemClassWithMembers, 1, uint8_t{1}, 'C', kSize / 8), kSize / 8, number,
                         Bytes(ObjectNullMultiple, kSize / 8))},
  };
  for (const auto& [name, bytes] : cases) {
    const size_t peak = Heap::PeakDuring([&bytes = bytes] { DecodeSave(bytes); });
    EXPECT_LT(peak, bytes.size() + bytes.size() / 4) << name;
  }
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
  for (const std::string& bytes : {std::string("precious"), Flipped(Sample("safe-house"), "coins")}) {
    Store(bytes);
    file.Load(save);
    EXPECT_FALSE(file.Write(save));
    EXPECT_TRUE(ContentOf(file.Path()) == bytes);
  }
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
