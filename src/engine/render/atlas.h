// The one texture that every picture is drawn from.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/gl.h"

struct Tile;

// A tile is loaded when it is first drawn, and all are forgotten when there is no more room. So anything can be
// batched with anything, and memory does not depend on how much art there is.
class Atlas {
 public:
  Atlas();

  // The texel at which the tile's own pixels start, or nothing when it does not fit.
  std::optional<Vec2> Place(const Tile& tile);
  void Clear();

  const Gl::Texture& GetTexture() const { return texture_; }

 private:
  // A row that tiles of about one height fill from the left.
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  Shelf* ShelfFor(int width, int height);

  Gl::Texture texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<const Tile*, Vec2> places_;
  std::vector<std::uint32_t> pixels_;
};
