// A picture with a resource path. Its measures are known without a display.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class TiledPicture;

struct Sprite {
  // Null when there is none at that path. A sprite lasts as long as the program.
  static const Sprite* Find(std::string_view path);
  static std::vector<const Sprite*> All();

  // As Find, but a missing one counts as an error.
  static const Sprite* Expect(std::string_view path);

  std::string path;
  Rect bounds;  // units, about the pivot
  const TiledPicture* picture = nullptr;

  Vec2 Size() const { return bounds.Size(); }
  std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
};
