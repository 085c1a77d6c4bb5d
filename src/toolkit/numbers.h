// Limiting, blending, rounding and spreading numbers.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "toolkit/easing.h"

namespace G {

constexpr float Saturate(float t) { return std::clamp(t, 0.0f, 1.0f); }

// Goes on past a and b. ClampedLerp is the form that does not.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// How far `value` has come on the way from a0 to a1.
constexpr float CalcT(float value, float a0, float a1, bool saturate) {
  const float t = (value - a0) / (a1 - a0);
  return saturate ? Saturate(t) : t;
}

// Never 0.
constexpr int Sign(float x) { return x < 0 ? -1 : 1; }

constexpr float MaxAbs(float a, float max) { return a >= -max && a <= max ? a : max * static_cast<float>(Sign(a)); }

// To the nearest multiple of the step; a half goes to the even one.
int RoundToN(int value, int step);
int RoundTo5(int n);
int RoundTo10(int n);

int PercentFloored(float x);

struct NumberCulture {
  char decimalPoint;
  char thousandsSeparator;
};

// "en-US", whatever the device's region.
inline constexpr NumberCulture cultureInfo{'.', ','};

// 12.5 is "1,250%".
std::string AsPercent(float x, int numDec);

// n evenly spaced values from x0 to x1. A single one lies half-way.
std::vector<float> Distribute(float x0, float x1, int n);

// Value n of ncount such values.
float DistributeSingle(float x0, float x1, int n, int ncount);

// n values that lie `gap` apart about `center`.
std::vector<float> CenterDistribute(float center, float gap, int n);

// Point k of `count` from x0 to x1, spaced by a curve, or evenly without one.
float PointBasedLerp(float x0, float x1, int k, int count, Easing::Func curve = nullptr);

inline int uniqueID = 0;
inline int getUniqueID() { return uniqueID++; }

}  // namespace G
