// When the save file is read and written, and what coins and chests do to the saved state.
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "missions/dialog.h"
#include "missions/quest.h"
#include "shell/shell_fixture.h"
#include "toolkit/alert.h"

namespace {

using SavingTest = ShellTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Both requests of a burst ask for opposite announcements, and the second pass swaps them. The
// second request comes at 0.2 s, nothing is written by 0.4 s, and one write has happened by 0.5 s.
// So each request starts the wait afresh, since a wait counted from the first would have ended
// earlier, and the last one decides the text.
TEST_F(SavingTest, ABurstOfRequestsIsOneWriteThatTheLastOneAnnounces) {
  EnterTown();
  for (const bool announce : {false, true}) {
    const int writes = OnDisk().nsaved;
    TheGame().SaveGame(false, !announce);
    pilot->Run(0.2f);
    TheGame().SaveGame(false, announce);
    pilot->Run(0.2f);
    EXPECT_EQ(OnDisk().nsaved, writes);
    pilot->Run(0.1f);
    EXPECT_EQ(OnDisk().nsaved, writes + 1);
    EXPECT_EQ(Alert::instanceTopRight->textToDisplay, announce ? "Game Saved..." : "");
  }
}

TEST_F(SavingTest, AWaitingSaveIsWrittenOnTheWayToTheBackgroundAndOut) {
  EnterTown();
  TheGame().GiveCoins(30, true);
  // No frame runs between the coins and the pause, so the waiting save must be written inside the
  // notification itself.
  Scene::Current().NotifyPause();
  EXPECT_EQ(OnDisk().coins, 30);
  TheGame().GiveCoins(12, true);
  // Destroying the pilot ends the game, which must also write what is waiting: 30 + 12 = 42.
  pilot.reset();
  EXPECT_EQ(OnDisk().coins, 42);
}

// Start is used without entering the town, and both settings try to change the save meanwhile.
// Whole bytes are compared because each write also raises `nsaved`, so even a save with the same
// coins would show.
TEST_F(SavingTest, NothingIsWrittenBeforeTheSaveIsLoaded) {
  WriteSave([](SavedState& save) { save.coins = 77; });
  const std::string before = FileBytes();
  Start({"giveCoins=true"});
  pilot->Run(1);
  Set("giveStars=true");
  pilot.reset();
  EXPECT_TRUE(FileBytes() == before);
}

TEST_F(SavingTest, AQuitInTheOpeningLeavesAnArmedPlayer) {
  Start({"skipTitle=true"});
  // This catches the moment when a dialog is up and the player has no gun yet. A save asked for
  // here must still load into a playable state, with a pistol and working controls.
  ASSERT_TRUE(pilot->RunUntil([] { return Dialog::instance && !TheGame().player->gunType; }, 10));
  TheGame().SaveGame(false, false);

  EnterTown();
  EXPECT_FALSE(Dialog::instance);
  EXPECT_EQ(TheGame().player->gunType, &G::gun_pistol);
  EXPECT_TRUE(Stick().IsRunning() && Button(0).IsRunning());
}

// The options panel saves as the change of scene takes it away.
TEST_F(SavingTest, AQuitOnArrivalInTheForestDoesNotStrandThePlayer) {
  EnterTown({"godmode=true"});
  StartMission(G::quest5);
  // The fight must have begun and the dialog be gone before the panel is opened, or the win would
  // be tested from a different state.
  ASSERT_TRUE(pilot->RunUntil([] { return Quest::instance->beganFight && !Dialog::instance; }, 20));
  OpenOptions();
  Set("questWin=true");
  ASSERT_TRUE(pilot->RunUntil([] { return TheGame().intown; }, 20));
  pilot->Run(1);
  // This guards the last check: the state in memory has moved on to zone 1, so finding zone 0 in
  // the file shows that the quit on arrival did not store the new zone.
  ASSERT_EQ(Save().zone, 1);
  pilot.reset();
  EXPECT_EQ(OnDisk().zone, 0);
}

TEST_F(SavingTest, AFailedWriteIsNeverAnnouncedAsASave) {
  EnterTown();
  // With its folder gone the file cannot be written. The alert is read without running a frame,
  // because a first argument of true saves at once instead of waiting as in the burst test.
  std::filesystem::remove_all(data.Path());
  TheGame().SaveGame(true, true);
  EXPECT_EQ(Alert::instanceTopRight->textToDisplay, "Save Failed!");
}

TEST_F(SavingTest, AnUnusableFileLeadsToANewGame) {
  std::ofstream(SavePath()) << "not a save";
  EnterTown();
  EXPECT_TRUE(Logged("morva no save game, creating new"));
  // A count of one shows that the new game was written once and began its own count.
  EXPECT_EQ(OnDisk().nsaved, 1);
}

TEST_F(SavingTest, CoinsStopAtZeroAndStarsBuyNothing) {
  WriteSave([](SavedState& save) { save.coins = save.stars = 20; });
  EnterTown();
  // The price may equal the purse: 20 coins buy something for 20 but not for 21. Spending 30 would
  // leave -10, so the total is held at 0 and the log records it.
  EXPECT_TRUE(TheGame().CanAffordCoins(20));
  EXPECT_FALSE(TheGame().CanAffordCoins(21));
  TheGame().SpendCoins(30, false);
  EXPECT_EQ(Save().coins, 0);
  EXPECT_TRUE(Logged("coins are less than zero"));

  // The save holds 20 stars, yet even a price of 1 is refused until the setting turns them into a
  // currency.
  EXPECT_FALSE(TheGame().CanAffordStars(1));
  Set("jx_starcurrency=true");
  EXPECT_TRUE(TheGame().CanAffordStars(20));
}

TEST_F(SavingTest, ChestsOfferWhatIsStillToFind) {
  EnterTown();
  // LootOptions takes its kind of loot from `lootIndex`, so the lambda stores the position of the
  // wanted kind in `lootsOrder` before asking.
  const auto open = [](G::Loot kind) {
    Save().lootIndex = static_cast<int>(std::ranges::find(G::lootsOrder, kind) - G::lootsOrder.begin());
    return TheGame().LootOptions();
  };
  Set("unlockEverything=true");
  EXPECT_THAT(open(G::Loot::Gun), IsEmpty());

  // Four guns go back to level 0, but only two are offered, the medkit before the ooze. The order
  // is checked too, and it is not the order of this list.
  for (const G::GunType* gun : {&G::gun_gatling, &G::gun_ooze, &G::gun_medkit, &G::gun_shotgun}) gun->SetLevel(0);
  EXPECT_THAT(open(G::Loot::Gun), ElementsAre(&G::gun_medkit, &G::gun_ooze));

  Save().SavedHat(&G::hat_4)->level = 0;
  EXPECT_THAT(open(G::Loot::Hat), ElementsAre(&G::hat_4));
  Save().SavedHat(&G::hat_5)->level = 0;
  EXPECT_THAT(open(G::Loot::Hat), UnorderedElementsAre(&G::hat_4, &G::hat_5));

  // The amount is shared by the whole program, so it is cleared first. A value of 50 or more
  // afterwards must then come from this call.
  G::gen_coins.amount = 0;
  EXPECT_THAT(open(G::Loot::Money), ElementsAre(&G::gen_coins));
  EXPECT_GE(G::gen_coins.amount, 50);
}

}  // namespace
