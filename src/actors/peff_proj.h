// Makes the particles of an effect hurt the enemies that they are inside. The effect must run in world space.
#pragma once

#include "actors/damage.h"
#include "toolkit/comp.h"
#include "toolkit/handlers.h"

class Enemy;
class ParticleSystem;

class PeffProj : public Comp {
 public:
  Ref<ParticleSystem> sys;
  float nextCheck = 0;
  float checkdelay = 0.15f;
  G::callback callback;  // if any, runs before each hit
  Damage damage;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void SpendParticlesOn(Enemy& enemy);
};
