// What sets one kind of projectile apart beyond its row: the callbacks that the rows name.
#include "actors/enemy.h"
#include "actors/fake_movement.h"
#include "actors/pickup.h"
#include "actors/proj.h"
#include "definitions/upcalls.h"
#include "shell/scenery/ground_prop.h"
#include "toolkit/depth.h"
#include "toolkit/g.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"
#include "toolkit/sounds.h"

namespace {

// In seconds, handed to the stain's fade.
constexpr float kStainLife = 3;
// These two are added to a stain's depth bias with opposite signs, so puddles and blood sort on
// one side of the drops' splats, whatever the order in which they land.
constexpr float kUnderOtherStains = 0.5f;
constexpr float kOverOtherStains = -0.5f;

// Added at each explosion of the ray up to the limit below, so a ray that starts with no bend gets
// 0.1, then 0.2, and stays there.
constexpr float kRayBendStep = 0.1f;
constexpr float kGreatestRayBend = 0.2f;

// A blob bursts into one drop for each of these that its charge has reached.
constexpr std::array kChargesPerDrop{0.2f, 0.5f, 0.8f};
// The charge must exceed this. At exactly 0.5 a blob still throws two drops but leaves no puddle.
constexpr float kChargeForPuddle = 0.5f;
constexpr float kSmallestPuddle = 0.3f;
constexpr float kDropFan = Radians(20);
constexpr float kDropGravity = 15;

// The share of sideways and upward speed that a gib keeps: falling at (2, -5), it leaves at (1.6,
// 4.5).
constexpr Vec2 kGibBounce{0.8f, 0.9f};
constexpr float kFlashStun = 6;

constexpr float kMineReach = 1.35f;
constexpr float kMineCheckInterval = 0.2f;
constexpr float kMineFuse = 1.1f;

// The bias is added to the one that the prop was created with, so the prop's own sorting still
// counts.
void Stain(Vec3 position, const std::string& sprites, float scale, float depthBias) {
  GroundProp& stain = GroundProp::Create(position, sprites, scale);
  stain.Fade(kStainLife);
  stain.depth->bias += depthBias;
}

// The path starts and ends at the same point, so the drop's motion comes from the free fall set
// here. It shares the blob's damage record, and its ground line varies by up to one unit so that
// the drops don't all land in a row.
void ThrowDrop(const Proj& blob) {
  const Vec3 at = blob.Object().position;
  Proj& drop = Proj::Create(at, at, G::proj_oozeBolt, blob.dmg);
  const float angle = G::RandomRange(-kDropFan, kDropFan);
  drop.addvel = Vec2(G::Direction(angle, G::RandomRange(6, 10)));
  drop.addacc = {0, -kDropGravity};
  drop.groundy = blob.groundy + G::RandomRange(-1, 1);
}

// MeetGround sets the mark only after the callback, so the first touch plays grenade1 and later
// ones grenade2.
void Clink(const Proj& grenade) { PlaySound(grenade.hitground ? &JxAudio::grenade2 : &JxAudio::grenade1); }

// On the line that it has just fallen through, by as much as a frame's fall, more at a low frame rate.
void LayDown(Proj& proj) {
  const float sunk = proj.groundy - proj.Object().position.y;
  // The fall's offset and this frame's position are raised along with the object, so that all
  // three agree. With the line at -2 and the object at -2.15, each offset rises by 0.15.
  proj.addpos.y += sunk;
  proj.newpos.y += sunk;
  proj.Object().position.y = proj.groundy;
  // With no fall left, MeetGround's bounce test, which wants a downward speed, also finds nothing
  // to do.
  proj.addvel = proj.addacc = {};
  proj.addang = proj.spin = proj.dspin = 0;
  proj.setz = false;
  proj.Object().angle = 0;
  proj.Object().Add<FakeMovement>();
  PlaySound(&JxAudio::landmine1);
}

// A landmine's state, in the projectile's spare fields.
struct Mine {
  // The members are references into the projectile, so even a const Mine writes its state through
  // to the fields, where it lasts from frame to frame.
  explicit Mine(Proj& proj) : nextCheck(proj.float1), blastTime(proj.float2), triggered(proj.bool1) {}

  float& nextCheck;
  float& blastTime;
  bool& triggered;
};

// Measured in the plane, without depth. An enemy exactly at the reach counts.
bool AnyEnemyNear(const Proj& mine) {
  for (const Enemy& enemy : Enemy::all) {
    if (mine.Dist2D(enemy) <= kMineReach) return true;
  }
  return false;
}

}  // namespace

