// A picture in an atlas. Its measures are known without a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct Sprite {
  static constexpr float kPixelsPerUnit = 100;

  // Null when there is none at that path. A sprite lasts as long as the program.
  static const Sprite* Find(std::string_view path);
  static std::vector<const Sprite*> All();

  std::string path;
  Rect bounds;  // units, about the pivot

  Vec2 Size() const { return bounds.Size(); }
  Vec2 PixelSize() const { return Size() * kPixelsPerUnit; }
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
};
