// Every mission's rules and rewards, in save order.
#include <utility>

#include "definitions/guns.h"
#include "definitions/npcs.h"
#include "definitions/quests.h"
#include "definitions/scripts/missions.h"

namespace G {
namespace {

using enum QuestMode;

// Puts each mission together from two sources: the rules and rewards written in its row, and the
// briefing and scripts returned by a stage function. Staged joins them while the globals are being
// constructed, and the result is constant from then on. The small helpers above the rows make a
// Reward with one field set, which keeps to the rule that a reward is one thing. A row's index
// must match its place in quests, since the same number picks the saved record.
constexpr Reward kChest{.lootbox = true};
constexpr Reward Coins(int amount) { return {.coins = amount}; }
// Keeps the address of the gun, so it must be given a lasting row such as gun_axe and never a
// temporary.
constexpr Reward Weapon(const GunType& gun) { return {.gunType = &gun}; }

// Takes both parts by value, so that they can be moved from. The four fields assigned here replace
// whatever the row set, so briefings and scripts belong in the stage function. All other rules
// pass through untouched.
QuestType Staged(stage::Production production, QuestType quest) {
  quest.speeches = std::move(production.briefing);
  quest.seq_intro = std::move(production.offer);
  quest.seq_begin = std::move(production.start);
  quest.seq_win = std::move(production.win);
  return quest;
}

}  // namespace

// clang-format off
const QuestType quest1 = Staged(stage::AxeMurderer(), {
    .index = 0, .name = "I Married an Axe Murderer",
    .desc = "Zoe wants to have some fun... Kill [ztc] ZOMBIES with her using only axes!",
    .mode = KillXZombies, .zombiesToKill = 25, .maxZombies = 3,
    .rewards = {Coins(30), Weapon(gun_axe)}, .creator = &npc_zoe});

// Index 2, as place 1 in quests is a gap. This mode is described by npanels and
// maxZombiesPerPanel, and zombiesToKill stays 0.
const QuestType quest2 = Staged(stage::RescueAnya(), {
    .index = 2, .name = "Rescue Anya",
    .desc = "Malah is looking for her granddaughter named Anya! Find her for a family heirloom!",
    .mode = Panels, .maxZombies = 3, .maxZombiesPerPanel = 8, .npanels = 7,
    .rewards = {Coins(100), Weapon(gun_shotgun)}, .creator = &npc_malah});

// The digits in these names do not follow the save order: quest3 is saved at 4, but quest3a at 8.
const QuestType quest3 = Staged(stage::SecondScavenge(), {
    .index = 4, .name = "Scavenge", .desc = "Kill [ztc] nearby zombies",
    .mode = KillXZombies, .zombiesToKill = 30, .maxZombies = 2,
    .rewards = {Coins(50), kChest}, .creator = &npc_survivor});

const QuestType quest3b = Staged(stage::ThirdScavenge(), {
    .index = 5, .name = "Scavenge", .desc = "Kill [ztc] zombies with any weapon",
    .mode = KillXZombies, .zombiesToKill = 25, .maxZombies = 2,
    .rewards = {Coins(50), kChest}, .creator = &npc_survivor});

// Overrides the default of 100 seconds; quest4b doubles this to 60.
const QuestType quest4 = Staged(stage::LewisRepairs(), {
    .index = 6, .name = "Defend", .desc = "Help Lewis make repairs to the wall!",
    .mode = DefendWall, .maxZombies = 5, .nseconds = 30,
    .rewards = {Coins(100)}, .creator = &npc_lewis});

const QuestType quest4b = Staged(stage::LewisDefends(), {
    .index = 7, .name = "Defend", .desc = "Help Lewis defend the wall!",
    .mode = DefendWall, .maxZombies = 6, .nseconds = 60,
    .rewards = {Coins(100), kChest}, .creator = &npc_lewis});

// The one row that moves the camera's start. Its description reads "Kill 10 zombies" once [ztc] is
// filled in.
const QuestType quest3a = Staged(stage::FirstScavenge(), {
    .index = 8, .name = "Scavenge", .desc = "Kill [ztc] zombies",
    .mode = KillXZombies, .x0 = 20, .zombiesToKill = 10, .maxZombies = 2,
    .rewards = {Coins(50), kChest}, .creator = &npc_survivor});

// Saved at 10, because place 9 is a gap.
const QuestType quest3c = Staged(stage::EndlessScavenge(), {
    .index = 10, .name = "Scavenge", .desc = "Kill [ztc] zombies with any weapon",
    .mode = KillXZombies, .zombiesToKill = 40, .maxZombies = 4,
    .rewards = {Coins(200)}, .creator = &npc_survivor});

// Lists no rewards; the description speaks of a price instead.
const QuestType quest5 = Staged(stage::RoadToTheForest(), {
    .index = 11, .name = "The Road To Chapter II", .desc = "Fred will drive you to the next area for 1000 coins.",
    .mode = Truck, .dist = 350, .enemyhpmod = 0.55f, .maxZombies = 6,
    .creator = &npc_trucker});

// Loads "prefabs/wall2" where the other walls use the default "prefabs/wall".
const QuestType quest6 = Staged(stage::BruceDefends(), {
    .index = 12, .name = "Defend", .desc = "Help Bruce defend the wall!",
    .mode = DefendWall, .wall = "wall2", .maxZombies = 7, .nseconds = 80,
    .rewards = {Coins(250)}, .creator = &npc_bruce});

// As long as the first drive, but with enemyhpmod down from 0.55 to 0.4 and up to 8 zombies at
// once.
const QuestType quest5b = Staged(stage::RoadToTheSafeHouse(), {
    .index = 13, .name = "The Road To Chapter III", .desc = "Fred will drive you and Bruce to the next area!",
    .mode = Truck, .dist = 350, .enemyhpmod = 0.4f, .maxZombies = 8,
    .rewards = {Coins(200)}, .creator = &npc_trucker});

// From here to quest10b the rows promise no coins, so coinRewardMod acts on the chapter's reward.
// These ten are also the missions that MissionIndexUnlocked wants completed.
const QuestType quest7 = Staged(stage::BrainsAndScience(), {
    .index = 14, .name = "Brains and Science", .bg = "asiantown1",
    .mode = CollectBrains, .maxZombies = 4, .nbrains = 50, .creator = &npc_survivor});

// distMod changes only the distance shown: 350 is displayed as 350 * 0.75 = 262.5.
const QuestType quest8 = Staged(stage::BuffetFirstLeg(), {
    .index = 15, .name = "All You Can Eat", .bg = "asiantown1",
    .mode = Scooter, .dist = 350, .distMod = 0.75f, .maxZombies = 3, .creator = &npc_survivor});

const QuestType quest8b = Staged(stage::BuffetSecondLeg(), {
    .index = 16, .name = "All You Can Eat (Part 2)", .bg = "asiantown1",
    .mode = Scooter, .dist = 350, .distMod = 0.75f, .maxZombies = 3, .creator = &npc_survivor});

// Shorter than the other legs, shown as 320 * 0.75 = 240, but with up to 4 zombies at once.
const QuestType quest8c = Staged(stage::BuffetLastLeg(), {
    .index = 17, .name = "All You Can Eat (Part 3)", .bg = "asiantown1",
    .mode = Scooter, .dist = 320, .distMod = 0.75f, .maxZombies = 4, .creator = &npc_survivor});

// Needs three wins before QuestCompletedAll holds, though QuestCompleted is already true after the
// first.
const QuestType quest9 = Staged(stage::BeyondTheWall(), {
    .index = 18, .name = "Beyond The Wall", .bg = "asiantown1",
    .mode = DefendWall, .ntimes = 3, .maxZombies = 7, .nseconds = 80, .creator = &npc_zoe});

const QuestType quest9b = Staged(stage::ClearingTheWay(), {
    .index = 19, .name = "Clearing The Way", .bg = "forest1",
    .mode = KillXZombies, .zombiesToKill = 50, .maxZombies = 5, .creator = &npc_zoe});

const QuestType quest9c = Staged(stage::ClearingTheOtherWay(), {
    .index = 20, .name = "Clearing The Other Way", .bg = "forest1",
    .mode = KillXZombies, .zombiesToKill = 50, .maxZombies = 5, .creator = &npc_zoe});

// Raises the chapter's reward by half, so 100 coins would become 150.
const QuestType quest9d = Staged(stage::ThisAxeOfMine(), {
    .index = 21, .name = "This Axe of Mine", .coinRewardMod = 1.5f, .bg = "forest1",
    .mode = KillXZombies, .zombiesToKill = 75, .maxZombies = 7, .creator = &npc_zoe});

// Pays 1.3 times the chapter's reward, and sets npcDamageMod to a quarter of its default.
const QuestType quest10a = Staged(stage::GrinsAndGuns(), {
    .index = 22, .name = "Grins & Guns", .coinRewardMod = 1.3f, .bg = "asiantown1",
    .mode = DefendWall, .npcDamageMod = 0.25f, .maxZombies = 6, .nseconds = 80, .creator = &npc_zoe});

// The last place in quests, which has 24 entries; the next mission to be listed takes index 24.
const QuestType quest10b = Staged(stage::Autographs(), {
    .index = 23, .name = "Autographs", .coinRewardMod = 1.5f, .bg = "asiantown1",
    .mode = KillXZombies, .npcDamageMod = 0.25f, .zombiesToKill = 60, .maxZombies = 7, .creator = &npc_zoe});

// Saved in the very last record, out of the way of missions yet to be listed.
const QuestType quest4c = Staged(stage::LewisDefendsForever(), {
    .index = 1023, .name = "Defend", .desc = "Help Lewis defend the wall!",
    .mode = DefendWall, .maxZombies = 6, .nseconds = 80,
    .rewards = {Coins(300)}, .creator = &npc_lewis});
// clang-format on

}  // namespace G
