// Pixels in memory, while they are being baked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Left and top are inside it, right and bottom just outside.
struct PixelBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  PixelBox Grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
  PixelBox Within(const PixelBox& other) const;
};

// Premultiplied, with red in the lowest byte and alpha in the highest. Rows run from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  static std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  PixelBox Box() const { return {0, 0, width, height}; }

  // The smallest box round what is drawn in a part of the bitmap.
  PixelBox Drawn(const PixelBox& part) const;

  // Whatever lies outside the bitmap is clear.
  Bitmap Cut(const PixelBox& part) const;
  Bitmap Shrunk(int columns, int rows) const;
};
