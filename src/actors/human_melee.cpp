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

void Human::checkMeleeAll() {
  for (const CastHit& hit : BladeHits()) {
    Strike(hit.collider->Object().Get<Enemy>(), hit.point);
    Strike(hit.collider->Object().Get<Proj>(), hit.point);
  }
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
}

std::vector<CastHit> Human::BladeHits() const {
  return Physics::LineCast(Vec2(marker_trigger->WorldPosition()), Vec2(MuzzlePos(0)));
}

void Human::Strike(Comp* victim, Vec2 where) {
  if (!victim || !victim->IsValidTarget() || !latestMelee.Strikes(victim)) return;
  Damage damage = GunDamage();
  damage.pos = where;
  victim->ApplyDamage(damage, true);
}
