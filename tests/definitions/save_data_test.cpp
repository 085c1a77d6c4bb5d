// The rules of the saved game, and the formulas that read it.
#include "definitions/save_data.h"

#include <set>
#include <tuple>

#include "definitions/catalogue.h"
#include "shell/game.h"
#include "support/game_test.h"

namespace {

class SaveDataTest : public LoggedTest {
 protected:
  // Every test starts from a new game that has been patched, as the expected numbers below assume.
  SaveDataTest() {
    save.Reset();
    save.Patch();
  }

  SaveData save;
};

TEST_F(SaveDataTest, ASecondOneWarnsAndTakesOver) {
  EXPECT_TRUE(log.empty());
  // `instance` moves to the newest object, so code that goes through it no longer reaches the
  // fixture's `save`.
  const SaveData second;
  EXPECT_EQ(SaveData::instance, &second);
  EXPECT_TRUE(Logged("WARN: recreating SaveData is unsafe"));
}

TEST_F(SaveDataTest, SkillPointsAreGrantedOnceAndNeverOwed) {
  EXPECT_EQ(save.SkillPointsRemaining(), 0);
  save.SavedPerk(&G::perk_life)->lvl = 0;
  save.Patch();
  EXPECT_EQ(save.SkillPointsRemaining(), 2);

  // `expT` is a fraction of the level, not a number of points: half of it is 750 here. Levelling
  // up sets it back to nothing and adds one skill point.
  save.expT = 0.5f;
  EXPECT_EQ(save.Exp(), 750);
  save.LevelUp();
  EXPECT_EQ(save.Exp(), 0);
  EXPECT_EQ(save.ExpNeeded(-1), 2000);
  EXPECT_EQ(save.SkillPointsRemaining(), 3);

  // Four purchases are tried with three points in hand, so the last must be refused and not leave
  // -1.
  for (int i = 0; i < 2; ++i) save.BuySkillPoint(&G::perk_maxequip);
  EXPECT_EQ(save.NumWeaponsCanBeEquipped(), 4);
  for (int i = 0; i < 2; ++i) save.BuySkillPoint(&G::perk_ammo);
  EXPECT_EQ(save.SkillPointsRemaining(), 0);
}

TEST_F(SaveDataTest, UnlockingTouchesOnlyTheThingsOwnRecord) {
  // All four lie at the same position of their tables.
  const std::vector<const G::GenType*> things{&G::gun_uzi, &G::hat_5, &G::skin_bruce, &G::perk_melee};
  // Because the positions are equal, an unlock written to the wrong table would make a later thing
  // look unlocked before its turn.
  for (const G::GenType* thing : things) {
    EXPECT_FALSE(save.IsUnlocked(thing)) << thing->name;
    save.Unlock(thing);
    EXPECT_TRUE(save.IsUnlocked(thing)) << thing->name;
  }

  // Unlocking again must not put a raised level back. Coins have no record and null is no thing,
  // so both must leave the whole state as it was.
  G::gun_uzi.SetLevel(5);
  const SavedState before = save;
  for (const auto* thing : std::vector<const G::GenType*>{&G::gun_uzi, &G::gen_coins, nullptr}) save.Unlock(thing);
  EXPECT_TRUE(save == before);
  EXPECT_FALSE(save.IsUnlocked(nullptr));
}

TEST_F(SaveDataTest, AWeaponSitsInOneSlotAtMost) {
  save.EquipGun(1, &G::gun_nailgun);
  save.EquipGun(2, &G::gun_pistol);
  // Equipping moves a weapon: with the pistol in slot 2, slot 0 must be empty.
  EXPECT_EQ(save.GunEquipped(0), nullptr);
  EXPECT_EQ(save.GunEquipped(2), &G::gun_pistol);
  // Null empties the slot and leaves the others alone.
  save.EquipGun(2, nullptr);
  EXPECT_EQ(save.GunEquipped(2), nullptr);
  EXPECT_EQ(save.GunEquipped(1), &G::gun_nailgun);
}

TEST_F(SaveDataTest, UpgradePricesRiseInAStraightLine) {
  // The line runs from 50 at level 1 to 8000 at level 11, a step of 795, rounded to tens. Level 2
  // would be 845 and level 4 would be 2435; they become 840 and 2440, as halves go to the even
  // ten. Past level 11 the price stays.
  for (int level = 1; const int price : {50, 840, 1640, 2440, 3230, 4020, 4820, 5620, 6410, 7200, 8000, 8000}) {
    G::gun_axe.SetLevel(level++);
    EXPECT_EQ(save.CoinCost(&G::gun_axe), price);
  }
  // Hats cover the same span in three steps of 2650.
  for (int level = 1; const int price : {50, 2700, 5350, 8000, 8000}) {
    G::hat_2.SetLevel(level++);
    EXPECT_EQ(save.CoinCost(&G::hat_2), price);
  }
  EXPECT_EQ(save.CoinCost(&G::skin_cook), 0);
  EXPECT_EQ(save.CoinCost(nullptr), 0);
}

TEST_F(SaveDataTest, ChestsCycleAndHoldRoundSums) {
  // Each call moves `lootIndex` on, and a full round brings it back to 0.
  for (const G::Loot kind : G::lootsOrder) EXPECT_EQ(save.NextLoot(), kind);
  EXPECT_EQ(save.lootIndex, 0);

  std::set<int> sums;
  // The sums vary from call to call, so many are drawn to meet all eleven, and the set drops the
  // repeats.
  for (int i = 0; i < 2000; ++i) sums.insert(save.CoinReward());
  EXPECT_EQ(sums, (std::set{50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300}));
}

using TownTest = GameTest;

TEST_F(TownTest, TheEarlyTownsCapUpgradesAndTurnPerksIntoMoney) {
  Start();
  // Taken only after `Start`, since this fixture has no save of its own.
  SaveData& save = *SaveData::instance;
  const int lastLoot = static_cast<int>(G::lootsOrder.size()) - 1;
  const auto terms = [&](int town) {
    Game::instance->zone = G::zones[town];
    // Set anew for each town, because `NextLoot` moves it on.
    save.lootIndex = lastLoot;
    return std::tuple(save.MaxGunLevel(), save.MaxHatLevel(), save.NextLoot());
  };
  // The last chest of the round holds a perk in town 2 but money in town 1, where levels are also
  // capped at 3 and 1. The round wraps to 0 even when the perk is replaced.
  EXPECT_EQ(terms(2), std::tuple(G::MaxWeaponLevel, G::MaxHatLevel, G::Loot::Perk));
  EXPECT_EQ(terms(1), std::tuple(3, 1, G::Loot::Money));
  EXPECT_EQ(save.lootIndex, 0);
}

TEST_F(SaveDataTest, TheSecondPageNeedsEveryWinOfTheFirst) {
  for (const G::QuestType* quest : G::quests) {
    // One win for each mission with speeches completes `quest9` but does not open the second page,
    // which waits for its third win.
    if (quest && !quest->speeches.empty()) save.SavedQuest(quest)->won = 1;
  }
  EXPECT_TRUE(save.QuestCompleted(&G::quest9));
  EXPECT_EQ(save.MissionIndexUnlocked(), 0);
  save.SavedQuest(&G::quest9)->won = 3;
  EXPECT_EQ(save.MissionIndexUnlocked(), 1);
}

TEST_F(SaveDataTest, StarsRunOutAtNone) {
  save.SavedNPC(&G::npc_lewis)->missions = 1;
  EXPECT_EQ(save.StarsLeft(&G::npc_lewis), 2);
  save.SavedNPC(&G::npc_lewis)->missions = 9;
  // Three stars less one mission leaves 2, while nine missions give 0 and not -6.
  EXPECT_EQ(save.StarsLeft(&G::npc_lewis), 0);
}

TEST(Weapons, GrowFromLevelOneToTheTopAndNoFurther) {
  EXPECT_FLOAT_EQ(G::gun_pistol.CalcDamage(0), 25);
  // Damage goes from 25 at level 1 to 75 at level 12 in eleven equal steps, so level 2 adds 50 /
  // 11. Levels 0 and 99 are held to those ends.
  EXPECT_FLOAT_EQ(G::gun_pistol.CalcDamage(2), 25 + 50 / 11.0f);
  EXPECT_FLOAT_EQ(G::gun_pistol.CalcDamage(99), 75);
  EXPECT_FLOAT_EQ(G::gun_pistol.CalcReplenishD(1), 1.25f);
  EXPECT_FLOAT_EQ(G::gun_pistol.CalcReplenishD(12), 2.5f);
  EXPECT_FLOAT_EQ(G::gun_ooze.CalcReplenishD(12), 5);
  EXPECT_FLOAT_EQ(G::gun_bubbler.CalcDamage_Poison(12), 124);
  EXPECT_FLOAT_EQ(G::gun_waller.CalcZeta(12), 1.5f);
  EXPECT_EQ(G::gun_shotgun.CalcAmmo(12), 18);
  EXPECT_EQ(G::gun_axe.CalcAmmo(12), -2);
}

TEST_F(SaveDataTest, AHatActsAtNoMoreThanTheTailorAllows) {
  EXPECT_FLOAT_EQ(G::hat_12.T(), -0.25f);
  G::hat_12.SetLevel(4);
  // The stored level is 4, but the text goes by what the perk allows. Raising the perk changes it
  // without touching the hat.
  EXPECT_EQ(G::hat_12.Desc(), "+2 Maximum Life");
  save.SavedPerk(&G::perk_hatupgrade)->lvl = 3;
  EXPECT_EQ(G::hat_12.Desc(), "+4 Maximum Life");
}

TEST_F(SaveDataTest, DescriptionsAreFilledIn) {
  G::hat_1.SetLevel(1);
  // This text keeps the zero after the point, while the perk's whole percentage below drops it.
  EXPECT_EQ(G::hat_1.Desc(), "+15.0% coins dropped by ZOMBIES");
  EXPECT_EQ(G::perk_runspeed.Desc(2), "+20% Run Speed");
  EXPECT_EQ(G::perk_melee.Desc(1), "+16.7% melee weapon damage");
  EXPECT_EQ(G::perk_life.Desc(-1), "+2 Life");
  // The noun follows the number, so both one and two are checked.
  EXPECT_EQ(G::perk_maxequip.Desc(1), "Allows 1 extra weapon that can be equipped");
  EXPECT_EQ(G::perk_maxequip.Desc(2), "Allows 2 extra weapons that can be equipped");
  EXPECT_EQ(G::perk_evade.Desc(0), "(no desc)");
  EXPECT_EQ(G::quest3.Desc(), "Kill 30 nearby zombies");
}

}  // namespace
