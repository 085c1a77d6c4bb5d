// The game's one typeface: its measures, and where its glyphs lie on a sheet of distance fields.
#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

// Lengths are in line heights, from the pen on the baseline.
struct Glyph {
  float advance = 0;
  Rect ink;
  Vec2 pen;  // pixels of the sheet

  bool Blank() const { return ink.min == ink.max; }
};

struct Font {
  static const Font& Get();

  // A question mark for a character that the font lacks.
  const Glyph& GlyphOf(char32_t code) const;

  // One byte a pixel, in rows from the top. The middle value lies on a glyph's edge.
  std::string ReadSheet() const;

  int sheetWidth = 0;
  int sheetHeight = 0;
  float linePixels = 0;
  float capHeight = 0;
  float spread = 0;  // how far from an edge the sheet's values reach their limits
  std::map<char32_t, Glyph> glyphs;
};