namespace G {

void proj_rayGun_exploded(Proj& proj, ProjType& type) {
  type.bend1 = std::min(type.bend1 + kRayBendStep, kGreatestRayBend);
  // The sign flips each time, so successive stretches curve to alternate sides. CalcBend comes
  // last, once both values are in place.
  type.bend0 = -type.bend0;
  proj.CalcBend();
}

void proj_rustGunBaby_exploded(Proj& /*proj*/, ProjType& /*type*/) { PlaySound(&JxAudio::smallBoom1); }

void proj_oozeBolt_exploded(Proj& proj, ProjType& /*type*/) {
  // A bolt that has struck something leaves no splat.
  if (proj.lastCollide) return;
  PlaySound(&JxAudio::watersplats);
  Stain(proj.Object().position, "things1/slimepiece[1:4]", 1, kOverOtherStains);
}

void proj_ooze_exploded(Proj& proj, ProjType& /*type*/) {
  PlaySound(&JxAudio::watersplats);
  for (const float needed : kChargesPerDrop) {
    if (proj.chargeT >= needed) ThrowDrop(proj);
  }
  if (proj.chargeT <= kChargeForPuddle) return;

  PlaySound(&JxAudio::poisons);
  Vec3 at = proj.Object().position;
  // After a hit, the puddle takes the height of the thing's own position instead of the point
  // where the blob burst.
  if (proj.lastCollide) at.y = proj.lastCollide->Object().position.y;
  // A charge of 0.75 is halfway from 0.5 to 1, which gives a scale of 0.65. A full charge gives 1.
  const float size = Lerp(kSmallestPuddle, 1, CalcT(proj.chargeT, kChargeForPuddle, 1, true));
  Stain(at, "things1/slime[1:3]", size, kUnderOtherStains);
}

void proj_blood_exploded(Proj& proj, ProjType& /*type*/) {
  Stain(proj.Object().position, "things1/bloodpiece[1:8]", 1, kUnderOtherStains);
}

void proj_gib_exploded(Proj& proj, ProjType& /*type*/) {
  // The absolute value sends the gib upwards whether or not a ground bounce has already turned its
  // speed.
  proj.addvel = Vec2(proj.addvel.x, std::abs(proj.addvel.y)) * kGibBounce;
  auto& fade = proj.spriteObj->Add<JxSpriteFade>();
  fade.dur = RandomRange(1.1f, 1.9f);
  fade.easing = Easing::CubicIn;
  // The same duration as the fade, so the object goes just when its picture has vanished.
  proj.Object().Add<JxDestroy>().duration = fade.dur;
}

void proj_witchHead_exploded(Proj& /*proj*/, ProjType& /*type*/) { PlaySound(&JxAudio::smallBoom2); }

// Distance plays no part: every valid enemy is stunned.
void proj_stungrenade_exploded(Proj& /*proj*/, ProjType& /*type*/) {
  for (Enemy& enemy : Enemy::all) {
    if (enemy.IsValidTarget()) enemy.Stun(kFlashStun);
  }
}

void proj_stungrenade_hitground(Proj& proj, ProjType& /*type*/) { Clink(proj); }

void proj_grenade_exploded(Proj& /*proj*/, ProjType& /*type*/) { PlaySound(&JxAudio::bigbooms); }

void proj_grenade_hitground(Proj& proj, ProjType& /*type*/) { Clink(proj); }

void proj_landmine_exploded(Proj& /*proj*/, ProjType& /*type*/) { PlaySound(&JxAudio::booms); }

void proj_landmine_hitground(Proj& proj, ProjType& /*type*/) {
  if (!proj.hitground) LayDown(proj);
}

// Runs through three states: falling, watching once it lies on the ground, and triggered. A
// triggered mine looks at the clock alone, so an enemy that walks away again does not disarm it.
void proj_landmine_update(Proj& proj, ProjType& /*type*/) {
  const Mine mine(proj);
  if (mine.triggered) {
    if (mine.blastTime >= Time::Now()) return;
    proj.Explode(proj.Object().position);
    proj.die = true;
    return;
  }
  if (!proj.hitground || mine.nextCheck >= Time::Now()) return;
  // Spaces out the search through the enemies. One that steps into reach may go unnoticed for
  // about 0.2 seconds.
  mine.nextCheck = Time::Now() + kMineCheckInterval;
  if (!AnyEnemyNear(proj)) return;

  mine.triggered = true;
  // Triggered at 10 seconds, it blows up on the first frame after 11.1.
  mine.blastTime = Time::Now() + kMineFuse;
  PlaySound(&JxAudio::landminebeep1);
  auto& pulse = proj.Object().Add<JxPulse>();
  pulse.amp = 0.35f;
  pulse.speed = 20;
}

void proj_medkit_hitground(Proj& proj, ProjType& /*type*/) {
  if (proj.hitground) return;
  PlaySound(&JxAudio::medkit);
  LayDown(proj);
  proj.Object().Add<Pickup>().type = &Pickup::type_medkit;
  // Given the component and not its object, which has to live on to carry the pickup. The
  // component must outlast this call, since MeetGround still sets its mark afterwards.
  SafeDestroy(proj);
}

}  // namespace G
