// Draws each glyph large, measures the distance to its edge, and lays the results out in rows.
#include "bake/pictures/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

constexpr int kSheetWidth = 1024;
constexpr int kLinePixels = 64;
constexpr double kCapHeight = 0.65;

// How far the field reaches either side of an edge, in pixels of the sheet. It limits the width of an outline.
constexpr int kSpread = 14;

constexpr int kOversampling = 8;
// FreeType gives advances in 64ths of a pixel.
constexpr int kAdvanceStepsPerPixel = 64;
constexpr std::u32string_view kMarks = U"‘’“”–—…•·×°©é";

struct Glyph {
  char32_t code = 0;
  // In line heights, like the ink below, which holds left, bottom, right and top.
  double advance = 0;

  // In pixels of the sheet, from the pen with y up, the spread included.
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::array<double, 4> ink{};
  // One byte a pixel, row by row from the top. About 128 lies on the edge, and higher values lie
  // inside.
  std::string field;
};

struct Point {
  float x;
  float y;
};

// A glyph at kOversampling times its size on the sheet.
class Shape {
 public:
  explicit Shape(const FT_GlyphSlotRec& slot) : slot_(slot) {
    // Starting one pixel outside lets ink that touches the left or top border meet the empty
    // surroundings, and so get an edge there. On the right and at the bottom the neighbour of the
    // last pixel does the same.
    for (int y = -1; y < static_cast<int>(slot.bitmap.rows); ++y) {
      for (int x = -1; x < static_cast<int>(slot.bitmap.width); ++x) {
        AddCrossing(x, y, 1, 0);
        AddCrossing(x, y, 0, 1);
      }
    }
  }

  // Positive inside. The point is in the shape's own pixels, from the pen with y up.
  float Distance(Point point) const {
    // Moves the point from the pen's coordinates, with y up, to the bitmap's, with y down from its
    // top left corner.
    const Point at{point.x - static_cast<float>(slot_.bitmap_left), static_cast<float>(slot_.bitmap_top) - point.y};
    // A shape without edges has no pixel above half coverage. Its distance is minus infinity,
    // which Measure clamps to 0.
    float nearest = INFINITY;
    for (const Point& edge : edges_) {
      nearest = std::min(nearest, (edge.x - at.x) * (edge.x - at.x) + (edge.y - at.y) * (edge.y - at.y));
    }
    const bool inside = Coverage(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))) > 0.5f;
    return std::sqrt(nearest) * (inside ? 1.0f : -1.0f);
  }

 private:
  float Coverage(int x, int y) const {
    const FT_Bitmap& bitmap = slot_.bitmap;
    if (x < 0 || y < 0 || x >= static_cast<int>(bitmap.width) || y >= static_cast<int>(bitmap.rows)) return 0;
    return static_cast<float>(bitmap.buffer[y * bitmap.pitch + x]) / 255;
  }

  void AddCrossing(int x, int y, int stepX, int stepY) {
    const float here = Coverage(x, y);
    const float there = Coverage(x + stepX, y + stepY);
    // Only a pair on opposite sides of half coverage has an edge between them. This also keeps the
    // division below from being by zero.
    if ((here > 0.5f) == (there > 0.5f)) return;
    // Finds where coverage would pass one half if it changed evenly between the two pixel centres.
    // From 0.25 to 1 that is a third of the way.
    const float share = (0.5f - here) / (there - here);
    edges_.push_back({static_cast<float>(x) + 0.5f + share * static_cast<float>(stepX),
                      static_cast<float>(y) + 0.5f + share * static_cast<float>(stepY)});
  }

  const FT_GlyphSlotRec& slot_;
  std::vector<Point> edges_;
};

