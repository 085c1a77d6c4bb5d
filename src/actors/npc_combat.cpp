// How an ally fights, and keeps up with the player.
#include "actors/npc.h"
#include "definitions/guns.h"
#include "toolkit/random_draws.h"

namespace {

// Along x, from the player.
constexpr float kTooFar = 9;
constexpr float kCaughtUp = 2;
constexpr float kFiringLineSpread = 4;

constexpr float kMeleeStandOff = 2.3f;
constexpr float kMeleeReach = 3;

// Moves a timer that has run out on by a random time, and tells whether it did.
bool Due(float& timer, float least, float most) {
  if (timer >= Time::Now()) return false;
  timer = Time::Now() + G::RandomRange(least, most);
  return true;
}

}  // namespace

void NPC::NewMeleeSpot(float side) {
  if (target && target->IsAlive() && gunType && gunType->melee) RunTo(target->SpotOnSide(side * kMeleeStandOff));
}

void NPC::NewRangeSpot() {
  if (!target) return;
  float x = runDest.x;
  if (!runningToDest) {
    x = player ? player->Object().position.x + G::RandomRange(-kFiringLineSpread, kFiringLineSpread) : 0;
  }
  RunTo({x, target->Object().position.y});
}

int NPC::Fight(int facing) {
  if (catchingUpToPlayer) return CatchUp();
  if (std::abs(player->Object().position.x - Object().position.x) > kTooFar) {
    catchingUpToPlayer = true;
    target = nullptr;
    nextCatchUpPosition = 0;
  } else if (!target || !target->IsAlive()) {
    NewTarget();
    nextSpot = 0;
    nextReactToTarget = Time::Now() + G::RandomRange(1, 2);
  } else if (nextReactToTarget < Time::Now()) {
    return Engage();
  }
  return facing;
}

int NPC::CatchUp() {
  const float playerX = player->Object().position.x;
  if (Due(nextCatchUpPosition, 1, 2)) RunTo({playerX, std::min(G::RandomRange(-2, 2), boundy1)});
  if (std::abs(playerX - Object().position.x) < kCaughtUp) catchingUpToPlayer = false;
  return SideOf(*player);
}

int NPC::Engage() {
  if (Due(nextSpot, 1, 8)) NewMeleeSpot(G::RandomSign());

  // A weapon that is only held for show has no slot to fire from.
  if (gunType && gs) {
    // Or a shot would leave the way that the ally is running.
    if (!fixedOnVehicle) face = SideOf(*target);
    if (gunType->melee) {
      StrikeInReach();
    } else {
      FireBursts();
    }
  }
  return SideOf(*target);
}

void NPC::FireBursts() {
  if (Due(nextAdjustSpot, 0.25f, 0.5f)) NewRangeSpot();
  if (Due(nextAttackBarrage, 1.25f + gunType->nextBarrageTime, 2.5f + gunType->nextBarrageTime)) {
    barrageTime = G::RandomRange(0.25f, 0.8f) * gunType->barrageDurMod;
  }
  if (barrageTime > 0 && nextAttack < Time::Now()) {
    Shoot(*gunType, MuzzlePos(0), 1);
    nextAttack = Time::Now() + gunType->nextDelay0;
  }
  barrageTime -= Time::Delta();
}

void NPC::StrikeInReach() {
  if (Dist2D(*target) >= kMeleeReach || nextAttack >= Time::Now()) return;
  Shoot(*gunType, MuzzlePos(0), 1);
  nextAttack = Time::Now() + 2 * gunType->nextDelay0;
}
