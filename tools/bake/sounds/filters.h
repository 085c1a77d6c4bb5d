// The building blocks that change a sound's tone, pitch and space.
#pragma once

#include "bake/sounds/samples.h"

enum class Pass { Low, Band, High };

constexpr float kNoResonance = 0.707f;

// 12 dB an octave, about a frequency that may move.
void Filter(Samples& sound, Pass pass, const Curve& hz, float resonance = kNoResonance);

// A gentle low-pass filter, for one sample at a time.
class Smoother {
 public:
  explicit Smoother(float hz);

  float Next(float sample) { return level_ += share_ * (sample - level_); }

 private:
  float share_;
  float level_ = 0;
};

// Adds what lies above `hz`, `amount` times over.
void Brighten(Samples& sound, float hz, float amount);

// From 1 to 0, steeply at first, as anything struck dies away.
float Decay(float progress);

// Saturates. An amount of 1 rounds the peaks, and 10 is fuzz.
void Drive(Samples& sound, float amount);

// Plays it faster and higher, or slower and lower.
Samples AtSpeed(const Samples& sound, const Curve& speed);

// Repeats it ever more dully. A delay of a few milliseconds sounds like a pipe.
void Echo(Samples& sound, float seconds, float feedback);

// What a room gives back, with the same energy as the sound. Rooms of different `size` are unrelated, as two ears need.
Samples Reverberation(const Samples& sound, float seconds, float size = 1);
