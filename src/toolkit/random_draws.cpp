// Draws from the shared generator, and seeded series from one of their own.
#include "toolkit/random_draws.h"

#include "engine/core/random.h"
#include "toolkit/numbers.h"
#include "toolkit/vectors.h"

namespace G {
namespace {

// Single draws come from the shared generator, so each one changes what later draws return. A
// series builds its own generator from the seed, so the same arguments give the same values and
// the shared one is left alone. A negative count gives an empty list.
template <class T, class Draw>
std::vector<T> SeededSeries(int count, int seed, Draw draw) {
  Random random(static_cast<std::uint64_t>(seed));
  std::vector<T> values(std::max(count, 0));
  for (T& value : values) value = draw(random);
  return values;
}

}  // namespace

float RandomRange(float min, float max) { return Random::Shared().Range(min, max); }

int RandomInt(int min, int max) { return Random::Shared().Integer(min, max); }

// The draw stops short of 1, so a probability of 1 always succeeds.
bool Chance(float probability) { return RandomRange(0, 0.99999f) <= probability; }

bool PercentChance(float percent) { return RandomRange(0, 100) < percent; }

bool SlidPercent(float perc0, float perc1, int n, int nmax) {
  // From 10 to 50 percent, n = 1 of 4 gives 20. An nmax of 0 or less stays at perc0.
  const float t = nmax > 0 ? Saturate(static_cast<float>(n) / static_cast<float>(nmax)) : 0;
  return PercentChance(Lerp(perc0, perc1, t));
}

float RandomSign() { return RandomRange(0, 1) < 0.5f ? -1 : 1; }

float RandomAngle() { return RandomRange(0, 2 * kPi); }

Vec3 RandomDirection(float mag) { return Direction(RandomAngle(), mag); }

std::vector<int> SeededRandomValues(int count, int c0, int c1, int seed) {
  return SeededSeries<int>(count, seed, [&](Random& random) { return random.Integer(c0, c1); });
}

std::vector<float> SeededRandomValues(int count, int seed) {
  return SeededSeries<float>(count, seed, [](Random& random) { return random.Range(0, 1); });
}

}  // namespace G
