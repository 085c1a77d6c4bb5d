// Perks, which are ranked up with skill points.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "toolkit/gen_type.h"

namespace G {

struct PerkType : GenType {
  // Any negative rank stands for the one that is saved.
  static constexpr int kSavedRank = -1;

  int index = 0;  // position in `perks`, and of the saved record
  int maxrank = 6;
  std::string desc;   // with the markers [lambda%], [lambda], [iota] and <one|many>
  float lambda0 = 0;  // at rank 0
  float lambda1 = 0;  // at maxrank
  int ndecimals = 1;
  std::vector<int> iotas;  // one for each rank from 0 to maxrank, or none

  float CalcLambda(int rank = kSavedRank) const;
  // The last entry for a rank beyond the table, and 0 for a perk without one.
  int CalcIota(int rank = kSavedRank) const;
  std::string Desc(int rank = kSavedRank) const;

  PerkType ShallowCopy() const { return *this; }
};

extern const PerkType perk_life;
extern const PerkType perk_runspeed;
extern const PerkType perk_runAfterHit;
extern const PerkType perk_evade;
extern const PerkType perk_melee;
extern const PerkType perk_ammo;
extern const PerkType perk_reload;
extern const PerkType perk_hatupgrade;
extern const PerkType perk_gunsmith;
extern const PerkType perk_maxequip;
extern const PerkType perk_critical;
extern const PerkType perk_coins;
extern const PerkType perk_accuracy;
extern const PerkType perk_magnet;
extern const PerkType perk_drive;
extern const PerkType perk_shopping;
extern const PerkType perk_bosskill;
extern const PerkType perk_ally;

// In save order.
inline constexpr auto perks = std::to_array<const PerkType*>({
    &perk_life,
    &perk_runspeed,
    &perk_runAfterHit,
    &perk_evade,
    &perk_melee,
    &perk_ammo,
    &perk_reload,
    &perk_hatupgrade,
    &perk_gunsmith,
    &perk_maxequip,
    &perk_critical,
    &perk_coins,
    &perk_accuracy,
    &perk_magnet,
    &perk_drive,
    &perk_shopping,
    &perk_bosskill,
    &perk_ally,
});

}  // namespace G
