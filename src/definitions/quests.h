// The missions: their rules, rewards, briefings and scripts.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/dialog_step.h"

namespace G {

struct HatType;
struct SkinType;

enum class QuestMode { KillXZombies, Panels, FindKey, DefendWall, Truck, CollectBrains, Scooter };

// One thing that an offer promises. Only one of the fields is set.
struct Reward {
  int coins = 0;
  int stars = 0;
  bool lootbox = false;
  const GunType* gunType = nullptr;
  const HatType* hatType = nullptr;
};

// One line of a briefing on the mission map, and how its speaker is dressed.
struct Speech {
  const SkinType* skin = nullptr;
  const HatType* hat = nullptr;
  const GunType* gun = nullptr;
  std::string text;
};

struct QuestType {
  int index = 0;  // position of the saved record
  int zone = 0;
  std::string name;
  std::string desc;         // [ztc] stands for zombiesToKill
  float coinRewardMod = 1;  // on the chapter's reward, for a mission that promises no coins of its own
  std::string bg;           // empty keeps the backdrop that is showing
  QuestMode mode = QuestMode::KillXZombies;
  std::vector<Speech> speeches;
  std::string wall = "wall";  // under "prefabs/"
  float x0 = 0;               // where the camera starts
  int ntimes = 1;             // wins that complete it
  float dist = 0;
  float distMod = 1;  // on the distance as shown
  float npcDamageMod = 1;
  float enemyhpmod = 1;
  int zombiesToKill = 0;
  int maxZombies = 0;  // alive at once
  int maxZombiesPerPanel = 0;
  int nbrains = 0;
  int npanels = 0;
  int nseconds = 100;
  std::vector<Reward> rewards;
  const NPCType* creator = nullptr;  // credited with each win
  Script seq_intro;
  Script seq_begin;
  Script seq_win;

  std::string Desc() const;
  void SetDesc(std::string_view text) { desc = text; }
  int NumCoinsReward() const;
  int NumStarsReward() const;
};

// Offered in town.
extern const QuestType quest1;
extern const QuestType quest2;
extern const QuestType quest3;
extern const QuestType quest3b;
extern const QuestType quest4;
extern const QuestType quest4b;
extern const QuestType quest3a;
extern const QuestType quest3c;
extern const QuestType quest5;
extern const QuestType quest6;
extern const QuestType quest5b;
extern const QuestType quest4c;

// Chosen on the map.
extern const QuestType quest7;
extern const QuestType quest8;
extern const QuestType quest8b;
extern const QuestType quest8c;
extern const QuestType quest9;
extern const QuestType quest9b;
extern const QuestType quest9c;
extern const QuestType quest9d;
extern const QuestType quest10a;
extern const QuestType quest10b;

// In save order, with gaps that must stay. quest4c is saved far beyond the end.
inline constexpr auto quests = std::to_array<const QuestType*>({
    &quest1,  nullptr,  &quest2,  nullptr,  &quest3,  &quest3b, &quest4,   &quest4b,
    &quest3a, nullptr,  &quest3c, &quest5,  &quest6,  &quest5b, &quest7,   &quest8,
    &quest8b, &quest8c, &quest9,  &quest9b, &quest9c, &quest9d, &quest10a, &quest10b,
});

// The missions by the keys that the map's nodes use. Filled by Init.
extern std::map<std::string, const QuestType*, std::less<>> dicQuests;

// Null for a key that dicQuests does not hold.
const QuestType* FindQuest(std::string_view key);

}  // namespace G
