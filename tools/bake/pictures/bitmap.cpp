// Trimming, cutting and shrinking.
#include "bake/pictures/bitmap.h"

#include <stb_image_resize.h>

#include <algorithm>

// Works on half-open boxes and the pixels inside them: Drawn finds the part worth keeping, Cut
// copies a box out, and Shrunk resamples to a smaller size.
PixelBox PixelBox::Within(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

PixelBox Bitmap::Drawn(const PixelBox& part) const {
  // Starts inside out, so the first drawn pixel sets all four sides: one at (1, 2) gives {1, 2, 2,
  // 3}. If nothing is drawn in a non-empty part, it stays reversed and Empty() is true.
  PixelBox drawn{part.right, part.bottom, part.left, part.top};
  for (int y = part.top; y < part.bottom; ++y) {
    for (int x = part.left; x < part.right; ++x) {
      if (At(x, y) == 0) continue;
      drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1), y + 1};
    }
  }
  return drawn;
}

Bitmap Bitmap::Cut(const PixelBox& part) const {
  Bitmap cut(part.Width(), part.Height());
  // Only the overlap is copied; the rest keeps its initial zeros. With part.left at -2, column 0
  // lands in column 2.
  const PixelBox shared = part.Within(Box());
  for (int y = shared.top; y < shared.bottom; ++y) {
    for (int x = shared.left; x < shared.right; ++x) cut.At(x - part.left, y - part.top) = At(x, y);
  }
  return cut;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const {
  constexpr int kChannels = 4;
  Bitmap shrunk(columns, rows);
  // A box filter gives the coverage that drawing at the smaller size would, and cannot ring.
  stbir_resize_uint8_generic(reinterpret_cast<const unsigned char*>(pixels.data()), width, height, 0,
                             reinterpret_cast<unsigned char*>(shrunk.pixels.data()), columns, rows, 0, kChannels,
                             STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX, STBIR_COLORSPACE_LINEAR,
                             nullptr);
  return shrunk;
}
