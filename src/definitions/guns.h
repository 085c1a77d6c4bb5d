// Weapons, thrown items and held gifts, and how their numbers grow with their level.
#pragma once

#include <array>
#include <string>

#include "definitions/gun_data.h"
#include "engine/core/color.h"
#include "toolkit/gen_type.h"

namespace G {

enum class GunClass { MeleeSharp, MeleeBlunt, BulletSmall, BulletLarge, Energy, Bio, Thing };
enum class HoldHand { TwoHanded, OneHanded, MeleeOneHanded, OneHandedExtended };
enum class WeaponSlot { BigGuns, SmallGuns, Melee, Special };

// Indexed by GunClass.
inline constexpr std::array gunClassNames{"Melee Weapon", "Blunt Weapon", "Gun", "Gun",
                                          "Energy Gun",   "Bio Gun",      "Item"};

// A field ending in 0 is the value at level 1. Its partner ending in Mult multiplies it at the top level, and one
// ending in 1 replaces it there.
struct GunType : GenType {
  int index = 0;     // position in `guns`, and of the saved record
  float scale0 = 0;  // of the picture in the hand
  float spray = 0;
  Color color;
  const GunData* data = nullptr;
  bool hideIfNoAmmo = false;
  std::string muzzlePeff;
  GunClass gunClass = GunClass::MeleeSharp;
  bool melee = false;
  std::string collideSound;  // played where the damage lands
  std::string peff;          // shown where the damage lands
  HoldHand holdHand = HoldHand::TwoHanded;
  std::string shootAnim;
  bool nonstopshooting = false;      // fires for as long as the button is held
  float nonstopshooting_drain0 = 0;  // ammunition a second
  float nonstopshooting_drainMult = 1;
  float shootAnimSpeed = 1;
  float chargeTime = 0;  // seconds to a full charge; 0 for a weapon that takes none
  float nextDelay0 = 0;
  float nextDelayMult = 1;
  WeaponSlot slot = WeaponSlot::BigGuns;
  float poisondps0 = 0;
  float poisondpsMul = 0;
  float poisonDuration0 = 9999;
  float poisonDurationMult = 1;
  bool customMuzzle = false;  // makes its own flash
  float lambda0 = 0;          // lambda, gamma and zeta mean what the weapon wants them to
  float lambda1 = 0;
  float gamma0 = 0;
  float gamma1 = 0;
  float zeta0 = 0;
  float zeta1 = 0;
  float dmg0 = 0;
  float dmgMult = 1;
  float push0 = 0;
  float pushMult = 2;
  float nextBarrageTime = 0;  // a companion's extra pause after a burst
  float barrageDurMod = 1;    // stretches a companion's burst
  int ammo0 = 10;             // 0 or less for a weapon that needs none
  float ammoMult = 1;
  float ammoReplenishOver10Seconds = 1;  // share of the magazine
  float ammoReplenishOneInSeconds = 1;   // and, besides, one shot this often
  float ammoReplenishMult = 1;

  // The saved level; 0 while the weapon is not owned.
  int Level() const;
  void SetLevel(int level) const;

  float CalcDamage(int level) const;
  float CalcDamage_Poison(int level) const;
  float CalcDamage_PoisonDuration(int level) const;
  float CalcPush(int level) const;
  float CalcNextDelay(int level) const;
  int CalcAmmo(int level) const;
  float CalcReplenishD(int level) const;  // shots refilled a second
  float CalcAmmoNonstopAmmoDrain(int level) const;
  float CalcLambda(int level) const;
  float CalcGamma(int level) const;
  float CalcZeta(int level) const;
};

extern const GunType gun_nailgun;
extern const GunType gun_axe;
extern const GunType gun_assaultrifle;
extern const GunType gun_shotgun;
extern const GunType gun_uzi;
extern const GunType gun_raygun;
extern const GunType gun_rustgun;
extern const GunType gun_ooze;
extern const GunType gun_dagger;
extern const GunType gun_grenade;
extern const GunType gun_landmine;
extern const GunType gun_stungrenade;
extern const GunType gun_medkit;
extern const GunType gun_pistol;
extern const GunType gun_snub;
extern const GunType gun_bubbler;
extern const GunType gun_waller;
extern const GunType gun_flintlock;
extern const GunType gun_sniper;
extern const GunType gun_bazooka;
extern const GunType gun_gatling;
extern const GunType gun_blaster;
extern const GunType gun_flamethrower;

// What a character holds before tossing a gift. These have no icon and no saved record.
extern const GunType gun_coin;
extern const GunType gun_star;
extern const GunType gun_box;

// In save order.
inline constexpr auto guns = std::to_array<const GunType*>({
    &gun_nailgun, &gun_axe,     &gun_assaultrifle, &gun_shotgun, &gun_uzi,          &gun_raygun,
    &gun_rustgun, &gun_ooze,    &gun_dagger,       &gun_grenade, &gun_landmine,     &gun_stungrenade,
    &gun_medkit,  &gun_pistol,  &gun_snub,         &gun_bubbler, &gun_waller,       &gun_flintlock,
    &gun_sniper,  &gun_bazooka, &gun_gatling,      &gun_blaster, &gun_flamethrower,
});

// The order in which chests offer them.
inline constexpr auto gunsOrder = std::to_array<const GunType*>({
    &gun_axe,       &gun_pistol,   &gun_shotgun, &gun_nailgun,      &gun_dagger,       &gun_uzi,
    &gun_medkit,    &gun_landmine, &gun_ooze,    &gun_bubbler,      &gun_assaultrifle, &gun_raygun,
    &gun_flintlock, &gun_sniper,   &gun_blaster, &gun_rustgun,      &gun_grenade,      &gun_stungrenade,
    &gun_waller,    &gun_bazooka,  &gun_gatling, &gun_flamethrower,
});

}  // namespace G
