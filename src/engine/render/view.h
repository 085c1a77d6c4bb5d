// The part of the window that the game draws in. Its shape is fixed at start-up.
#pragma once

#include "engine/core/math.h"

struct View {
  // In pixels. Touches and Camera::ScreenToWorld count in these, however the window is resized later.
  static inline Vec2 size{1280, 720};

  static float Aspect() { return size.x / size.y; }
};
