// The towns, and the chapters of the mission map.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace G {

struct Zone {
  int index = 0;   // position in `zones`, which is how the current town is saved
  std::string bg;  // empty keeps the backdrop that is showing
  std::string name;
  int life0 = 3;     // hearts before bonuses
  bool lab = false;  // the inventory is opened by talking to the staff, not by tapping the player
  int coinsReward = 100;
  int maxalive = 0;
  float spawnDelay = 0;
  std::vector<int> ztypes;
  float xoffset = 0;        // the town's centre
  float camRestrictX = 15;  // how far the camera may stray from it
  float enemyRunMod = 1;
  float enemyHPmod = 1;
  bool dream = false;  // shown in fog
  bool restrictUpgradesAndLoot = false;
};

// Positions in `zones`. Each page of the mission map has a zone of its own, after the towns.
inline constexpr int kFirstTownZone = 0;
inline constexpr int kForestZone = 1;
inline constexpr int kSafeHouseZone = 2;
inline constexpr int kFirstPageZone = 3;

// What Fred asks to see before he drives out of the first town.
inline constexpr int kTruckFare = 1000;

// The opening is staged around it.
inline constexpr float kFirstTownCentre = -17;

extern const std::array<const Zone*, 5> zones;

}  // namespace G
