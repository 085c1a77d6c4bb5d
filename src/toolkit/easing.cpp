// Each family is written once, as the curve that eases in; the others mirror it.
#include "toolkit/easing.h"

#include "engine/core/math.h"

namespace Easing {
namespace {

// This factor makes Back dip to about -0.1 near k = 0.42 before it climbs to 1.
constexpr float kOvershoot = 1.70158f;  // a tenth of the way
constexpr float kElasticPeriod = 0.3f;

// In an in-out curve each half has half the room, and these keep its character.
constexpr float kInOutOvershoot = kOvershoot * 1.525f;
// InOut runs each half at double speed, so the longer period keeps the swings from crowding.
constexpr float kInOutElasticPeriod = kElasticPeriod * 1.5f;

// Turns the curve around in both time and value, so a slow start becomes a slow end. With
// QuadraticIn, k = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float Out(Func in, float k) { return 1 - in(1 - k); }
// Both halves meet at 0.5 because `in` takes 1 to 1. With QuadraticIn, k = 0.75 gives 1 - 0.25 / 2
// = 0.875.
float InOut(Func in, float k) { return k < 0.5f ? in(2 * k) / 2 : 1 - in(2 - 2 * k) / 2; }

float Back(float k, float overshoot) { return k * k * (k + overshoot * (k - 1)); }

// The cosine swings inside the exponential's envelope. Its phase is zero at k = 1, so the curve
// lands on 1 whatever the period.
float Elastic(float k, float period) { return ExponentialIn(k) * std::cos((k - 1) * 2 * kPi / period); }

}  // namespace

float Linear(float k) { return k; }

float QuadraticIn(float k) { return k * k; }
float QuadraticOut(float k) { return Out(QuadraticIn, k); }
float QuadraticInOut(float k) { return InOut(QuadraticIn, k); }

float CubicIn(float k) { return k * k * k; }
float CubicOut(float k) { return Out(CubicIn, k); }
float CubicInOut(float k) { return InOut(CubicIn, k); }

float QuarticIn(float k) { return k * k * k * k; }
float QuarticOut(float k) { return Out(QuarticIn, k); }
float QuarticInOut(float k) { return InOut(QuarticIn, k); }

float QuinticIn(float k) { return k * k * k * k * k; }
float QuinticOut(float k) { return Out(QuinticIn, k); }
float QuinticInOut(float k) { return InOut(QuinticIn, k); }

float SinusoidalIn(float k) { return 1 - std::sin((1 - k) * kPi / 2); }
float SinusoidalOut(float k) { return Out(SinusoidalIn, k); }
float SinusoidalInOut(float k) { return InOut(SinusoidalIn, k); }

// The power alone would give about 0.001 at 0, so the start is set to 0 outright. That also lets
// the mirrored curve end on exactly 1.
float ExponentialIn(float k) { return k <= 0 ? 0 : std::exp2(10 * (k - 1)); }
float ExponentialOut(float k) { return Out(ExponentialIn, k); }
float ExponentialInOut(float k) { return InOut(ExponentialIn, k); }

// Needs k between -1 and 1, since beyond that the root is of a negative number.
float CircularIn(float k) { return 1 - std::sqrt(1 - k * k); }
float CircularOut(float k) { return Out(CircularIn, k); }
float CircularInOut(float k) { return InOut(CircularIn, k); }

float ElasticIn(float k) { return Elastic(k, kElasticPeriod); }
float ElasticOut(float k) { return Out(ElasticIn, k); }
float ElasticInOut(float k) {
  // Func carries no second argument, so a lambda without captures fixes the period.
  return InOut([](float u) { return Elastic(u, kInOutElasticPeriod); }, k);
}

float BackIn(float k) { return Back(k, kOvershoot); }
float BackOut(float k) { return Out(BackIn, k); }
float BackInOut(float k) {
  return InOut([](float u) { return Back(u, kInOutOvershoot); }, k);
}

// Here the out curve is the one written by hand. Out undoes itself when applied twice, so it
// serves in this direction too.
float BounceIn(float k) { return Out(BounceOut, k); }
float BounceInOut(float k) { return InOut(BounceIn, k); }

// A fall and three bounces, each a quarter as high as the one before.
float BounceOut(float k) {
  // The fall takes 1 unit and the bounces 1, 0.5 and 0.25, which add up to 2.75.
  const float time = 2.75f * k;
  // A parabola that touches 1 at `halfLength` either side of `peak`, and is farthest from 1 at
  // `peak` itself. The second arc runs from 1 to 2 and dips to 1 - 0.25 = 0.75.
  const auto arc = [time](float peak, float halfLength) {
    return 1 + (time - peak) * (time - peak) - halfLength * halfLength;
  };
  // Only the right half of this arc is used, which is plain time * time.
  if (time < 1) return arc(0, 1);
  if (time < 2) return arc(1.5f, 0.5f);
  if (time < 2.5f) return arc(2.25f, 0.25f);
  return arc(2.625f, 0.125f);
}

}  // namespace Easing
