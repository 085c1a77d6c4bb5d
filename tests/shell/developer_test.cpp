// Settings by name, the switch board and the developer's tools.
#include <set>

#include "actors/drop_thing.h"
#include "actors/enemy.h"
#include "actors/model_attachment.h"
#include "engine/render/text.h"
#include "missions/perks.h"
#include "missions/reward_choices.h"
#include "shell/dev/jx_debug.h"
#include "shell/dev/jx_debug_text.h"
#include "shell/shell_fixture.h"

namespace {

using DeveloperTest = ShellTest;

// Checks the settings that can be given by name, at the start or while the game runs, and the
// developer's tools behind them. Some settings hold a value, others are switches that trigger one
// action and are then spent. Results are read from the save, the scene or the log, where the dumps
// print their tables as source text.
const std::filesystem::directory_iterator Nothing() { return {}; }

TEST_F(DeveloperTest, BadSettingsAreRefusedAndCheckedOnesChangeNothing) {
  for (const char* bad : {"godmode", "=1", "nosuch=1", "godmode=", "godmode=yes please", "timescale=fast",
                          "timescale=-1", "timescale=nan", "hatOffsetX=1x", "cornerTaps=1.5"}) {
    EXPECT_THROW(CheckSetting(bad), std::invalid_argument) << bad;
  }
  Start({"timescale=0.5", "jx_deadlyHumans=1"});
  // Only validates: the steps that follow must leave godmode off.
  CheckSetting("godmode=true");
  pilot->Step(2);
  EXPECT_FALSE(JxDebug::instance->godmode);
  // Half speed turns a frame of 1/60 second into 1/120.
  EXPECT_FLOAT_EQ(Time::Delta(), 0.5f / 60);
  EXPECT_TRUE(G::jx_deadlyHumans);

  // A fresh start without the setting must bring back its default, even though it is a global.
  Start();
  EXPECT_FALSE(G::jx_deadlyHumans);
}

TEST_F(DeveloperTest, OneShotsActOnceAndTheExclusiveOnesInTurn) {
  EnterTown();
  ApplySetting("giveStars=true");
  Set("giveCoins=true");
  // Both switches are on, but one acts at a time: the coins come first and the stars wait. Five
  // steps later the stars are there, and the coins are still 50000, not paid twice.
  EXPECT_EQ(std::pair(Save().coins, Save().stars), std::pair(50000, 0));
  pilot->Step(5);
  EXPECT_EQ(std::pair(Save().coins, Save().stars), std::pair(50000, 50));

  // Pairs each switch with a sign that it has acted. The order matters, since all cases run in the
  // same game and the last one kills the humans.
  const std::pair<std::string, std::function<bool()>> cases[] = {
      {"temp", [&] { return Logged(Save().PlayerSkin().name); }},
      {"printLatestSequence", [&] { return Logged("no Dialog"); }},
      {"dumpGunDamagesAndData", [&] { return Logged("Pistol | damage "); }},
      {"temp4", [] { return DropThing::all.Count() == 1; }},
      {"hurtHumans", [] { return TheGame().player->hearts < TheGame().player->hearts0; }},
      {"temp2", [] { return Perks::instance; }},
      {"temp3", [] { return RewardChoices::instance; }},
      {"screenshot", [&] { return std::filesystem::directory_iterator(data.Path() / "shots") != Nothing(); }},
      {"hatOffset", [] { return TheGame().player->hatAttach->offset == Vec3(0.5f, -0.25f, 0); }},
      {"beginQuest", [] { return TheGame().fadingToBlack; }},
      {"killHumansNotPlayer",
       [] {
         for (Human& human : Human::all) {
           if (human.IsAlive()) return false;
         }
         return true;
       }},
  };
  // Three draws have to bring up at least two different guns.
  std::set<const G::GunType*> drawn;
  for (int i = 0; i < 3; ++i) {
    Set("switchWeapon=true");
    drawn.insert(TheGame().player->gunType);
  }
  EXPECT_GT(drawn.size(), 1);

  // The hatOffset case reads the offset from the hat's attachment, so the player needs a hat
  // first.
  TheGame().player->GiveHat(G::hats.front());
  // An empty folder compares equal to Nothing(), the end iterator, so the screenshot case passes
  // once a file appears in it.
  std::filesystem::create_directory(data.Path() / "shots");
  ApplySetting("screenshotFolder=" + (data.Path() / "shots").string());
  // These only store the numbers; the hatOffset switch in the table then puts them on the hat as
  // (0.5, -0.25, 0).
  ApplySetting("hatOffsetX=0.5");
  ApplySetting("hatOffsetY=-0.25");
  for (const auto& [name, happened] : cases) {
    Set(name + "=true");
    EXPECT_TRUE(happened()) << name;
  }
}

TEST_F(DeveloperTest, ANewSaveOrThePresetReplacesTheFileAndTheSpawnerKeepsSixEnemies) {
  WriteSave([](SaveData& save) { save.coins = 500; });
  EnterTown({"newsave=true"});
  EXPECT_EQ(OnDisk().coins, 0);
  EXPECT_FALSE(Save().beatIntro);

  EnterTown({"customsave=true", "godmode=true"});
  EXPECT_EQ(TheGame().zone, G::zones[2]);
  EXPECT_EQ(TheGame().player->gunType, &G::gun_gatling);
  Set("spawnZombies=true");
  pilot->Run(5);
  EXPECT_EQ(Enemy::all.Count(), 6);
}

TEST_F(DeveloperTest, TheDumpsPrintSourceForTheTables) {
  Start({"dumpAnims=true", "dumpGunData=true"});
  pilot->Step(3);
  // One log entry holds the whole table, so its start, line count and end can be checked together.
  const auto tilt = std::ranges::find_if(log, [](const std::string& entry) {
    return entry.starts_with("const std::vector<JxAnim::Frame> JxAnim::Tilt{\n    {0, {1, 1}},\n");
  });
  ASSERT_NE(tilt, log.end());
  // One line end follows the opening brace, which leaves 30 for the frames; the closing line has
  // none.
  EXPECT_EQ(std::ranges::count(*tilt, '\n'), 31);
  EXPECT_TRUE(tilt->ends_with("    {0, {1, 1}},\n};"));
  EXPECT_TRUE(Logged("{0, {1.25f, 0.75f}},"));
  EXPECT_TRUE(Logged("JxAnim::sets{\n    {\"Squash\", Squash},\n    {\"Tilt\", Tilt},\n};"));
  EXPECT_FALSE(SceneObject::Find("anims"));

  EXPECT_TRUE(Logged(R"(gd_pistol = Picture("pistol", {0.01f, -0.15f}, {-0.08f, -0.28f}, {1.59f, 0.61f}, {{0, 0},)"));
  EXPECT_TRUE(Logged("{2.97f, 2.2f}, {{2.88f, 1.14f}, {2.87f, 0.05f}, {2.56f, -0.92f}});"));
  EXPECT_TRUE(Logged("\t\t&gd_pistol,\n\t\t&gd_blaster,\n\t});"));
}

TEST_F(DeveloperTest, DebugLinesShowNewestFirstUntilTheyExpire) {
  Start();
  const auto nextPicture = [&] {
    pilot->GetEngine().Capture();
    pilot->Step();
    return JxDebugText::instance->Object().Require<Text>().text;
  };
  JxDebugText::Print("long", 1);
  JxDebugText::Print("short", 0.1f);
  EXPECT_EQ(nextPicture(), "short\nlong\n");
  // Outlasts the line given 0.1 seconds but not the one given a whole second.
  pilot->Run(0.2f);
  EXPECT_EQ(nextPicture(), "long\n");
}

}  // namespace
