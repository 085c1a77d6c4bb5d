// Levels half an octave apart, each trimmed to what is drawn, and cut up where that makes it cheaper to draw.
#include "bake/pictures/tiling.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/render/baked_picture.h"

namespace {

constexpr int kSmallestLevel = 4;
constexpr int kLargestTile = 254;
constexpr int kSmallestTile = 12;
constexpr int kGridCell = 62;
constexpr int kCompression = 3;

// Room for a soft edge and for the rim beyond it.
constexpr int kMargin = 1 + Baked::kRim;

// A drawing that runs off a side is cut off sharply there, so that it can adjoin another. Elsewhere it fades out.
struct CutSides {
  explicit CutSides(const Bitmap& bitmap) {
    const PixelBox drawn = bitmap.Drawn(bitmap.Box());
    left = drawn.left == 0;
    top = drawn.top == 0;
    right = drawn.right == bitmap.width;
    bottom = drawn.bottom == bitmap.height;
  }

  bool left, top, right, bottom;
};

Bitmap WithMargin(const Bitmap& level, const CutSides& cut) {
  Bitmap padded = level.Cut(level.Box().Grown(kMargin));
  const PixelBox inner = padded.Box().Grown(-kMargin);
  for (int y = 0; y < padded.height; ++y) {
    const int row = std::clamp(y, cut.top ? inner.top : 0, cut.bottom ? inner.bottom - 1 : padded.height);
    for (int x = 0; x < padded.width; ++x) {
      const int column = std::clamp(x, cut.left ? inner.left : 0, cut.right ? inner.right - 1 : padded.width);
      padded.At(x, y) = padded.At(column, row);
    }
  }
  return padded;
}

bool SameAlong(const Bitmap& bitmap, int stepX, int stepY) {
  for (int y = stepY; y < bitmap.height; ++y) {
    for (int x = stepX; x < bitmap.width; ++x) {
      if (bitmap.At(x, y) != bitmap.At(x - stepX, y - stepY)) return false;
    }
  }
  return true;
}

// Filtering carries a pixel's colour into its neighbours, so those count as drawn too.
PixelBox Trimmed(const Bitmap& padded, const PixelBox& box) {
  if (box.Empty()) return {};
  const PixelBox drawn = padded.Drawn(box.Grown(1));
  return drawn.Empty() ? PixelBox{} : drawn.Grown(1).Within(box);
}

bool IsOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](std::uint32_t pixel) { return Bitmap::Alpha(pixel) == 255; });
}

bool IsOneColor(const Bitmap& bitmap) { return SameAlong(bitmap, 1, 0) && SameAlong(bitmap, 0, 1); }

// What a tile costs to draw, in blended pixels. An opaque one also spares some of what lies behind it.
double CostOf(const Bitmap& padded, const PixelBox& box) {
  // The software renderer sets each quad up on one thread, in about the time that its drawing threads take to blend
  // a thousand pixels.
  constexpr double kQuad = 1000;
  constexpr double kOpaqueShare = 0.6;
  const Bitmap tile = padded.Cut(box.Grown(Baked::kRim));
  if (IsOneColor(tile)) return kQuad;
  return kQuad + box.Width() * box.Height() * (IsOpaque(tile) ? kOpaqueShare : 1);
}

struct Cutting {
  std::vector<PixelBox> boxes;
  double cost = 0;
};

// Halves a part of the picture for as long as that makes it cheaper to draw.
Cutting CheapestCutting(const Bitmap& padded, const PixelBox& part) {
  const PixelBox box = Trimmed(padded, part);
  if (box.Empty()) return {};
  Cutting whole{{box}, CostOf(padded, box)};
  const int side = std::max(box.Width(), box.Height());
  if (side < 2 * kSmallestTile || IsOneColor(padded.Cut(box.Grown(Baked::kRim)))) return whole;

  PixelBox first = box;
  PixelBox second = box;
  if (side == box.Width()) {
    first.right = second.left = box.left + side / 2;
  } else {
    first.bottom = second.top = box.top + side / 2;
  }
  Cutting halves = CheapestCutting(padded, first);
  const Cutting rest = CheapestCutting(padded, second);
  halves.boxes.insert(halves.boxes.end(), rest.boxes.begin(), rest.boxes.end());
  halves.cost += rest.cost;
  return side > kLargestTile || halves.cost < whole.cost ? halves : whole;
}

