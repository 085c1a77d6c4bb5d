// Runs the television filters' clocks, and hands their values to their shaders.
#include "shell/filters/tv_filters.h"

#include "engine/render/view.h"
#include "engine/scene/fields.h"

namespace {

// The base class runs the clock and hands it to the shader, then calls the subclass's Draw, which
// sets its own values and starts the shader. The clock restarts after this many seconds, which
// keeps the float fine enough for smooth motion.
constexpr float kClockPeriod = 100;

// The scan lines are those of this screen, so that they look alike on every device.
constexpr Vec2 kTv80Resolution{1920, 1080};

void SetResolution(FilterPass& pass, Vec2 size) { pass.Set("_ScreenResolution", size.x, size.y, 0, 0); }

}  // namespace

void AnimatedFilter::OnRenderFrame(FilterPass& pass) {
  TimeX += Time::Delta();
  // Drops the overshoot and restarts from 0, though the first run starts from 1.
  if (TimeX > kClockPeriod) TimeX = 0;
  pass.Set("_TimeX", TimeX);
  Draw(pass);
}

void Tv80Filter::Load(Fields& fields) {
  fields.Read("Fade", Fade);
  fields.Read("Ghost", Ghost);
  fields.Read("NumLines", NumLines);
}

void Tv80Filter::Draw(FilterPass& pass) const {
  pass.Set("_Fade", Fade);
  pass.Set("_Ghost", Ghost);
  pass.Set("_NumLines", NumLines);
  SetResolution(pass, kTv80Resolution);
  pass.Overlay("Morva/TV_80_Morva");
}

void ArcadeTvFilter::Load(Fields& fields) {
  fields.Read("Interferance_Size", Interferance_Size);
  fields.Read("Interferance_Speed", Interferance_Speed);
  fields.Read("Contrast", Contrast);
  fields.Read("Fade", Fade);
}

void ArcadeTvFilter::Draw(FilterPass& pass) const {
  // The shader's names are only numbered, so the pairing here is what tells size, speed and
  // contrast apart.
  pass.Set("_Value", Interferance_Size);
  pass.Set("_Value2", Interferance_Speed);
  pass.Set("_Value3", Contrast);
  pass.Set("Fade", Fade);
  // Follows the size of the picture being filtered, where Tv80Filter keeps to a fixed one.
  SetResolution(pass, pass.SourceSize());
  pass.Overlay("TV_ARCADE_2_Morva");
}

void OldTvFilter::Load(Fields& fields) {
  fields.Read("Distortion", Distortion);
  fields.Read("Fade", Fade);
}

void OldTvFilter::Draw(FilterPass& pass) const {
  pass.Set("_Distortion", Distortion);
  pass.Set("_Fade", Fade);
  pass.Run("TV_Old_Morva");
}

void NightVisionFilter::Load(Fields& fields) { fields.Read("Greenness", Greenness); }

void NightVisionFilter::Draw(FilterPass& pass) const {
  pass.Set("_Greenness", Greenness);
  // Uses the view's size, not that of the pass's source.
  SetResolution(pass, View::size);
  pass.Run("night_vision");
}