class Typeface {
 public:
  // Sizes the face so that its capitals, measured on the H, fill kCapHeight of a line whatever the
  // font's own proportions. If they take 0.7 of the em, 0.65 * 512 / 0.7 gives 475 pixels.
  explicit Typeface(const fs::path& file) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    library_.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw std::runtime_error("cannot be read as a font");
    // Unscaled metrics are in font units, as is units_per_EM, so no size has to be set first.
    FT_Load_Char(face_, 'H', FT_LOAD_NO_SCALE);
    const double capShare = static_cast<double>(face_->glyph->metrics.height) / face_->units_per_EM;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(std::lround(kCapHeight * kLine / capShare)));
  }

  Glyph Bake(char32_t code) const {
    // Index 0 stands for a character that the font does not have. Without this test, FreeType
    // would load the font's placeholder glyph instead.
    if (FT_Get_Char_Index(face_, code) == 0 || FT_Load_Char(face_, code, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0) {
      throw std::runtime_error(fmt::format("lacks U+{:04X}", static_cast<unsigned>(code)));
    }
    const FT_GlyphSlotRec& slot = *face_->glyph;
    const double left = slot.bitmap_left;
    const double top = slot.bitmap_top;
    const double right = left + slot.bitmap.width;
    const double bottom = top - slot.bitmap.rows;

    Glyph glyph{.code = code, .advance = static_cast<double>(slot.advance.x) / kAdvanceStepsPerPixel / kLine};
    // A space has an advance but no ink. Its field stays empty and it takes no room on the sheet.
    if (slot.bitmap.width == 0) return glyph;
    glyph.ink = {left / kLine, bottom / kLine, right / kLine, top / kLine};
    // The box is widened to whole sheet pixels and then by the spread. Ink from 20 to 100 gives a
    // left of 2 - 14 = -12 and a right of 13 + 14 = 27, so a width of 39.
    glyph.left = static_cast<int>(std::floor(left / kOversampling)) - kSpread;
    glyph.top = static_cast<int>(std::ceil(top / kOversampling)) + kSpread;
    glyph.width = static_cast<int>(std::ceil(right / kOversampling)) + kSpread - glyph.left;
    glyph.height = glyph.top - static_cast<int>(std::floor(bottom / kOversampling)) + kSpread;
    Measure(Shape(slot), glyph);
    return glyph;
  }

 private:
  static constexpr double kLine = kLinePixels * kOversampling;

  static void Measure(const Shape& shape, Glyph& glyph) {
    for (int y = 0; y < glyph.height; ++y) {
      for (int x = 0; x < glyph.width; ++x) {
        const Point middle{(static_cast<float>(glyph.left + x) + 0.5f) * kOversampling,
                           (static_cast<float>(glyph.top - y) - 0.5f) * kOversampling};
        // The edge maps to 0.5, and the spread, 112 of the shape's pixels, to 0 or 1. A point 56
        // pixels inside gives 0.75, stored as 191.
        const float value = 0.5f + shape.Distance(middle) / (2 * kSpread * kOversampling);
        glyph.field.push_back(static_cast<char>(std::lround(255 * std::clamp(value, 0.0f, 1.0f))));
      }
    }
  }

  // Closing the library also frees the face, so face_ needs no release of its own.
  std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
  FT_Face face_ = nullptr;
};

std::vector<Glyph> BakeGlyphs(const fs::path& file) {
  std::u32string codes;
  for (char32_t code = ' '; code <= '~'; ++code) codes += code;
  codes += kMarks;
  std::vector<Glyph> glyphs(codes.size());
  // A face has a single glyph slot that each load overwrites, so every task opens its own
  // Typeface. Each writes only its own element, and the order of the codes is kept.
  InParallel(codes.size(), [&](std::size_t i) { Blaming(file, [&] { glyphs[i] = Typeface(file).Bake(codes[i]); }); });
  return glyphs;
}

}  // namespace

void BakeFont(const fs::path& typeface, const fs::path& baked) {
  std::string sheet;
  Json glyphs = Json::array();
  int x = 0;
  std::size_t y = 0;
  for (const Glyph& glyph : BakeGlyphs(typeface)) {
    if (x + glyph.width > kSheetWidth) {
      x = 0;
      // The sheet already ends below the tallest glyph of the finished row, so the next row starts
      // there.
      y = sheet.size() / kSheetWidth;
    }
    sheet.resize(std::max(sheet.size(), (y + glyph.height) * kSheetWidth));
    for (std::size_t row = 0; row < static_cast<std::size_t>(glyph.height); ++row) {
      glyph.field.copy(&sheet[(y + row) * kSheetWidth + x], glyph.width, row * glyph.width);
    }
    // The pen's place on the sheet undoes the glyph's offset: a glyph put at x = 100 with a left
    // of -12 has its pen at 112.
    glyphs.push_back({{"code", static_cast<unsigned>(glyph.code)},
                      {"advance", glyph.advance},
                      {"ink", glyph.ink},
                      {"pen", {x - glyph.left, static_cast<int>(y) + glyph.top}}});
    x += glyph.width;
  }
  const Json font{{"width", kSheetWidth},
                  {"height", sheet.size() / kSheetWidth},
                  {"linePixels", kLinePixels},
                  {"capHeight", kCapHeight},
                  {"spread", static_cast<double>(kSpread) / kLinePixels},
                  {"glyphs", glyphs}};
  WriteFile(baked / "font.json", font.dump());
  // Written last, because BakeFontOnce looks only at this file to decide whether the font is up to
  // date.
  WriteFile(baked / "font.bin", sheet);
}
