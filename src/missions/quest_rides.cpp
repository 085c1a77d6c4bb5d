// Missions on the truck and on the scooter, which are won by distance.
#include <fmt/core.h>

#include <limits>

#include "actors/scooter.h"
#include "actors/truck.h"
#include "definitions/quests.h"
#include "engine/platform/system.h"
#include "missions/quest.h"
#include "missions/staging.h"
#include "shell/scenery/background.h"
#include "toolkit/g.h"
#include "toolkit/sounds.h"

namespace {

// The values of Truck::side.
constexpr int kDriving = -1;
constexpr int kStanding = 0;
constexpr int kBroken = 1;

constexpr float kDrivingSpeed = 4;
constexpr float kLimpingSpeed = 0.2f;
// Both truck delays count from BeginTruckRide, so the engine sounds at 2 s and the truck pulls
// away 1.7 s later.
constexpr float kTimeToIgnition = 2;
constexpr float kTimeToPullAway = 3.7f;
constexpr float kTimeToFirstBreakdown = 10;
constexpr float kShortestSpell = 12;  // of driving, or of standing broken
constexpr float kLongestSpell = 17;
constexpr Vec3 kBlastPosition{1.8f, 1.3f, G::peffDepth};  // on the truck

// Takes the place of the mission type's own distance when Hurried() holds. At a scale of 1 it
// starts the display at 20 * 0.05 = 1.0 km.
constexpr float kHurriedDistance = 20;
constexpr float kKilometresPerUnit = 0.05f;

void HoldCameraOnRoad(Game& game) {
  Staging::FreeCamera(game);
  Staging::FocusCameraAt(game, {});
}

}  // namespace

void Quest::BeginTruckRide() {
  HoldCameraOnRoad(*game);
  spawning = false;
  if (!truck) return;
  truck->side = kStanding;
  // UpdateTruck changes the side as soon as the clock passes this time. Infinity holds that off
  // until TruckStart2 sets a real one; the initial 0 would break the truck down before it had
  // started.
  nextTruckChangeSide = std::numeric_limits<float>::infinity();
  CallAfter("TruckStart", kTimeToIgnition);
  CallAfter("TruckStart2", kTimeToPullAway);
}

void Quest::TruckStart() {
  PlaySound(&JxAudio::truckstart);
  // ChangeTruckSide also calls this when a broken truck recovers, so a loop that is still held is
  // kept rather than doubled.
  if (!truckEngine) truckEngine = LoopSound(&JxAudio::truckengine, /*delay=*/1);
}

void Quest::TruckStart2() {
  if (!truck) return;
  truck->started = true;
  truck->cruise1 = kDrivingSpeed;
  truck->side = kDriving;
  nextTruckChangeSide = Time::Now() + kTimeToFirstBreakdown;
  // The mission may have been won during the delay, and then no more creatures should come.
  spawning = !won;
}

void Quest::UpdateTruck() {
  if (!truck) return;
  if (Time::Now() > nextTruckChangeSide && !IsOver()) ChangeTruckSide();
  Travel(*truck, 1, "km to next area");
}

// Flips the truck between driving and broken, and draws the length of the new spell, 12 to 17 s.
// The effects depend on the old side, so they come before the flip, while the speed is taken from
// the new side after it.
void Quest::ChangeTruckSide() {
  nextTruckChangeSide = Time::Now() + G::RandomRange(kShortestSpell, kLongestSpell);
  if (truck->side == kDriving) {
    PlaySound(&JxAudio::booms);
    CreateExplodePeff("peffs/TallExplosionFire", kBlastPosition.x, kBlastPosition.y, kBlastPosition.z, 1,
                      &truck->Object());
    StopSound(truckEngine);
  } else if (truck->side == kBroken) {
    TruckStart();
  }
  truck->side = truck->side == kBroken ? kDriving : kBroken;
  truck->cruise1 = truck->side == kBroken ? kLimpingSpeed : kDrivingSpeed;
}

void Quest::BeginScooterRide() {
  HoldCameraOnRoad(*game);
  spawning = false;
  if (scooter) scooter->StartEngine();
  CallAfter("ScooterBegin", kTimeToIgnition);
}

void Quest::ScooterBegin() { spawning = !won; }

void Quest::UpdateScooter() {
  if (scooter) Travel(*scooter, type->distMod, "km remaining");
}

// Scrolls the scenery by this frame's movement, but takes the distance left from the vehicle's own
// running total. Clamping at 0 lets the test for arrival be an exact comparison, and IsOver()
// keeps a finished mission from being won again.
void Quest::Travel(const Vehicle& vehicle, float shownScale, std::string_view unit) {
  Background::offsetAllX -= vehicle.cruise * Time::Delta();
  distanceToDest = std::max((Hurried() ? kHurriedDistance : type->dist) - vehicle.cruise_dist, 0.0f);
  if (distanceToDest == 0 && !IsOver()) Win();
  if (won) return;

  // The scale alters only the figure shown, not the length of the ride: 50 units left read 2.5 at
  // a scale of 1 and 5.0 at a scale of 2.
  const std::string shown = fmt::format("{:.1f}{}", distanceToDest * kKilometresPerUnit * shownScale, unit);
  ShowProgress(G::ReplaceAll(shown, ".", System::DecimalSeparator()));
}
