// Packs tiles on shelves as they come.
#include "engine/render/atlas.h"

#include <utility>

#include "engine/render/tiled_picture.h"

namespace {

// Not a power of two, whose rows would all compete for the same lines of the processor's cache.
constexpr int kWidth = 2032;
constexpr int kHeight = 4096;
constexpr int kShelfStep = 8;

int LargestTexture() {
  GLint side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
  return side;
}

}  // namespace

Atlas::Atlas() : texture_(GL_RGBA8, kWidth, std::min(kHeight, LargestTexture())) {}

std::optional<Vec2> Atlas::Place(const Tile& tile) {
  if (const auto found = places_.find(&tile); found != places_.end()) return found->second;

  const int width = tile.storedWidth + 2 * Baked::kRim;
  const int height = tile.storedHeight + 2 * Baked::kRim;
  Shelf* shelf = ShelfFor(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
  if (!shelf) return std::nullopt;

  const int x = std::exchange(shelf->used, shelf->used + width);
  tile.ReadPixels(pixels_);
  glBindTexture(GL_TEXTURE_2D, texture_.Id());
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
  return places_[&tile] = Vec2(x + Baked::kRim, shelf->y + Baked::kRim);
}

void Atlas::Clear() {
  shelves_.clear();
  places_.clear();
}

Atlas::Shelf* Atlas::ShelfFor(int width, int height) {
  // A somewhat higher shelf wastes less than a new one that stays nearly empty.
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= height && shelf.height <= height * 5 / 4 && shelf.used + width <= texture_.width;
    if (fits && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (best) return best;
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  return y + height <= texture_.height ? &shelves_.emplace_back(Shelf{y, height}) : nullptr;
}
