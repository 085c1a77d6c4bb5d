// SplitMix64, and uniform draws from it.
#include "engine/core/random.h"

#include "engine/core/math.h"

// Range takes one draw from Next, and so does Integer unless its range is empty or a single value;
// changing that shifts every later draw of a seeded run.
Random& Random::Shared() {
  static Random shared;
  return shared;
}

std::uint64_t Random::Next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

float Random::Range(float least, float most) {
  constexpr int kFloatBits = 24;
  constexpr float kLargest = (1 << kFloatBits) - 1;
  // The top 24 bits convert to float exactly, so both ends can come up.
  return ClampedLerp(least, most, static_cast<float>(Next() >> (64 - kFloatBits)) / kLargest);
}

int Random::Integer(int least, int most) {
  if (most <= least) return least;
  const auto count = static_cast<std::uint64_t>(std::int64_t{most} - least + 1);
  return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
}
