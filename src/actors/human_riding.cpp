// Getting a human onto the truck's bed or the scooter's seats, and off again.
#include "actors/human.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "engine/render/sprite_renderer.h"
#include "toolkit/depth.h"
#include "toolkit/jx_interp.h"
#include "toolkit/random_draws.h"

namespace {

// The bed, from the truck's origin.
constexpr float kBedBack = -3.3f;
constexpr float kBedFront = -1.25f;
constexpr float kBedHeight = 2.35f;

// Two riders at one depth would have their pieces shuffled together, so the second is drawn this far back.
constexpr float kBehindOtherRider = 0.1f;

constexpr float kLongestHesitation = 0.25f;
constexpr float kHopTime = 0.5f;
constexpr float kHopArc = 0.6f;
constexpr float kSettleTime = 0.8f;

}  // namespace

void Human::MountOntoTruck() {
  fixedOnVehicle = false;
  mountedOnTruck = true;
  runningToDest = false;
  face = 1;  // up the road, whichever way the rider stood in town
  const Vec3 truck = Truck::instance->Object().position;
  const float place = isplayer ? G::RandomRange(kBedBack, kBedFront) : (kBedBack + kBedFront) / 2;
  MoveTo({truck.x + place, truck.y + kBedHeight, 0});
  if (!isplayer) depth->bias = kBehindOtherRider;
}

void Human::MountOntoScooter(Scooter& ride, bool asDriver) {
  vehicle = scooter = &ride;
  driver = asDriver;
  fixedOnVehicle = true;
  runningToDest = false;
  rigid->simulated = false;
  depth->SetEnabled(false);
  if (shadow) shadow->SetEnabled(false);
  Object().SetParent(&ride.Object());
  Object().position.z = Seat().z;
  if (vehicleSign != 0) face = vehicleSign;
  vehicleSign = 1;
  idleAnimName = driver ? "idle" : "idlesit";

  DoAnimThenIdle("jumpupdown");
  const float hesitation = G::RandomRange(0, kLongestHesitation);
  auto& hop = G::SingleComponent<JxInterp>(Object());
  hop.Set(Seat(), kHopTime, Easing::Linear, false, hesitation);
  hop.ProjectileY(kHopArc);
  CallAfter("LandedOnScooter", hesitation + kHopTime);
}

void Human::UnmountScooter() {
  if (scooter && Object().Parent() == &scooter->Object()) Object().SetParent(nullptr);
  scooter = nullptr;
  fixedOnVehicle = false;
  depth->SetEnabled(true);
  if (shadow) shadow->SetEnabled(true);
  if (rigid) rigid->simulated = true;
}

void Human::LandedOnScooter() {
  if (scooter) depth->SetEnabled(false);
}

void Human::LandedOnVehicle() { SetAnim(trackIndex_special, "jumpdown", false); }

void Human::ev_jumpedup() {
  if (!vehicle) return;
  G::SingleComponent<JxInterp>(Object()).Set(Seat(), kSettleTime, Easing::CubicOut);
  CallAfter("LandedOnVehicle", kSettleTime);
}

Vec3 Human::Seat() const { return driver ? Scooter::driverPos : Scooter::passengerPos + Vec3(0, 0, kBehindOtherRider); }
