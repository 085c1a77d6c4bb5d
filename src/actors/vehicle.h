// What the truck and the scooter share. Neither travels: the world scrolls past at its cruise speed.
#pragma once

#include <array>

#include "toolkit/comp.h"

class ParticleSystem;

class Vehicle : public Comp {
 public:
  bool cruising = false;  // the view is wide, and dust and exhaust fly
  float cruise = 0;
  float cruise1 = 0;  // the speed that `cruise` eases towards
  float cruise_dist = 0;
  Ref<ParticleSystem> peff_tire1;
  Ref<ParticleSystem> peff_tire2;
  Ref<ParticleSystem> peff_exhaust;

  void OnCreate() override;

 protected:
  std::array<ParticleSystem*, 3> Trails() const;
  void Cruise(float easeRate);

  // No speed that would carry `position` further out of that range.
  static float HeldWithin(float velocity, float position, float least, float most);
};
