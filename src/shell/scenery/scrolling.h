// Scenery that follows `Game::scroll` instead of the camera.
#pragma once

#include <array>

#include "engine/render/sprite_renderer.h"
#include "toolkit/comp.h"

// A panel of four images, the children "Sky", "Mountains", "Hills" and "Path", each of which slides at its own pace.
class Parallax : public Comp {
 public:
  void OnCreate() override;
  void OnFrame() override;

 private:
  std::array<Ref<Image>, 4> images_;
};

// Replaces its object's sprite with a strip of three copies.
class ScrollPiece : public Comp {
 public:
  float scrollmod = 1;

  void Load(Fields& fields) override;  // "scrollmod"
  void OnCreate() override;
  void OnFrame() override;

 private:
  void Place(float shift);

  std::array<Ref<SceneObject>, 3> copies_;  // from left to right
  float width = 0;
};
