// The scooter, which the player steers with a passenger behind.
#pragma once

#include "actors/vehicle.h"

class AudioVoice;
class BoxCollider;

class Scooter : public Vehicle {
 public:
  static inline Ref<Scooter> instance;
  static inline const Vec3 driverPos{0.36f, -0.85f, -0.01f};
  static inline const Vec3 passengerPos{-1.08f, 0.01f, -0.01f};

  Ref<AudioVoice> enginenoise;
  bool enginerunning = false;
  Ref<BoxCollider> box;
  float y0 = -3.05f;  // the band in which it may drive
  float y1 = 2;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;

  void StartEngine();
  void StopEngine();
  // Keeps it on the road and in view, after the player has steered.
  void CheckVelocity();
};
