// A blade strikes whatever lies between its grip and its tip.
#include "actors/enemy.h"
#include "actors/human.h"
#include "actors/proj.h"
#include "definitions/guns.h"
#include "engine/physics/queries.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kSpeedLeftBySwing = 0.02f;

}  // namespace

// Between two frames a blade may pass clean through a target, all the more at a low frame rate. So each check also
// sweeps the way that the tip has come since the one before. As an enemy's swing does, it casts the lines together.
void Human::checkMeleeAll() {
  const Blade now = BladeNow();
  const std::array<Physics::Line, 3> lines{
      {{now.grip, now.tip}, {bladeBefore_.tip, now.tip}, {bladeBefore_.grip, bladeBefore_.tip}}};
  for (const std::vector<CastHit>& hits : Physics::LineCasts(lines)) {
    for (const CastHit& hit : hits) {
      Strike(hit.collider->Object().Get<Enemy>(), hit.point);
      Strike(hit.collider->Object().Get<Proj>(), hit.point);
    }
  }
  bladeBefore_ = now;
}

void Human::checkMelee() {
  DebugDrawMuzzleLine();
  for (const CastHit& hit : BladeHits()) Strike(hit.collider->Object().Get<Proj>(), hit.point);
}

void Human::ev_meleeSwing() {
  if (gunType == &G::gun_dagger) {
    PlaySound(&JxAudio::daggers);
  } else {
    PlaySound(&JxAudio::bigswing1);
  }
}

void Human::ev_meleeBegin() {
  // The swing may outlast a swap, and a gun must not strike with its barrel.
  if (!IsAlive() || !gunType || !gunType->melee) return;
  burstSpeed = kSpeedLeftBySwing;
  latestMelee.Clear();
  checkingMeleeCollision = true;
  bladeBefore_ = BladeNow();
}

Human::Blade Human::BladeNow() const { return {Vec2(marker_trigger->WorldPosition()), Vec2(MuzzlePos(0))}; }

std::vector<CastHit> Human::BladeHits() const {
  const Blade now = BladeNow();
  return Physics::LineCast(now.grip, now.tip);
}

// The height at which the blade met the body picks the part that it hurts, as a bullet's does.
void Human::Strike(Comp* victim, Vec2 where) {
  if (!victim || !victim->IsValidTarget() || !latestMelee.Strikes(victim)) return;
  Damage damage = GunDamage();
  damage.pos = where;
  damage.y = where.y;
  victim->ApplyDamage(damage, true);
}
