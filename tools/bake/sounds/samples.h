// One channel of sound, and the arithmetic that every part of the synthesiser shares.
#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <string_view>
#include <vector>

using Samples = std::vector<float>;

constexpr int kRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

std::size_t Frames(double seconds);
float FromDecibels(float decibels);

// How far `frame` is through `frames`, from 0 to 1.
inline float Progress(std::size_t frame, std::size_t frames) {
  return static_cast<float>(frame) / static_cast<float>(frames);
}

float Peak(const Samples& sound);
float Energy(const Samples& sound);

// The root mean square of the loudest stretch of that length. Throws for silence, which no gain could bring to a level.
float Loudest(const Samples& sound, float seconds);

void Scale(Samples& sound, float gain);

// Lengthens `mix` if it has to.
void MixInto(Samples& mix, const Samples& sound, float gain = 1, std::size_t start = 0);

// Drops the end that is too faint to hear.
void TrimTail(Samples& sound);

// A value that moves through evenly spaced points in the course of a sound.
struct Curve {
  std::vector<float> points;

  float At(float progress) const;
  // Moves by equal ratios, as a pitch should.
  float PitchAt(float progress) const;
};

// Random numbers that depend on a name alone.
class Dice {
 public:
  explicit Dice(std::string_view name);

  float Between(float least, float most);
  float Signed() { return Between(-1, 1); }

 private:
  std::minstd_rand engine_;
};

// Drifts smoothly between -1 and 1, and changes course `hz` times a second.
class Drift {
 public:
  explicit Drift(Dice& dice) : dice_(dice), from_(dice.Signed()), to_(dice.Signed()) {}

  float Next(float hz);

 private:
  Dice& dice_;
  float from_;
  float to_;
  float progress_ = 0;
};

// Counts turns at a rate that may change.
class Phase {
 public:
  // From 0 to 1.
  float Next(float hz);
  float NextSine(float hz);

 private:
  double turns_ = 0;
};
