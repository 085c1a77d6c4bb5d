// Curves that shape progress: each takes 0 to 0 and 1 to 1.
#pragma once

namespace Easing {

using Func = float (*)(float k);

// Progress is expected to run from 0 to 1, and no function here clamps its input.
float Linear(float k);

float QuadraticIn(float k);
float QuadraticOut(float k);
float QuadraticInOut(float k);

float CubicIn(float k);
float CubicOut(float k);
float CubicInOut(float k);

float QuarticIn(float k);
float QuarticOut(float k);
float QuarticInOut(float k);

float QuinticIn(float k);
float QuinticOut(float k);
float QuinticInOut(float k);

float SinusoidalIn(float k);
float SinusoidalOut(float k);
float SinusoidalInOut(float k);

float ExponentialIn(float k);
float ExponentialOut(float k);
float ExponentialInOut(float k);

float CircularIn(float k);
float CircularOut(float k);
float CircularInOut(float k);

// Elastic and Back leave the range between 0 and 1 on the way: the in curves fall below 0 and the
// out curves rise above 1. A caller that clamps the result loses that swing.
float ElasticIn(float k);
float ElasticOut(float k);
float ElasticInOut(float k);

float BackIn(float k);
float BackOut(float k);
float BackInOut(float k);

float BounceIn(float k);
float BounceOut(float k);
float BounceInOut(float k);

}  // namespace Easing
