// Hands each general filter's values to its shader.
#include "shell/filters/picture_filters.h"

#include "engine/render/view.h"
#include "engine/scene/fields.h"

namespace {

// Between two samples at size 1, as a share of the screen's height.
constexpr float kBlurStep = 0.0016f;

// A blurred picture has no detail to lose.
constexpr float kBlurResolution = 0.5f;

// The rain's clock starts over before it grows too coarse for a shader.
constexpr float kRainPeriod = 100;

constexpr float kIrisFeather = 0.02f;

}  // namespace

void BlurFilter::Load(Fields& fields) { fields.Read("direction", direction); }

void BlurFilter::OnRenderFrame(FilterPass& pass) {
  const Vec2 step = direction * (Size * kBlurStep);
  pass.Set("_Step", step.x / View::Aspect(), step.y, 0, 0);
  pass.Run("blur", kBlurResolution);
}

void BrightnessContrastFilter::Load(Fields& fields) {
  fields.Read("Brightness", Brightness);
  fields.Read("Contrast", Contrast);
  fields.Read("Saturation", Saturation);
}

void BrightnessContrastFilter::OnRenderFrame(FilterPass& pass) {
  pass.Set("_Brightness", Brightness);
  pass.Set("_Contrast", Contrast);
  pass.Set("_Saturation", Saturation);
  pass.Run("brightness_contrast");
}

void RgbFilter::Load(Fields& fields) { fields.Read("gain", gain); }

void RgbFilter::OnRenderFrame(FilterPass& pass) {
  pass.Set("_Gain", gain.x, gain.y, gain.z, 1);
  pass.Run("rgb");
}

void RainFilter::OnRenderFrame(FilterPass& pass) {
  pass.Set("_Time", std::fmod(Time::Now(), kRainPeriod));
  pass.Set("_Intensity", Intensity);
  pass.Set("_Aspect", View::Aspect());
  pass.Overlay("rain");
}

void IrisFilter::OnRenderFrame(FilterPass& pass) {
  if (Radius >= 1) return;
  const Vec2 corner = Normalized(View::size);
  pass.Set("_Radius", Radius);
  pass.Set("_Feather", kIrisFeather);
  pass.Set("_Corner", corner.x, corner.y, 0, 0);
  pass.Overlay("iris");
}
