// Everything that is shot, thrown or spilled.
#pragma once

#include <functional>
#include <string>

#include "definitions/flags.h"
#include "toolkit/easing.h"

class Enemy;
class Proj;

namespace G {

enum class ProjFlags {
  None = 0,
  Continuous = 1 << 0,
  ForceRay = 1 << 1,
  ExplodeOnCollide = 1 << 3,
  ExplodeAfterChain = 1 << 4,
  ExplodeOnFinalBounce = 1 << 5,
  DieAfterCollide = 1 << 6,
  DieAfterChain = 1 << 7,
  DieAfterFinalBounce = 1 << 8,
  NoBounds = 1 << 9,
  Chains = 1 << 10,
  ChainsUnique = 1 << 11,
  CollidesEnemies = 1 << 12,
  CollidesHumans = 1 << 13,
  CollidableByHumanProj = 1 << 14,
  Split = 1 << 15,
  SeekTarget = 1 << 16,
  BounceQuad = 1 << 20,
  BounceEllipse = 1 << 21,
  BounceRandom = 1 << 22,
  BounceGround = 1 << 23,
  DepthFront = 1 << 25,
  HitsGround = 1 << 27,
  CollidesDownwards = 1 << 28,
  FacesDir = 1 << 29,
  OneTarget = 1 << 30,
};

template <>
inline constexpr bool kIsFlagSet<ProjFlags> = true;

// Chooses which enemies a projectile may seek or hit.
using condition_enemy = std::function<bool(Enemy&)>;

// Every shot works on its own copy. Unless noted, two fields ending in 0 and 1 are the ends of a random range.
struct ProjType {
  using callback = void (*)(Proj& proj, ProjType& type);

  int index = 0;
  std::string spriteName;
  std::string prefabName;
  std::string explodePrefab;
  ProjFlags flags = ProjFlags::None;
  Easing::Func easing = Easing::QuadraticIn;
  float circRad = -1;  // of the hit circle, where there is no picture to take it from
  float speed0 = 0;
  float speed1 = 0;
  float spread = 0;  // how far the destination may stray
  float travelDist0 = 10;
  float travelDist1 = 10;
  float scale0 = 1;  // at the start of the path
  float scale1 = 1;  // at its end
  float grav = 0;
  int maxbounces = -1;       // negative for no limit
  float bounceDamp = 0.75f;  // share of the vertical speed that survives the ground
  float explodeTime0 = -1;   // there is a fuse only when both are above 0
  float explodeTime1 = -1;
  float spin0 = 0;
  float spin1 = 0;
  float faceAng0 = 0;
  float faceAng1 = 0;
  float faceAngAdd = 0;
  float bend0 = 0;
  float bend1 = 0;
  float dirAng0 = 0;
  float dirAng1 = 0;
  float dirAngMod = 0;  // a further random angle, up to this size
  float fixedDirAng = 0;
  int nsplits = 0;
  float splitang1 = 0;  // half the width of the pieces' fan
  float splitang1Add = 0;
  const ProjType* splitProjType = nullptr;
  float pushBack = 0;
  bool splitRandomDir = false;
  int maxchains = -1;  // negative for no limit
  callback exploded = nullptr;
  callback hitground = nullptr;
  callback update = nullptr;
  float radiusDamageR = -1;  // 0 or less for no blast
  float radiusDamageMod = 1;

  float TravelDist() const;
  ProjType ShallowCopy() const { return *this; }
};

extern const ProjType proj_bulletMedBlue;
extern const ProjType proj_gatling;
extern const ProjType proj_nailgun;
extern const ProjType proj_pistol;
extern const ProjType proj_snub;
extern const ProjType proj_uzi;
extern const ProjType proj_shotgunPellet;
extern const ProjType proj_bazooka;
extern const ProjType proj_sniper;
extern const ProjType proj_flintlock;
extern const ProjType proj_rayGun;
extern const ProjType proj_rustGunBaby;
extern const ProjType proj_rustGun;
extern const ProjType proj_blaster;
extern const ProjType proj_oozeBolt;
extern const ProjType proj_ooze;
extern const ProjType proj_blood;
extern const ProjType proj_gib;
extern const ProjType proj_witchHead;
extern const ProjType proj_stungrenade;
extern const ProjType proj_grenade;
extern const ProjType proj_landmine;
extern const ProjType proj_medkit;

}  // namespace G
