// Rounding, percentages and evenly spread values.
#include "toolkit/numbers.h"

#include <fmt/core.h>

#include <cmath>

namespace G {
namespace {

// How far along the n-th of `count` evenly spread values lies.
float Share(int n, int count) { return count > 1 ? static_cast<float>(n) / static_cast<float>(count - 1) : 0.5f; }

}  // namespace

// RoundToN divides, rounds and multiplies back, so to tens 25 gives 20 and 35 gives 40; the step
// must not be 0. The spreading functions all end in PointBasedLerp, which turns an index into a
// share of the way between two ends.
int RoundToN(int value, int step) {
  return step * static_cast<int>(std::nearbyint(static_cast<float>(value) / static_cast<float>(step)));
}

int RoundTo5(int n) { return RoundToN(n, 5); }

int RoundTo10(int n) { return RoundToN(n, 10); }

// Negative values go down too: -0.005 gives -1.
int PercentFloored(float x) { return static_cast<int>(std::floor(x * 100)); }

std::string AsPercent(float x, int numDec) {
  constexpr std::size_t kGroup = 3;
  std::string text = fmt::format("{:.{}f}", std::abs(x * 100), std::max(numDec, 0));
  // Judged on the rounded text, so -0.001 without decimals is "0%" and not "-0%".
  const bool negative = x < 0 && text.find_first_not_of("0.") != std::string::npos;

  std::size_t whole = std::min(text.find('.'), text.size());
  if (whole < text.size()) text[whole] = cultureInfo.decimalPoint;
  // Works from the right, so the places still to come do not shift: 1234567 becomes 1234,567 and
  // then 1,234,567.
  for (; whole > kGroup; whole -= kGroup) text.insert(whole - kGroup, 1, cultureInfo.thousandsSeparator);
  return (negative ? "-" : "") + text + '%';
}

std::vector<float> Distribute(float x0, float x1, int n) {
  std::vector<float> values;
  for (int i = 0; i < n; ++i) values.push_back(DistributeSingle(x0, x1, i, n));
  return values;
}

float DistributeSingle(float x0, float x1, int n, int ncount) { return PointBasedLerp(x0, x1, n, ncount); }

// Three values with a gap of 2 about 10 are 8, 10 and 12. With n = 1 the reach is 0, which leaves
// the center itself.
std::vector<float> CenterDistribute(float center, float gap, int n) {
  const float reach = static_cast<float>(n - 1) * gap / 2;
  return Distribute(center - reach, center + reach, n);
}

float PointBasedLerp(float x0, float x1, int k, int count, Easing::Func curve) {
  const float t = Share(k, count);
  // A curve that overshoots is cut off here, so no point leaves the range.
  return Lerp(x0, x1, Saturate(curve ? curve(t) : t));
}

}  // namespace G
