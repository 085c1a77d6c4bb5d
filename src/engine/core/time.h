// The game clock. It stands still throughout a frame, and only the scene moves it.
#pragma once

class Time {
 public:
  static constexpr float kPhysicsStep = 1.0f / 60;

  // Game seconds since the scene started, and since the last frame. Both run with `scale`.
  static float Now() { return static_cast<float>(now_); }
  static float Delta() { return delta_; }

  // Seconds since the scene started, whatever the scale.
  static double Unscaled() { return unscaled_; }

  static inline float scale = 1;

 private:
  friend class Scene;
  friend class Scheduler;

  static inline double now_ = 0;
  static inline double unscaled_ = 0;
  static inline float delta_ = 0;
};
