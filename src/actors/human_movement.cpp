// Runs a human to a point, and keeps its legs in time with its speed.
#include <limits>

#include "actors/human.h"
#include "actors/truck.h"
#include "definitions/perks.h"
#include "toolkit/numbers.h"

namespace {

// A runner lines up with the height of its goal first.
constexpr float kVerticalUrgency = 2.5f;
// Counted in frames of travel at top speed: at speed 4 and 0.02 s a frame, a runner has arrived
// within 4 * 0.02 * 1.5 = 0.12. A bound below one frame's step could be jumped over again and
// again.
constexpr float kArrivalFrames = 1.5f;

constexpr float kLeastHeadway = 0.05f;
constexpr float kPatience = 1;

constexpr float kSpeedToTurn = 0.01f;
constexpr float kSpeedToRun = 0.1f;
constexpr float kFastestStride = 6.3f;
constexpr float kSpeedOfFastestStride = 8;

}  // namespace

void Human::RunTo(Vec2 dest) { RunTo(Vec2(Object().position), dest); }

void Human::RunTo(Vec2 from, Vec2 dest) {
  MoveTo({from, Object().position.z});
  runDest = dest;
  runningToDest = true;
  // With the largest float as the best distance so far, the first IsStuck call counts as headway
  // and zeroes timeWithoutHeadway_, so a new run does not inherit the last one's wait.
  closestToDest_ = std::numeric_limits<float>::max();
}

void Human::StopRunning() {
  controlledVelocity = {};
  runningToDest = false;
}

void Human::RecalcRunSpeed() { runSpeedBoost2 = isplayer ? G::perk_runspeed.CalcLambda() : 0; }

void Human::Steer() {
  const Vec2 gap = runDest - Vec2(Object().position);
  // A gap of (5, 2) becomes (2, 5), a mostly vertical course. Arrival is judged on this stretched
  // vector too, so a miss in height weighs more than one sideways.
  const Vec2 heading(gap.x / kVerticalUrgency, gap.y * kVerticalUrgency);
  controlledVelocity = Normalized(heading) * TopSpeed();
  if (std::abs(rigid->velocity.x) > kSpeedToTurn && !fixedOnVehicle) face = G::Sign(rigid->velocity.x);

  const bool arrived = glm::length(heading) < TopSpeed() * Time::Delta() * kArrivalFrames;
  if (arrived || IsStuck(glm::length(gap))) StopRunning();
}

// The goal may lie beyond the town's edge or inside something solid.
bool Human::IsStuck(float distance) {
  // The best distance drops only after a gain of more than 0.05, so slow progress adds up: from
  // 2.00, 1.97 is no headway yet but 1.94 is.
  if (distance < closestToDest_ - kLeastHeadway) {
    closestToDest_ = distance;
    timeWithoutHeadway_ = 0;
  } else {
    timeWithoutHeadway_ += Time::Delta();
  }
  return timeWithoutHeadway_ >= kPatience;
}

void Human::AnimateLegs() {
  // Pace is measured against the truck bed, so a rider standing still on a moving truck does not
  // run.
  const Vec2 floorVelocity = mountedOnTruck && Truck::instance ? Truck::instance->rigid->velocity : Vec2();
  const float pace = glm::length(rigid->velocity - floorVelocity);
  const bool carried = fixedOnVehicle || (mountedOnTruck && !isplayer);
  running = pace > kSpeedToRun && !carried;
  if (!running) {
    if (!IsIdleAnim()) SetAnim(trackIndex_idleWalk, idleAnimName, true);
    runtrack = nullptr;
    return;
  }
  // The run starts only out of the idle animation; setting it every frame would restart it.
  if (IsIdleAnim()) runtrack = SetAnim(trackIndex_idleWalk, runAnimName, true);
  // At pace 4 the blend is 4 / 8 = 0.5, which gives a time scale of 1 + 0.5 * 5.3 = 3.65.
  if (runtrack) runtrack->timeScale = ClampedLerp(1.0f, kFastestStride, pace / kSpeedOfFastestStride);
}
