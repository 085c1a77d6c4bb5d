// Levels, mixing, curves and chance.
#include "bake/sounds/samples.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>

namespace {

// Measures, scales, mixes and trims sounds, and supplies the curves, random numbers and
// oscillators that sources are built from. Sounds are plain vectors at one fixed rate, and times
// in seconds become counts of frames through Frames. Dice, Drift and Phase keep state and step
// once for each call, so the number and order of calls shape the result. A Drift draws from the
// Dice it was given, and so shares its sequence with the other users of it.
constexpr float kInaudibleDecibels = -58;
// Filters leave a trace even in silence.
constexpr double kLeastEnergy = 1e-20;

struct Span {
  float from, to, share;
};

// Needs at least one point. With three points, progress 0.75 gives place 1.5: halfway from the
// second to the third. At progress 1 the index is the last point, and the clamp on its neighbour
// keeps the read inside the list.
Span SpanAt(const std::vector<float>& points, float progress) {
  const std::size_t last = points.size() - 1;
  const float place = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(last);
  const auto index = static_cast<std::size_t>(place);
  return {points[index], points[std::min(index + 1, last)], place - static_cast<float>(index)};
}

}  // namespace

std::size_t Frames(double seconds) {
  if (seconds < 0) throw std::runtime_error("a time is negative");
  return static_cast<std::size_t>(std::lround(seconds * kRate));
}

float FromDecibels(float decibels) { return std::pow(10.0f, decibels / 20); }

float Peak(const Samples& sound) {
  float peak = 0;
  for (const float sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

float Energy(const Samples& sound) {
  // The 0.0 makes the sum a double, so that small squares aren't lost in a long sound.
  return static_cast<float>(std::inner_product(sound.begin(), sound.end(), sound.begin(), 0.0));
}

float Loudest(const Samples& sound, float seconds) {
  const std::size_t window = Frames(seconds);
  double sum = 0;
  double most = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    sum += sound[i] * sound[i];
    // The sum slides: the square that leaves the window is taken off as a new one comes in.
    if (i >= window) sum -= sound[i - window] * sound[i - window];
    most = std::max(most, sum);
  }
  // An infinite or undefined sample stays in the running sum for good, so one look at the end
  // finds it. This comes before the test for silence because std::max passes over NaN.
  if (!std::isfinite(sum)) throw std::runtime_error("its samples are out of range");
  if (most < kLeastEnergy) throw std::runtime_error("it is silent");
  return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Scale(Samples& sound, float gain) {
  for (float& sample : sound) sample *= gain;
}

void MixInto(Samples& mix, const Samples& sound, float gain, std::size_t start) {
  mix.resize(std::max(mix.size(), start + sound.size()));
  for (std::size_t i = 0; i < sound.size(); ++i) mix[start + i] += gain * sound[i];
}

void TrimTail(Samples& sound) {
  // The threshold follows the peak: -58 decibels is about 0.0013 of it. For a silent sound it is
  // 0, and everything is dropped.
  const float faint = Peak(sound) * FromDecibels(kInaudibleDecibels);
  while (!sound.empty() && std::abs(sound.back()) <= faint) sound.pop_back();
}

float Curve::At(float progress) const {
  const auto [from, to, share] = SpanAt(points, progress);
  return std::lerp(from, to, share);
}

float Curve::PitchAt(float progress) const {
  const auto [from, to, share] = SpanAt(points, progress);
  // From 100 to 400, halfway is 100 * 4^0.5 = 200. A flat span skips the division, so a constant
  // zero works too.
  return from == to ? from : from * std::pow(to / from, share);
}

Dice::Dice(std::string_view name) {
  std::seed_seq seed(name.begin(), name.end());
  engine_.seed(seed);
}

float Dice::Between(float least, float most) {
  return least + (most - least) * Progress(engine_(), std::minstd_rand::max());
}

float Drift::Next(float hz) {
  progress_ += hz / kRate;
  if (progress_ >= 1) {
    progress_ = 0;
    from_ = std::exchange(to_, dice_.Signed());
  }
  // The weight has no slope at 0 or 1, so the drift changes course without a corner.
  return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
}

float Phase::Next(float hz) {
  // The value from before the step is returned, so the first frame is at 0.
  const double now = turns_;
  turns_ += static_cast<double>(hz) / kRate;
  turns_ -= std::floor(turns_);
  return static_cast<float>(now);
}

float Phase::NextSine(float hz) { return std::sin(kTurn * Next(hz)); }