std::vector<PixelBox> GridCutting(const Bitmap& padded, const PixelBox& part) {
  const PixelBox box = Trimmed(padded, part);
  if (box.Empty()) return {};
  if (std::max(box.Width(), box.Height()) <= kLargestTile || IsOneColor(padded.Cut(box.Grown(Baked::kRim))))
    return {box};
  std::vector<PixelBox> cells;
  for (int y = box.top; y < box.bottom; y += kGridCell) {
    for (int x = box.left; x < box.right; x += kGridCell) {
      const PixelBox cell = PixelBox{x, y, x + kGridCell, y + kGridCell}.Within(box);
      if (!Trimmed(padded, cell).Empty()) cells.push_back(cell);
    }
  }
  return cells;
}

template <class T>
std::string_view BytesOf(std::span<const T> values) {
  return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

class Encoder {
 public:
  Encoder(const Bitmap& bitmap, Tiling tiling) : cut_(bitmap), tiling_(tiling) {}

  void AddLevel(const Bitmap& level) {
    const Bitmap padded = WithMargin(level, cut_);
    const PixelBox inner = padded.Box().Grown(-kMargin);
    const PixelBox shown{inner.left - !cut_.left, inner.top - !cut_.top, inner.right + !cut_.right,
                         inner.bottom + !cut_.bottom};
    const auto first = static_cast<std::uint32_t>(tiles_.size());
    const auto boxes = tiling_ == Tiling::Free ? CheapestCutting(padded, shown).boxes : GridCutting(padded, shown);
    for (const PixelBox& box : boxes) AddTile(padded, box);
    levels_.push_back({static_cast<std::uint32_t>(level.width), static_cast<std::uint32_t>(level.height), first,
                       static_cast<std::uint32_t>(tiles_.size()) - first});
  }

  std::string Bytes() const {
    const Baked::Header header{static_cast<std::uint32_t>(levels_.size()), static_cast<std::uint32_t>(tiles_.size())};
    std::string bytes(BytesOf<Baked::Header>({&header, 1}));
    return bytes.append(BytesOf<Baked::Level>(levels_)).append(BytesOf<Baked::Tile>(tiles_)).append(pixels_);
  }

 private:
  void AddTile(const Bitmap& padded, const PixelBox& box) {
    const Bitmap whole = padded.Cut(box.Grown(Baked::kRim));
    const int width = SameAlong(whole, 1, 0) ? 1 : box.Width();
    const int height = SameAlong(whole, 0, 1) ? 1 : box.Height();
    const Bitmap stored = whole.Cut({0, 0, width + 2 * Baked::kRim, height + 2 * Baked::kRim});
    const std::string packed = Compressed(BytesOf<std::uint32_t>(stored.pixels));
    const auto narrow = [](int value) { return static_cast<std::int16_t>(value); };
    tiles_.push_back({narrow(box.left - kMargin), narrow(box.top - kMargin), narrow(box.Width()), narrow(box.Height()),
                      narrow(width), narrow(height), IsOpaque(stored), IsOneColor(stored) ? stored.At(0, 0) : 0,
                      static_cast<std::uint32_t>(pixels_.size()), static_cast<std::uint32_t>(packed.size())});
    pixels_ += packed;
  }

  static std::string Compressed(std::string_view bytes) {
    std::string packed(ZSTD_compressBound(bytes.size()), '\0');
    const std::size_t size = ZSTD_compress(packed.data(), packed.size(), bytes.data(), bytes.size(), kCompression);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    packed.resize(size);
    return packed;
  }

  CutSides cut_;
  Tiling tiling_;
  std::vector<Baked::Level> levels_;
  std::vector<Baked::Tile> tiles_;
  std::string pixels_;
};

}  // namespace

std::string EncodeTiles(const Bitmap& bitmap, Tiling tiling) {
  // Each level is shrunk from one at least twice as wide, where there is one, so that blur does not pile up.
  constexpr int kStepsBack = 3;
  std::vector<Bitmap> levels{bitmap};
  for (int n = 1; std::max(levels.back().width, levels.back().height) > kSmallestLevel; ++n) {
    const auto shrunk = [n](int side) { return static_cast<int>(std::ceil(side * std::exp2(-0.5 * n))); };
    levels.push_back(levels[std::max(n - kStepsBack, 0)].Shrunk(shrunk(bitmap.width), shrunk(bitmap.height)));
  }
  Encoder encoder(bitmap, tiling);
  for (const Bitmap& level : levels) encoder.AddLevel(level);
  return encoder.Bytes();
}
