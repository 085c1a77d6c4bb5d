// Every projectile.
#include "definitions/projectiles.h"
#include "definitions/upcalls.h"

namespace G {
namespace {

using enum ProjFlags;

// Bursts on the first enemy that it meets.
constexpr ProjFlags kBullet = CollidesEnemies | OneTarget | ExplodeOnCollide | DieAfterCollide;

// Bursts on an enemy or on the ground, whichever comes first.
constexpr ProjFlags kSlime =
    Continuous | CollidesEnemies | HitsGround | ExplodeOnCollide | DieAfterCollide | DepthFront;

}  // namespace

// clang-format off
const ProjType proj_bulletMedBlue{
    .prefabName = "peffs/BulletMedBlue", .explodePrefab = "peffs/BulletExplosionBlue",
    .flags = kBullet | Continuous,
    .speed0 = 20, .speed1 = 20, .dirAngMod = 20,
};

// Speed varies between 30 and 50 from shot to shot, while the aim strays by no more than 3.
const ProjType proj_gatling{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionBlue",
    .flags = kBullet | Continuous,
    .speed0 = 30, .speed1 = 50, .dirAngMod = 3,
};

// Equal speeds leave nothing to chance; only the direction varies, by up to 7.
const ProjType proj_nailgun{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet | Continuous,
    .speed0 = 40, .speed1 = 40, .dirAngMod = 7,
};

// One of the two rows with ForceRay, the other being the snub.
const ProjType proj_pistol{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet | Continuous | ForceRay,
    .speed0 = 100, .speed1 = 100, .dirAngMod = 4,
};

// Without dirAngMod the further random angle stays 0, unlike the pistol's 4.
const ProjType proj_snub{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet | Continuous | ForceRay,
    .speed0 = 70, .speed1 = 70,
};

// Strays as much as the nailgun, but at a speed drawn between 70 and 100.
const ProjType proj_uzi{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet | Continuous,
    .speed0 = 70, .speed1 = 100, .dirAngMod = 7,
};

// The wide angle of 45 and the speeds from 40 to 60 scatter the pellets of one blast both sideways
// and in depth. Linear replaces the default QuadraticIn.
const ProjType proj_shotgunPellet{
    .prefabName = "peffs/ShotgunPellet", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet,
    .easing = Easing::Linear, .speed0 = 40, .speed1 = 60, .dirAngMod = 45, .pushBack = 8,
};

// radiusDamageR keeps its default of -1, so for all its large explosion the row asks for no blast
// around the hit.
const ProjType proj_bazooka{
    .prefabName = "peffs/Bazooka", .explodePrefab = "peffs/NukeExplosionFire",
    .flags = kBullet,
    .speed0 = 12, .speed1 = 12, .pushBack = 8,
};

// Leaves out the rest of kBullet: without OneTarget and DieAfterCollide a hit does not end the
// shot, so it can go on to further enemies.
const ProjType proj_sniper{
    .prefabName = "peffs/BulletMedOrange", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = CollidesEnemies,
    .easing = Easing::Linear, .speed0 = 40, .speed1 = 40, .pushBack = 8,
};

// Looks like a shotgun pellet, but flies at a fixed 30 with no random angle.
const ProjType proj_flintlock{
    .prefabName = "peffs/ShotgunPellet", .explodePrefab = "peffs/BulletExplosionOrange",
    .flags = kBullet,
    .easing = Easing::Linear, .speed0 = 30, .speed1 = 30, .pushBack = 8,
};

// Has no DieAfterCollide, as the shot must outlive a hit to chain onwards, at most 3 times. Its
// scale goes from the default 1 down to 0.01, so it dwindles along a path of 20.
const ProjType proj_rayGun{
    .prefabName = "peffs/RayGunBullet", .explodePrefab = "peffs/RustGunExplosion",
    .flags = ExplodeOnCollide | Chains | CollidesEnemies | DepthFront | OneTarget,
    .easing = Easing::CubicOut, .speed0 = 7, .speed1 = 7, .travelDist0 = 20, .travelDist1 = 20, .scale1 = 0.01f,
    .maxchains = 3,
    .exploded = proj_rayGun_exploded,
};

// The pieces of the rust gun's shot. They lack Split themselves, so the splitting ends after one
// generation. Random speeds and distances of 8 to 12 keep the pieces from moving in step.
const ProjType proj_rustGunBaby{
    .prefabName = "peffs/RustGunBulletBaby", .explodePrefab = "peffs/RustGunExplosion",
    .flags = kBullet | DepthFront,
    .easing = Easing::QuarticOut, .speed0 = 7, .speed1 = 12, .travelDist0 = 8, .travelDist1 = 12,
};

// Breaks into 8 pieces. splitang1 is half the fan, so 30 spreads them over 60. Only the address of
// the piece's row is kept, and each piece follows that row's own flags and speeds.
const ProjType proj_rustGun{
    .prefabName = "peffs/RustGunBullet", .explodePrefab = "peffs/RustGunExplosion",
    .flags = kBullet | Split,
    .easing = Easing::QuarticIn, .speed0 = 10, .speed1 = 10, .nsplits = 8, .splitang1 = 30, .splitang1Add = 180,
    .splitProjType = &proj_rustGunBaby,
};

// Matches the bazooka in everything but its prefab, so a change to the balance of one may be
// wanted in the other.
const ProjType proj_blaster{
    .prefabName = "peffs/BlasterPink2", .explodePrefab = "peffs/NukeExplosionFire",
    .flags = kBullet,
    .speed0 = 12, .speed1 = 12, .pushBack = 8,
};

// Uses QuadraticIn by default, where the ooze below is Linear. The row gives no speed, so both
// ends stay 0. FacesDir turns the drop along its path, and faceAngAdd adds 90 to that.
const ProjType proj_oozeBolt{
    .spriteName = "things1/slimedrop[1:3]", .explodePrefab = "peffs/OozeBoltExplosion",
    .flags = kSlime | CollidesDownwards | FacesDir,
    .travelDist0 = 4, .travelDist1 = 4, .faceAngAdd = 90,
    .exploded = proj_oozeBolt_exploded,
};

// Has neither FacesDir nor CollidesDownwards, unlike the bolt above.
const ProjType proj_ooze{
    .spriteName = "things1/slimeball", .explodePrefab = "peffs/OozeBoltExplosion",
    .flags = kSlime,
    .easing = Easing::Linear, .travelDist0 = 4, .travelDist1 = 4,
    .exploded = proj_ooze_exploded,
};

// The flags of kSlime without CollidesEnemies, so blood passes through enemies and bursts on the
// ground. There is no explodePrefab; what a landing leaves is up to the callback.
const ProjType proj_blood{
    .spriteName = "things1/blood[1:8]",
    .flags = Continuous | ExplodeOnCollide | DieAfterCollide | DepthFront | HitsGround | FacesDir,
    .easing = Easing::Linear, .travelDist0 = 0, .travelDist1 = 0,
    .exploded = proj_blood_exploded,
};

// Without DieAfterCollide, landing runs the callback but does not by itself end the piece, unlike
// blood.
const ProjType proj_gib{
    .spriteName = "things1/gib[1:9]",
    .flags = Continuous | ExplodeOnCollide | DepthFront | HitsGround | CollidesDownwards,
    .easing = Easing::Linear, .travelDist0 = 0, .travelDist1 = 0,
    .exploded = proj_gib_exploded,
};

// The one row that hits humans, and the one that their projectiles can hit. It spins one way, at a
// rate between -150 and -160.
const ProjType proj_witchHead{
    .prefabName = "prefabs/creatures/creatures/witchhead", .explodePrefab = "peffs/WitchHeadExplosion",
    .flags = Continuous | ExplodeOnCollide | DieAfterCollide | CollidesHumans | CollidableByHumanProj,
    .easing = Easing::Linear, .circRad = 1.1f, .speed0 = 3, .speed1 = 3, .spin0 = -150, .spin1 = -160, .pushBack = 8,
    .exploded = proj_witchHead_exploded,
};

// Collides with no one and bounces without limit until its fuse runs out. Both ends of the fuse
// are 1.2, so the time is fixed. With a bounceDamp of 0.8, a vertical speed of 10 drops to 8 and
// then 6.4. No radius is set, so its effect comes from the callbacks.
const ProjType proj_stungrenade{
    .spriteName = "guns/flashgrenade", .explodePrefab = "peffs/FlashBangExplosion",
    .flags = Continuous | BounceGround,
    .easing = Easing::Linear, .circRad = 1.1f, .speed0 = 3, .speed1 = 3, .scale0 = 0.45f, .scale1 = 0.45f,
    .bounceDamp = 0.8f, .explodeTime0 = 1.2f, .explodeTime1 = 1.2f, .spin0 = -170, .spin1 = -200,
    .exploded = proj_stungrenade_exploded, .hitground = proj_stungrenade_hitground,
};

// The same throw as the stun grenade with a longer fuse of 1.5, and a blast radius of 3.
const ProjType proj_grenade{
    .spriteName = "guns/grenade", .explodePrefab = "peffs/GrenadeExplosion",
    .flags = Continuous | BounceGround,
    .easing = Easing::Linear, .circRad = 1.1f, .speed0 = 3, .speed1 = 3, .scale0 = 0.4f, .scale1 = 0.4f,
    .bounceDamp = 0.8f, .explodeTime0 = 1.5f, .explodeTime1 = 1.5f, .spin0 = -170, .spin1 = -200,
    .exploded = proj_grenade_exploded, .hitground = proj_grenade_hitground, .radiusDamageR = 3,
};

// Neither a fuse nor ExplodeOnCollide sets it off, as both explode times stay at -1; that leaves
// the callbacks, update among them. It rests where it lands, since it has HitsGround in place of
// BounceGround.
const ProjType proj_landmine{
    .spriteName = "guns/landmine", .explodePrefab = "peffs/GrenadeExplosion",
    .flags = Continuous | HitsGround,
    .easing = Easing::Linear, .speed0 = 3, .speed1 = 3, .scale0 = 0.4f, .scale1 = 0.4f, .bounceDamp = 0.8f,
    .exploded = proj_landmine_exploded, .hitground = proj_landmine_hitground, .update = proj_landmine_update,
    .radiusDamageR = 5,
};

// Names no explosion and no exploded callback, so all that it does on landing is in hitground. Its
// spin may go either way, from -5 to 5.
const ProjType proj_medkit{
    .spriteName = "guns/medkit",
    .flags = Continuous | HitsGround,
    .easing = Easing::Linear, .circRad = 1.1f, .speed0 = 3, .speed1 = 3, .scale0 = 0.5f, .scale1 = 0.5f,
    .bounceDamp = 0.8f, .spin0 = -5, .spin1 = 5,
    .hitground = proj_medkit_hitground,
};
// clang-format on

}  // namespace G
