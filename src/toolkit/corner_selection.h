// Four corners that breathe round a selected button.
#pragma once

#include <array>

#include "toolkit/comp.h"

class CornerSelection : public Comp {
 public:
  // The way to each corner, in the order of their sprites.
  static constexpr std::array<Vec3, 4> signs{{{-1, 1, 0}, {1, 1, 0}, {-1, -1, 0}, {1, -1, 0}}};

  // A selection at that depth within a button, on the button's layer.
  static CornerSelection& Around(SceneObject& button, float z);

  std::array<Ref<SceneObject>, 4> corners;  // made on the first frame
  float amp = 0.05f;
  float scale = 0.5f;
  float offset = 0.16f;
  float speed = 7;      // radians a second
  float spasmTime = 1;  // 1 at rest
  bool images = false;  // the corners are a hundredth of the size

  // The corners jump outwards once.
  void Spasm() { spasmTime = 0; }

  void OnFirstFrame() override;
  void OnFrame() override;
};
