// Announcements, choices, chests and the offer card.
#include <set>

#include "missions/missions_fixture.h"
#include "missions/popup.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "missions/reward_button.h"
#include "missions/reward_choices.h"

namespace {

using RewardsTest = MissionsTest;

// Drives the reward screens in a running game through the pilot, and checks both what they show
// and what they change in the save. Each test enters the first town, opens a screen directly or
// through a dialog, then runs time forward and taps. Timing matters throughout, since a tap that
// comes too early has to be ignored. Save() is the state in memory and OnDisk() the file, so the
// two can differ while a test runs.
TEST_F(RewardsTest, AnAnnouncementGrantsAndNamesItsReward) {
  struct Case {
    const G::GenType* reward;
    std::vector<std::string> lines;
  };
  StartIn(kFirstTown);
  // Amounts belong to the shared reward objects, so they are set before the announcement reads
  // them. One and three cover the singular "1 Coin!" and the plural "3 Stars!".
  G::gen_coins.amount = 1;
  G::gen_stars.amount = 3;
  for (const auto& [reward, lines] :
       {Case{&G::gun_axe, {"New Melee Weapon Unlocked!", G::gun_axe.name}},
        Case{&G::gun_medkit, {"New Item Unlocked!"}}, Case{&G::hat_6, {"New Hat Unlocked!", G::hat_6.name}},
        Case{&G::perk_melee, {"New Perk Unlocked!"}}, Case{&G::gen_coins, {"1 Coin!"}},
        Case{&G::gen_stars, {"3 Stars!"}}}) {
    RewardAnnounce::Create(*reward);
    pilot->Step();
    for (const std::string& line : lines) EXPECT_TRUE(Shows(line)) << line;
    // Things with amount 0 must end up unlocked, while counted ones such as the 3 stars must not
    // be marked as unlocked.
    EXPECT_EQ(Save().IsUnlocked(reward), reward->amount == 0) << reward->name;
    // The next announcement is created only once this one has gone, because both would share the
    // one instance pointer.
    ASSERT_TRUE(ReadOnUntil([] { return !RewardAnnounce::instance; }));
  }
  // Measured against the file, which does not have these grants yet, so the result does not depend
  // on what the save started with.
  EXPECT_EQ(Save().coins - OnDisk().coins, 1);
  EXPECT_EQ(Save().stars - OnDisk().stars, 3);
}

TEST_F(RewardsTest, AfterASecondATapAnywhereClosesAnAnnouncementWhereverTheCameraIs) {
  StartIn(kFirstTown);
  // With the limits lifted, the camera can stand at 300, far from where the town begins.
  Game::instance->camRestrict = Game::instance->camRestrictHumans = false;
  ThePlayer().MoveTo({300, 0, 0});
  Game::instance->SetCamX(300);
  // Two opposite corners and the joystick, where a tap might otherwise be taken as steering.
  for (const Vec2& spot : {Vec2(2), viewSize - 2.0f, Pilot::PixelOf(Controls::instance->joystick->Object())}) {
    RewardAnnounce::Create(G::hat_6);
    pilot->Run(0.9f);
    pilot->Tap(spot);
    EXPECT_TRUE(RewardAnnounce::instance);
    EXPECT_FALSE(ThePlayer().canUseControls);
    // Brings the total to 1.05 seconds, just past the one-second wait that the tap at 0.9 fell
    // short of.
    pilot->Run(0.15f);
    pilot->Tap(spot);
    EXPECT_FALSE(RewardAnnounce::instance);
    EXPECT_TRUE(ThePlayer().canUseControls);
  }
}

TEST_F(RewardsTest, OfTwoQuickChoicesOnlyTheFirstCounts) {
  StartIn(kFirstTown);
  const auto& buttons = RewardChoices::Create({&G::gun_uzi, &G::gun_sniper}).buttons;
  pilot->Run(0.6f);
  EXPECT_TRUE(Shows("Choose a New Weapon!"));
  EXPECT_EQ(buttons[0]->Object().position.x, -2.5f);

  // Worked out before the first tap, so the second does not depend on the button still being in
  // its place.
  const Vec2 other = Pilot::PixelOf(buttons[0]->Object());
  pilot->Tap(buttons[1]->Object());
  pilot->Tap(other);
  pilot->Run(0.5f);
  EXPECT_FALSE(ThePlayer().canUseControls);
  EXPECT_TRUE(ReadOnUntil(FreeInTown));
  EXPECT_TRUE(Save().IsUnlocked(&G::gun_sniper));
  EXPECT_FALSE(Save().IsUnlocked(&G::gun_uzi));
}

TEST_F(RewardsTest, AnEmptyChoiceIsLoggedAndBlocksNothing) {
  StartIn(kFirstTown);
  Dialog::Start({{.mode = DialogMode::Choices, .L = "Pick"}});
  pilot->Step(2);
  EXPECT_TRUE(Logged("RewardChoices cannot have less than 1"));
  EXPECT_FALSE(Shows("Pick"));
  EXPECT_TRUE(FreeInTown());
}

TEST_F(RewardsTest, ChestsDifferWaitASecondAndPayCoinsWhenNothingIsLeftToFind) {
  StartIn(kFirstTown, [](SaveData& save) {
    for (const G::HatType* hat : G::hats) save.Unlock(hat);
    save.coins = 0;
  });
  const RewardBoxes& chests = SceneObject::Create().Add<RewardBoxes>();
  std::set<int> pictures;
  for (const Ref<RewardBox>& chest : chests.rews) pictures.insert(chest->box);
  EXPECT_EQ(pictures.size(), 3U);

  pilot->Run(0.1f);
  pilot->Tap(chests.rews[0]->Object());
  EXPECT_FALSE(chests.selected);
  ASSERT_TRUE(ReadOnUntil(FreeInTown));
  EXPECT_GE(Save().coins, 50);
  // Payouts of 50, 75 or 100 pass, 60 would not. The save began with 0 coins, so the sum comes
  // from the chest alone.
  EXPECT_EQ(Save().coins % 25, 0);
}

TEST_F(RewardsTest, TheOfferCardLeavesStarsOutAndTakesItsLabelsAlongWhenDeclined) {
  // Static, because currQuestType keeps a pointer to it after the test body ends. Being a copy, it
  // leaves quest3 unchanged.
  static G::QuestType generous = G::quest3;
  generous.rewards = {{.coins = 1}, {.stars = 2}, {.hatType = &G::hat_6}, {.lootbox = true}};
  StartIn(kFirstTown);
  Game::instance->currQuestType = &generous;
  Dialog::Start({{.mode = DialogMode::Popup, .delay = 0}, {.mode = DialogMode::AcceptDecline}});
  pilot->Run(1);
  // Four rewards give three buttons, as the stars get none; index 2 is therefore the lootbox.
  ASSERT_EQ(Popup::instance->rewbuttons.size(), 3U);
  EXPECT_FLOAT_EQ(Popup::instance->rewbuttons[2]->Object().position.x, 2.1f);
  EXPECT_TRUE(Shows("1 Coin"));
  EXPECT_TRUE(Shows(G::hat_6.name));

  Press(G::joyType_decline);
  EXPECT_FALSE(Popup::instance);
  EXPECT_FALSE(Shows("1 Coin"));
}

}  // namespace
