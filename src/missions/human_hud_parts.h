// The small widgets of the heads-up display.
#pragma once

#include <unordered_map>

#include "toolkit/comp.h"

class SpriteRenderer;

// How a display leaves the view for a cut scene, and returns. A new slide replaces one that is under way.
void SlideOut(SceneObject& display, Vec3 dest);
void SlideIn(SceneObject& display, Vec3 dest);

// A script's first line appears at once, while the display that it starts beneath is only beginning to slide away, so
// the display's pictures and words fade out together ahead of the slide. They come back whole, from out of view.
class DisplayFade : public Comp {
 public:
  void FadeOut();
  void Restore();

  void OnLateFrame() override;

 private:
  struct Piece {
    Ref<Component> part;
    float alpha;  // its own
  };

  void Dim(const SceneObject& object);

  std::unordered_map<const Component*, Piece> pieces_;
  float level_ = 1;
  bool fading_ = false;
};

// How far a weapon is charged.
class HumanHudProgBar : public Comp {
 public:
  Ref<SpriteRenderer> back;
  Ref<SpriteRenderer> unfilled;
  Ref<SpriteRenderer> filled;

  float T() const { return t_; }
  void SetT(float t);

  void OnCreate() override;

 private:
  float t_ = 0;
};

// A heart on its own, for a scene or a template to carry.
class HumanHudHeart : public Comp {
 public:
  Ref<SpriteRenderer> full;
  Ref<SpriteRenderer> empty;

  void Full();
  void Empty();

  void OnCreate() override;
};
