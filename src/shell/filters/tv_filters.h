// Filters that make the picture look as if it came from a screen of some other age.
#pragma once

#include "engine/render/screen_filter.h"

// A filter whose shader moves with a clock of its own. Each loads its parameters from fields of the same names.
class AnimatedFilter : public ScreenFilter {
 public:
  float TimeX = 1;

  void OnRenderFrame(FilterPass& pass) final;

 private:
  virtual void Draw(FilterPass& pass) const = 0;
};

// Faint scan lines and dark corners.
class Tv80Filter : public AnimatedFilter {
 public:
  float Fade = 1;
  float Ghost = 1;
  float NumLines = 1;

  void Load(Fields& fields) override;

 private:
  void Draw(FilterPass& pass) const override;
};

// The glow of a cabinet's tube, behind the perks menu and the mission map.
class ArcadeTvFilter : public AnimatedFilter {
 public:
  float Interferance_Size = 1;
  float Interferance_Speed = 0.5f;
  float Contrast = 1;
  float Fade = 1;

  void Load(Fields& fields) override;

 private:
  void Draw(FilterPass& pass) const override;
};

// A set that is losing its signal.
class OldTvFilter : public AnimatedFilter {
 public:
  float Distortion = 1;
  float Fade = 1;

  void Load(Fields& fields) override;

 private:
  void Draw(FilterPass& pass) const override;
};

class NightVisionFilter : public AnimatedFilter {
 public:
  float Greenness = 1;

  void Load(Fields& fields) override;

 private:
  void Draw(FilterPass& pass) const override;
};
