// The two fingers that stay on the on-screen controls.
#pragma once

#include <optional>

#include "engine/core/math.h"

class Thumbs {
 public:
  // Pushes the stick, at most 1 far. Zero lets go of it.
  void Steer(Vec2 push);

  // Holds the action button of that weapon slot down, or none.
  void Hold(std::optional<int> slot);

  void LetGo();

 private:
  bool onStick_ = false;
  std::optional<int> held_;
};
