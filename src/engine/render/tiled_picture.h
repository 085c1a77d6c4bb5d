// A baked picture, read from disk a little at a time.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/baked_picture.h"

// A tile lasts as long as the program, so that its address can stand for it.
struct Tile : Baked::Tile {
  // Fills in the stored pixels, rim included.
  void ReadPixels(std::vector<std::uint32_t>& pixels) const;

  std::uint64_t fileOffset = 0;
};

class TiledPicture {
 public:
  // From an entry of the baker's tables. It lasts as long as the program.
  static const TiledPicture& Load(const nlohmann::json& entry);

  // What its pixels cover, in units about the pivot.
  const Rect& Area() const { return area_; }

  // The smallest level that is still sharp at that many screen pixels to the unit.
  const Baked::Level& LevelFor(float pixelsPerUnit) const;
  std::span<const Tile> TilesOf(const Baked::Level& level) const;

 private:
  void ReadTables() const;

  Rect area_;
  std::uint64_t offset_ = 0;
  mutable std::vector<Baked::Level> levels_;
  mutable std::vector<Tile> tiles_;
};
