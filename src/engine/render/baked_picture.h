// The layout of one picture in pictures.bin, which the baker writes and the renderer reads.
#pragma once

#include <cstdint>

// A picture is a Header, its Levels, their Tiles, and then each tile's compressed pixels (premultiplied RGBA).
namespace Baked {

struct Header {
  std::uint32_t levelCount = 0;
  std::uint32_t tileCount = 0;
};

// The whole picture at one resolution. Each level has half the pixels of the one before.
struct Level {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint32_t firstTile = 0;
  std::uint32_t tileCount = 0;
};

// Stored pixels have a rim of their neighbours this wide, so that filtering shows no seam between two tiles.
inline constexpr int kRim = 1;

// A part of a level in which something is drawn.
struct Tile {
  // Pixels of the level, from its top left. A soft edge may reach one pixel outside it.
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t width = 0;
  std::int16_t height = 0;

  // Without the rim. A tile that does not change along an axis keeps one pixel of it.
  std::int16_t storedWidth = 0;
  std::int16_t storedHeight = 0;

  std::uint32_t opaque = 0;
  std::uint32_t color = 0;   // when it has only one, and otherwise 0
  std::uint32_t offset = 0;  // from the end of the tiles
  std::uint32_t bytes = 0;
};

}  // namespace Baked
