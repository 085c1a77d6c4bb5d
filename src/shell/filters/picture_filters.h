// General full-screen filters: blur, grading, rain and the iris.
#pragma once

#include "engine/render/screen_filter.h"
#include "toolkit/jx_terp.h"

// Blurs along one axis, so a full blur takes two.
class BlurFilter : public ScreenFilter {
 public:
  float Size = 0;
  Vec2 direction{1, 0};

  void Load(Fields& fields) override;  // "direction"
  void OnRenderFrame(FilterPass& pass) override;
};

// At 1 each leaves the picture as it is.
class BrightnessContrastFilter : public ScreenFilter {
 public:
  float Brightness = 1;
  float Contrast = 1;
  float Saturation = 1;

  void Load(Fields& fields) override;  // the three by name
  void OnRenderFrame(FilterPass& pass) override;
};

// Multiplies each colour channel.
class RgbFilter : public ScreenFilter {
 public:
  Vec3 gain{1, 1, 1};

  void Load(Fields& fields) override;  // "gain"
  void OnRenderFrame(FilterPass& pass) override;
};

class RainFilter : public ScreenFilter {
 public:
  float Intensity = 0;  // 0 to 1

  void OnRenderFrame(FilterPass& pass) override;
};

// Blacks out everything beyond a circle in the middle of the screen. At radius 1 the circle meets the corners.
class IrisFilter : public ScreenFilter, public NamedFloats {
 public:
  static constexpr float kOpen = 1.2f;
  static constexpr float kClosed = -0.2f;

  float Radius = kOpen;

  float* FindFloat(std::string_view name) override { return name == "Radius" ? &Radius : nullptr; }
  void OnRenderFrame(FilterPass& pass) override;
};
