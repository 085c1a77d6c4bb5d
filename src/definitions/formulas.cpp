// The numbers that a row gives at a level or a rank.
#include <algorithm>
#include <cmath>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "toolkit/numbers.h"
#include "toolkit/random_draws.h"

namespace G {
namespace {

// Works out what guns, hats, perks and missions give at a level or rank. Gun figures run between a
// first and a last value through AtLevel, most of them by way of Grown, which takes the last value
// as a factor. Hats and perks blend their own pairs of values or pick from a list. Levels and
// saved ranks come from SaveData::instance, which must exist before they are asked for.
int Floor(float x) { return static_cast<int>(std::floor(x)); }

// From `first` at level 1 to `last` at a weapon's top level.
float AtLevel(int level, float first, float last) {
  return Lerp(first, last, CalcT(static_cast<float>(level), 1, MaxWeaponLevel, true));
}

// A base of 10 with a factor of 3 gives 10 at level 1 and 30 at level 12. A factor of 1 keeps the
// figure flat, and one below 1 shrinks it.
float Grown(int level, float base, float factorAtTop) { return AtLevel(level, base, base * factorAtTop); }

// Any negative rank stands for the saved one; 0 is a real rank.
int RankOrSaved(const PerkType& perk, int rank) { return rank < 0 ? SaveData::instance->SavedPerk(&perk)->lvl : rank; }

// Takes the first positive amount and does not add them up: 0, 50, 20 gives 50.
int FirstReward(const QuestType& quest, int Reward::*amount) {
  for (const Reward& reward : quest.rewards) {
    if (reward.*amount > 0) return reward.*amount;
  }
  return 0;
}

}  // namespace

int GunType::Level() const { return SaveData::instance->SavedGun(this)->level; }
void GunType::SetLevel(int level) const { SaveData::instance->SavedGun(this)->level = level; }

float GunType::CalcDamage(int level) const { return Grown(level, dmg0, dmgMult); }
float GunType::CalcDamage_Poison(int level) const { return Grown(level, poisondps0, poisondpsMul); }
float GunType::CalcDamage_PoisonDuration(int level) const { return Grown(level, poisonDuration0, poisonDurationMult); }
float GunType::CalcPush(int level) const { return Grown(level, push0, pushMult); }
float GunType::CalcNextDelay(int level) const { return Grown(level, nextDelay0, nextDelayMult); }
int GunType::CalcAmmo(int level) const { return Floor(Grown(level, static_cast<float>(ammo0), ammoMult)); }
float GunType::CalcLambda(int level) const { return AtLevel(level, lambda0, lambda1); }
float GunType::CalcGamma(int level) const { return AtLevel(level, gamma0, gamma1); }
float GunType::CalcZeta(int level) const { return AtLevel(level, zeta0, zeta1); }

float GunType::CalcReplenishD(int level) const {
  // The share is spread over ten seconds: 0.5 of 40 rounds is 2 a second. One round in every 4
  // seconds then adds 0.25. The ammo count has already grown with the level before the sum grows
  // again.
  const float byShare = ammoReplenishOver10Seconds * 0.1f * static_cast<float>(CalcAmmo(level));
  return Grown(level, byShare + 1 / ammoReplenishOneInSeconds, ammoReplenishMult);
}

float GunType::CalcAmmoNonstopAmmoDrain(int level) const {
  return Grown(level, nonstopshooting_drain0, nonstopshooting_drainMult);
}

int HatType::Level() const { return SaveData::instance->SavedHat(this)->level; }
void HatType::SetLevel(int level) const { SaveData::instance->SavedHat(this)->level = level; }

float HatType::T() const {
  // The perk caps the level that counts without touching the saved one: a hat at level 5 under a
  // cap of 3 works as level 3, halfway from 1 to 5.
  return CalcT(static_cast<float>(std::min(Level(), perk_hatupgrade.CalcIota())), 1, MaxHatLevel, false);
}

float HatType::Lambda() const { return Lerp(lambda0, lambda1, T()); }
// Rounds down, so halfway from 1 to 4 gives 2.
int HatType::Iota() const { return Floor(Lerp(static_cast<float>(iota0), static_cast<float>(iota1), T())); }

float PerkType::CalcLambda(int rank) const {
  // Ranks start at 0, unlike levels, so rank 0 gives lambda0 and maxrank gives lambda1.
  return Lerp(lambda0, lambda1,
              CalcT(static_cast<float>(RankOrSaved(*this, rank)), 0, static_cast<float>(maxrank), true));
}

int PerkType::CalcIota(int rank) const {
  // Without this, the upper bound of the clamp below would be -1 and there would be no entry to
  // read.
  if (iotas.empty()) return 0;
  // A rank past the end of the list takes its last entry.
  return iotas[std::clamp(RankOrSaved(*this, rank), 0, static_cast<int>(iotas.size()) - 1)];
}

// Draws afresh on each call, so a caller that needs one steady distance must keep the result.
float ProjType::TravelDist() const { return RandomRange(travelDist0, travelDist1); }

int QuestType::NumCoinsReward() const { return FirstReward(*this, &Reward::coins); }
int QuestType::NumStarsReward() const { return FirstReward(*this, &Reward::stars); }

}  // namespace G
