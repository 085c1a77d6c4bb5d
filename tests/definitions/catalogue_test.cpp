// What must hold across the tables, above all that no two rows share a saved record.
#include "definitions/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "definitions/saved_state.h"

namespace {

// A row that is listed twice counts at its last place.
void ExpectIndexedByPlace(const auto& table) {
  for (const auto* row : table) {
    if (!row) continue;
    // Searches from the back: in a table of five with the row at 1 and 3, the distance to `rend`
    // is 4, less one is 3.
    EXPECT_EQ(row->index, table.rend() - std::find(table.rbegin(), table.rend(), row) - 1) << row->name;
  }
}

TEST(Catalogue, EveryRowIsSavedAtItsPlaceInItsTable) {
  ExpectIndexedByPlace(G::guns);
  ExpectIndexedByPlace(G::hats);
  ExpectIndexedByPlace(G::skins);
  ExpectIndexedByPlace(G::perks);
  ExpectIndexedByPlace(G::npcs);
  ExpectIndexedByPlace(G::quests);
  ExpectIndexedByPlace(G::zones);
}

// These rows are in no table, so their indexes must lie past its end to miss every listed row's
// record, yet still inside the saved array.
TEST(Catalogue, UnlistedRowsHaveRecordsOfTheirOwn) {
  const SavedState state;
  EXPECT_GE(G::quest4c.index, std::ssize(G::quests));
  EXPECT_LT(G::quest4c.index, std::ssize(state.quests));
  EXPECT_GE(G::npc_trucker.index, std::ssize(G::npcs));
  EXPECT_LT(G::npc_trucker.index, std::ssize(state.npcs));
}

TEST(Catalogue, EveryWeaponHasALineInEachTable) {
  for (const G::GunType* gun : G::guns) {
    // Stops the test here, as the next line reads through the pointer.
    ASSERT_NE(gun->data, nullptr);
    EXPECT_EQ(gun->sprite, "guns/" + gun->data->sprite);
    EXPECT_TRUE(!gun->shootAnim.empty() || gun->shootAnimSpeed != 1) << gun->name;
    EXPECT_GT(gun->nextDelay0, 0) << gun->name;
  }
  EXPECT_EQ(G::gun_coin.sprite, "");
}

// The anchor table is what the weapon tools read and write, so it must hold every picture once.
TEST(Catalogue, EveryWeaponPictureIsInTheAnchorTable) {
  std::set<const G::GunData*> pictures(G::gunDatas.begin(), G::gunDatas.end());
  // The set drops repeats, so equal sizes mean that no picture is listed twice.
  EXPECT_EQ(pictures.size(), G::gunDatas.size());
  // What remains is used by no weapon and no gift. Erasing a picture that is already gone does
  // nothing, so weapons may share one.
  for (const G::GunType* gun : G::guns) pictures.erase(gun->data);
  for (const G::GunType* gift : {&G::gun_coin, &G::gun_star, &G::gun_box}) pictures.erase(gift->data);
  EXPECT_TRUE(pictures.empty());
}

// An enemy moves and turns only by these switches.
TEST(Catalogue, EveryEnemySeeksAndFacesItsTarget) {
  for (const G::CreatureType* enemy :
       {&G::cr_bluefat, &G::cr_dinergirl, &G::cr_granny, &G::cr_mustache, &G::cr_police, &G::cr_rocker, &G::cr_witch}) {
    EXPECT_TRUE(G::HasFlag(enemy->ai, G::AIFlag::Seeks)) << enemy->name;
    EXPECT_TRUE(G::HasFlag(enemy->ai, G::AIFlag::FacesPlayer)) << enemy->name;
  }
}

TEST(Catalogue, ChestsOfferTheRevolverAndTheDaggerFirst) {
  std::vector<const G::GunType*> locked(G::guns.begin(), G::guns.end());
  // The pistol and the weapons that cannot be discovered are left out before the order is looked
  // at.
  std::erase_if(locked, [](const G::GunType* gun) { return !gun->discoverable || gun == &G::gun_pistol; });
  // A negative result puts the first weapon earlier. The sort is not stable, so the two expected
  // in front must not tie with others.
  std::ranges::sort(locked, [](const auto* a, const auto* b) { return G::SortByLootPriority(*a, *b) < 0; });
  EXPECT_EQ(locked[0], &G::gun_snub);
  EXPECT_EQ(locked[1], &G::gun_dagger);
}

TEST(Catalogue, PerkTablesCoverEveryRankAndEndAtTheCaps) {
  for (const G::PerkType* perk : G::perks) {
    // Ranks count from 0, so a perk with 7 ranks needs 8 entries, the last of them for the full
    // rank. A perk without a table is allowed.
    EXPECT_TRUE(perk->iotas.empty() || std::ssize(perk->iotas) == perk->maxrank + 1) << perk->name;
  }
  EXPECT_EQ(G::perk_gunsmith.maxrank, 7);
  EXPECT_EQ(G::perk_gunsmith.iotas.back(), G::MaxWeaponLevel);
  EXPECT_EQ(G::perk_hatupgrade.iotas.back(), G::MaxHatLevel);
}

TEST(Catalogue, EveryListedMissionHasOneKey) {
  G::Init();
  // The second call must add no keys and lose none.
  G::Init();
  // A multiset keeps repeats, so a mission under two keys would not match one that is listed once.
  std::multiset<const G::QuestType*> listed(G::quests.begin(), G::quests.end());
  // Removes every gap in the table at once, since gaps have no key.
  listed.erase(nullptr);
  std::multiset<const G::QuestType*> keyed;
  for (const auto& [key, quest] : G::dicQuests) keyed.insert(quest);
  EXPECT_EQ(keyed, listed);
  EXPECT_EQ(G::FindQuest("quest9b"), &G::quest9b);
  // It has a saved record but no place in the table, so its name finds nothing.
  EXPECT_EQ(G::FindQuest("quest4c"), nullptr);
}

}  // namespace
