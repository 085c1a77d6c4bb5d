// The scooter's engine and the limits of its steering.
#include "actors/scooter.h"

#include "engine/particles/particle_system.h"
#include "shell/game.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kCruise = 4.4f;
// The share of the remaining gap closed per second, applied by Cruise.
constexpr float kCruiseEaseRate = 5;
constexpr float kStarterTime = 1;

}  // namespace

void Scooter::OnCreate() {
  Vehicle::OnCreate();
  instance = this;
  box = Object().Get<BoxCollider>();
}

void Scooter::OnFrame() {
  CheckVelocity();  // also when the player has lost control in mid-turn
  Cruise(kCruiseEaseRate);
}

void Scooter::OnDestroyNow() {
  Vehicle::OnDestroyNow();
  StopEngine();
  // A newer scooter may have taken the place already, and must keep it.
  if (instance == this) instance = nullptr;
}

void Scooter::StartEngine() {
  PlaySound(&JxAudio::truckstart);
  enginenoise = LoopSound(&JxAudio::truckengine, kStarterTime);
  peff_exhaust->Play();
  enginerunning = true;
  // Only sets the goal. The speed itself climbs in Cruise, frame by frame.
  cruise1 = kCruise;
}

void Scooter::StopEngine() {
  StopSound(enginenoise);
  enginerunning = false;
}

// Sideways the view is the limit, up and down the band from y0 to y1. Only speed that leads
// further out is dropped.
void Scooter::CheckVelocity() {
  Vec2& velocity = rigid->velocity;
  velocity.x = HeldWithin(velocity.x, Object().position.x, game->screen_x0(), game->screen_x1());
  velocity.y = HeldWithin(velocity.y, Object().position.y, y0, y1);
}
