// Weapon pictures, and the points on them where hands and muzzles go.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace G {

// Points are in the picture's own units, y up.
struct GunData {
  std::string name;
  std::string sprite;  // under "guns/", or "ui/" for the coin and the star
  Vec3 hand1{};        // the supporting hand; zero for none
  Vec3 trigger{};      // sits on the holding hand
  Vec3 muzzle{};
  Vec3 muzzle2{};
  Vec3 muzzle3{};
  Vec3 muzzle4{};
};

extern const GunData gd_assaultrifle;
extern const GunData gd_oozegun;
extern const GunData gd_uzi;
extern const GunData gd_raygun;
extern const GunData gd_rustgun;
extern const GunData gd_shotgun;
extern const GunData gd_dagger;
extern const GunData gd_axe;
extern const GunData gd_nailgun;
extern const GunData gd_grenade;
extern const GunData gd_stungrenade;
extern const GunData gd_landmine;
extern const GunData gd_medkit;
extern const GunData gd_coin;
extern const GunData gd_star;
extern const GunData gd_pistol;
extern const GunData gd_bubbles;
extern const GunData gd_wallgun;
extern const GunData gd_flintlock;
extern const GunData gd_snub;
extern const GunData gd_sniper;
extern const GunData gd_bazooka;
extern const GunData gd_gatling;
extern const GunData gd_blaster;
extern const GunData gd_flamethrower;
extern const GunData gd_box;

inline constexpr auto gunDatas = std::to_array<const GunData*>({
    &gd_assaultrifle, &gd_oozegun, &gd_uzi,     &gd_raygun,       &gd_rustgun,   &gd_shotgun, &gd_dagger,
    &gd_axe,          &gd_nailgun, &gd_grenade, &gd_stungrenade,  &gd_landmine,  &gd_medkit,  &gd_coin,
    &gd_star,         &gd_pistol,  &gd_bubbles, &gd_wallgun,      &gd_flintlock, &gd_snub,    &gd_sniper,
    &gd_bazooka,      &gd_gatling, &gd_blaster, &gd_flamethrower, &gd_box,
});

}  // namespace G
