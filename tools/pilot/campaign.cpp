// The story in the order a player meets it, with one of everything else that a player does on the way.
#include "pilot/campaign.h"

#include <fmt/core.h>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "pilot/bot/bot.h"

namespace {

constexpr int kMostAttempts = 12;
constexpr int kWavesInTheForest = 5;

SaveData& Save() { return *SaveData::instance; }

// A failed check throws, and nothing in Campaign catches it, so the rest of the story is
// abandoned.
void Require(bool holds, const std::string& complaint) {
  if (!holds) throw BotFailure(complaint);
}

class Campaign {
 public:
  explicit Campaign(Bot& bot) : bot_(bot) {}

  void Play() {
    bot_.PlayUntilFree();
    FirstTown();
    Forest();
    SafeHouse();
    // Goes over the whole catalogue, so a mission that the steps above leave out or win too seldom
    // still fails the run.
    for (const G::QuestType* mission : G::quests) {
      if (mission) Require(Save().QuestCompletedAll(mission), mission->name + " is not complete");
    }
  }

 private:
  void FirstTown() {
    Win(G::quest3a, &G::npc_survivor);
    // Both ways of losing come before quest3 is first won, because GiveUp demands that the save
    // does not count the mission as completed.
    GiveUp(G::quest3, G::npc_survivor, Bot::Intent::Surrender);
    GiveUp(G::quest3, G::npc_survivor, Bot::Intent::Die);
    Win(G::quest1, &G::npc_zoe);
    bot_.Equip(1, G::gun_axe, false);
    Win(G::quest3, &G::npc_survivor);
    Upgrade(0, G::gun_pistol);
    Win(G::quest2, &G::npc_malah);
    Chat(G::npc_anya);
    bot_.Wear(G::hat_6);
    bot_.Equip(1, G::gun_shotgun, true);
    Win(G::quest3b, &G::npc_survivor);
    for (const G::QuestType* defence : {&G::quest4, &G::quest4b, &G::quest4b, &G::quest4c}) {
      Win(*defence, &G::npc_lewis);
    }
    Upgrade(0, G::gun_pistol);
    Upgrade(1, G::gun_shotgun);
    for (const G::NPCType* character : {&G::npc_zoe, &G::npc_malah, &G::npc_anya}) Chat(*character);
    // quest3c is won once even when the fare is already there, and then again until the coins
    // reach kTruckFare.
    do {
      Win(G::quest3c, &G::npc_survivor);
    } while (Save().coins < G::kTruckFare);
    Win(G::quest5, &G::npc_trucker);
  }

  void Forest() {
    Chat(G::npc_trucker2);
    Win(G::quest6, &G::npc_bruce);
    RestartFromSave();
    // Counts from 1 because the win before the restart was the first: with 5 waves, four more
    // follow here.
    for (int wave = 1; wave < kWavesInTheForest; ++wave) Win(G::quest6, &G::npc_bruce);
    Chat(G::npc_bruce);
    Win(G::quest5b, &G::npc_trucker2);
  }

  void SafeHouse() {
    bot_.MovePerkPoint(G::perk_life, G::perk_gunsmith);
    Upgrade(0, G::gun_pistol);
    Upgrade(1, G::gun_shotgun);
    for (const G::QuestType* mission : {&G::quest7, &G::quest8, &G::quest8b, &G::quest8c, &G::quest9, &G::quest9b,
                                        &G::quest9c, &G::quest9d, &G::quest10a, &G::quest10b}) {
      for (int win = 0; win < mission->ntimes; ++win) Win(*mission, nullptr);
    }
  }

  // A mission that nobody offers is on the map.
  void Win(const G::QuestType& mission, const G::NPCType* giver) {
    // Success is read from the save's count and not from how play ended, so a mission that was won
    // before can be won again: from 1, the loop runs until the count is no longer 1.
    const int before = Save().QuestCompletedTimes(&mission);
    int attempts = 0;
    while (Save().QuestCompletedTimes(&mission) == before) {
      // The count goes up after the comparison, so 0 to 11 pass and a mission gets twelve tries
      // before this throws. After a win it equals the tries made.
      Require(attempts++ < kMostAttempts, mission.name + " could not be won");
      giver ? bot_.Greet(*giver) : bot_.PickOnMap(mission);
      bot_.PlayUntilFree();
    }
    fmt::print("won {:<28} at attempt {}, with {} coins\n", mission.name, attempts, Save().coins);
  }

  void GiveUp(const G::QuestType& mission, const G::NPCType& giver, Bot::Intent how) {
    bot_.Greet(giver);
    bot_.PlayUntilFree(how);
    Require(!Save().QuestCompleted(&mission), mission.name + " was won without a fight");
  }

  void Chat(const G::NPCType& character) {
    bot_.Greet(character);
    bot_.PlayUntilFree();
  }

  void Upgrade(int slot, const G::GunType& gun) { bot_.Equip(slot, gun, Save().coins >= Save().CoinCost(&gun)); }

  void RestartFromSave() {
    // Held by value, so that it keeps the state from before the restart for the comparison below.
    SavedState before = Save();
    bot_.Restart();
    bot_.PlayUntilFree();
    // Taking nsaved over from the restarted game leaves it out of the comparison.
    before.nsaved = Save().nsaved;
    Require(before == Save(), "the game came back from its save changed");
  }

  Bot& bot_;
};

}  // namespace

bool RunCampaign(const Pilot::Config& config, const std::filesystem::path& pictureFolder) {
  Bot bot(config, pictureFolder);
  if (!bot.Attempt([&bot] { Campaign(bot).Play(); })) return false;
  fmt::print("finished the game with seed {}\n", config.engine.seed);
  return true;
}
