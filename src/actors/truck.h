// The truck: it carries humans on its bed, flattens enemies, and breaks down now and then.
#pragma once

#include <vector>

#include "actors/vehicle.h"

class BoxCollider;
class Depth;
class JxBobble;
class SpriteRenderer;

class Truck : public Vehicle {
 public:
  // A particle system, with the speeds that its template gave it.
  struct Peff {
    Ref<ParticleSystem> sys;
    float speed0 = 0;
    float speed1 = 0;
  };

  static inline Ref<Truck> instance;

  Ref<Depth> depth;
  Ref<SpriteRenderer> basepart;
  Ref<SpriteRenderer> wheel_front;
  Ref<SpriteRenderer> wheel_back;
  std::vector<Ref<BoxCollider>> boxes;  // the wheelbase, then the four that pen in the bed
  Ref<JxBobble> bobble1;
  Ref<JxBobble> bobble2;
  Ref<JxBobble> bobble3;
  int side = 0;  // -1 driving, at the left of the view; +1 broken, at the right; 0 standing
  std::vector<Peff> peffForSpeedAdjustments;
  bool started = false;  // the player may steer
  Ref<ParticleSystem> smoke;
  float nextSpark = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnContactBegin(Collider& other) override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  // Keeps it on the road, after the player has steered.
  void CheckVelocity();
  // For a truck that is only parked.
  void MinimalColliders();
  void AddSavedPeff(ParticleSystem* sys);

  // Blows it up, with the player on it.
  void Die();
  void Explode1();
  void Explode2();
  void Explode3();

 private:
  void DriveSideways();
  void ShowBreakdown();
  void ShowSpeed();
  ParticleSystem* Attach(std::string_view effect, Vec3 at);
  void ShowFireball(float offsetX) const;
};
