// Cruising, and what shows it.
#include "actors/vehicle.h"

#include "engine/particles/particle_system.h"
#include "shell/game.h"

namespace {

// Easing only creeps towards zero, so standing still needs a threshold above it.
constexpr float kSlowestCruise = 0.1f;

// Half the height of the view.
constexpr float kStandingView = 5;
constexpr float kCruisingView = 8;

}  // namespace

void Vehicle::OnCreate() {
  Comp::OnCreate();
  rigid = &Object().Require<RigidBody>();
  peff_tire1 = &Object().Child("peff_tire1").Require<ParticleSystem>();
  peff_tire2 = &Object().Child("peff_tire2").Require<ParticleSystem>();
  peff_exhaust = &Object().Child("peff_exhaust").Require<ParticleSystem>();
  // Matches the cruising flag, which starts out false. Cruise starts them on the first change.
  for (ParticleSystem* trail : Trails()) trail->Stop();
}

std::array<ParticleSystem*, 3> Vehicle::Trails() const { return {peff_tire1, peff_tire2, peff_exhaust}; }

void Vehicle::Cruise(float easeRate) {
  // The cap keeps a long frame from overshooting: at rate 13, a frame of 0.1 seconds would
  // otherwise cover 1.3 times the gap.
  cruise += (cruise1 - cruise) * std::min(Time::Delta() * easeRate, 1.0f);
  cruise_dist += cruise * Time::Delta();
  // The view and the trails change only when the threshold is crossed.
  if (cruising == (cruise > kSlowestCruise)) return;

  cruising = !cruising;
  game->camsize1 = cruising ? kCruisingView : kStandingView;
  for (ParticleSystem* trail : Trails()) cruising ? trail->Play() : trail->Stop();
}

// Speed back towards the range passes, so something already outside can return.
float Vehicle::HeldWithin(float velocity, float position, float least, float most) {
  return (velocity < 0 && position < least) || (velocity > 0 && position > most) ? 0 : velocity;
}
