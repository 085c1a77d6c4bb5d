// Breaks text into lines, places its glyphs, and outlines them.
#include "engine/render/text.h"

#include <bit>
#include <glm/common.hpp>
#include <ranges>
#include <utility>

#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace {

// Turns a string into placed glyphs and draws them. LayOut decodes the bytes, breaks them into
// lines, settles the line height and gives each visible glyph a pen position. Extent and Draw both
// start from it, so measure and picture agree, but each call lays the text out again. Widths are
// counted in line heights until a glyph is placed, which lets lines be broken for any size.
constexpr Color kInk{0.141f, 0.106f, 0.184f};
constexpr int kAnchorsInRow = 3;

// Capitals sit a little above the middle of their line, to leave room for what hangs below the baseline.
constexpr float kBaseline = 0.8f;

using Line = std::u32string_view;

// Bytes that are not UTF-8 come out as some character or other.
std::u32string Decoded(std::string_view text) {
  std::u32string codes;
  for (const unsigned char byte : text) {
    // The leading ones tell a byte's role: none for ASCII, one for a continuation, more for the
    // start of a sequence. C3 A9 gives 3, then 3 << 6 | 0x29, which is E9.
    const int leadingOnes = std::countl_one(byte);
    const char32_t bits = byte & (0x7f >> leadingOnes);
    if (leadingOnes == 1 && !codes.empty()) {
      codes.back() = codes.back() << 6 | bits;
    } else {
      codes += bits;
    }
  }
  return codes;
}

// In line heights.
float WidthOf(Line line) {
  float width = 0;
  for (const char32_t code : line) width += Font::Get().GlyphOf(code).advance;
  return width;
}

// A word that is too wide by itself gets a line of its own.
void AddWrapped(Line rest, float width, std::vector<Line>& lines) {
  while (WidthOf(rest) > width) {
    // Starting from the first space means that each round uses up some text, even when the first
    // word is too wide, so the loop ends.
    std::size_t cut = rest.find(' ');
    if (cut == Line::npos) break;
    for (std::size_t next = cut; next != Line::npos && WidthOf(rest.substr(0, next)) <= width;) {
      // The cut moves on to the last space before which everything fits. With letters and spaces 1
      // wide and a width of 5, "aa bb cc" is cut at 5, not 2.
      cut = std::exchange(next, rest.find(' ', next + 1));
    }
    lines.push_back(rest.substr(0, cut));
    // The space at the break belongs to neither line.
    rest.remove_prefix(cut + 1);
  }
  lines.push_back(rest);
}

std::vector<Line> LinesOf(Line text, float width) {
  std::vector<Line> lines;
  // Two line feeds in a row give an empty line, which still takes up height.
  for (const auto paragraph : std::views::split(text, U'\n')) {
    AddWrapped(Line(paragraph.begin(), paragraph.end()), width, lines);
  }
  return lines;
}

// Shadows of one colour towards all four corners stand for an outline, which one pass draws more cleanly.
bool IsOutline(const std::vector<TextShadow>& shadows) {
  const auto towards = [&](Vec2 corner) {
    const TextShadow& first = shadows.front();
    return std::ranges::any_of(shadows, [&](const TextShadow& shadow) {
      return shadow.color == first.color && shadow.offset == corner * std::abs(first.offset.x);
    });
  };
  // The count is tested first because the lambda reads the front shadow, which an empty list
  // lacks. Four shadows over four corners leave none to spare.
  return shadows.size() == 4 && towards({1, 1}) && towards({-1, 1}) && towards({1, -1}) && towards({-1, -1});
}

}  // namespace

struct Text::Layout {
  struct Letter {
    const Glyph* glyph;
    // On the baseline, in the object's units with y up, whereas the glyph's own measures are in
    // line heights.
    Vec2 pen;
  };

  float lineHeight = 0;
  std::vector<Letter> letters;
};

Text::Layout Text::LayOut() const {
  const std::u32string codes = Decoded(text);
  const auto heightFor = [&](std::size_t lines) {
    return lineHeight > 0 ? lineHeight : size.y / static_cast<float>(lines);
  };
  // An infinite width turns wrapping off, and only line feeds then break the text.
  const auto linesAt = [&](float height) { return LinesOf(codes, wrap && size.x > 0 ? size.x / height : INFINITY); };

  // Where the lines share the height, more of them make the glyphs smaller, and then fewer may be needed.
  std::size_t room = 1;
  // Written as a negation so that NaN is turned away too. It also keeps a zero height out of the
  // division in linesAt.
  if (!(heightFor(room) > kTiny)) return {};
  // With wrapping in a rectangle of 8 by 4, three words 1.8 wide with spaces of 0.1 break into
  // three lines at height 4, where the width is 2 line heights. At height 2 it is 4, two lines are
  // enough, and the search stops.
  std::vector<Line> lines = linesAt(heightFor(room));
  while (lineHeight <= 0 && lines.size() > room) lines = linesAt(heightFor(++room));

  Layout layout{heightFor(room)};
  // Relies on the order of TextAnchor, three to a row: LowerCenter is 7, so row 2 and column 1,
  // and an anchor of (0.5, 1).
  const int row = static_cast<int>(align) / kAnchorsInRow;
  const Vec2 anchor = Vec2(static_cast<int>(align) % kAnchorsInRow, row) / 2.0f;
  const float spareHeight = size.y - layout.lineHeight * static_cast<float>(lines.size());
  // One line of height 2, centred in a height of 4, has 2 to spare, so its baseline is at 2 - 1 -
  // 1.6 = -0.6.
  float y = size.y / 2 - spareHeight * anchor.y - layout.lineHeight * kBaseline;
  for (const Line line : lines) {
    // A line wider than the rectangle makes the difference negative and spills over on the side
    // away from its anchor, or on both sides when centred.
    float x = (size.x - WidthOf(line) * layout.lineHeight) * anchor.x - size.x / 2;
    for (const char32_t code : line) {
      const Glyph& glyph = Font::Get().GlyphOf(code);
      if (!glyph.Blank()) layout.letters.push_back({&glyph, {x, y}});
      x += glyph.advance * layout.lineHeight;
    }
    y -= layout.lineHeight;
  }
  return layout;
}

Rect Text::Extent() const {
  const Layout layout = LayOut();
  // Without this, text with no visible glyph would return the inside-out infinite rectangle below.
  // Shadows are not counted in the extent.
  if (layout.letters.empty()) return {};
  Rect extent{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const auto& [glyph, pen] : layout.letters) {
    extent.min = glm::min(extent.min, pen + glyph->ink.min * layout.lineHeight);
    extent.max = glm::max(extent.max, pen + glyph->ink.max * layout.lineHeight);
  }
  return extent;
}

void Text::Draw(DrawList& list) const {
  if (color.a <= 0) return;
  const Layout layout = LayOut();
  const Affine frame = Object().WorldFrame();
  const auto drawLetters = [&](Color ink, Vec2 offset, float swell) {
    for (const auto& [glyph, pen] : layout.letters) {
      const Affine place = Affine::From(Vec3(pen + offset, 0), 0, Vec3(layout.lineHeight));
      // The swell comes in the object's units and the glyph is scaled by the line height, so it is
      // divided by that here.
      list.AddGlyph(*glyph, frame * place, ink, swell / layout.lineHeight);
    }
  };

  list.SetDepth(frame.origin.z);
  // A shadow fades faster than its text, through which it would otherwise show.
  const Color fading = Color::White(color.a * color.a);
  if (IsOutline(shadows)) {
    drawLetters(shadows.front().color * fading, Vec2(0), std::abs(shadows.front().offset.x));
  } else {
    for (const TextShadow& shadow : shadows) drawLetters(shadow.color * fading, shadow.offset, 0);
  }
  drawLetters(color, Vec2(0), 0);
}

void Text::Load(Fields& fields) {
  fields.Read("text", text);
  fields.Read("color", color);
  fields.Read("align", align,
              {{"upper-left", TextAnchor::UpperLeft},
               {"upper-center", TextAnchor::UpperCenter},
               {"upper-right", TextAnchor::UpperRight},
               {"middle-left", TextAnchor::MiddleLeft},
               {"middle-center", TextAnchor::MiddleCenter},
               {"center", TextAnchor::MiddleCenter},
               {"middle-right", TextAnchor::MiddleRight},
               {"lower-left", TextAnchor::LowerLeft},
               {"lower-center", TextAnchor::LowerCenter},
               {"lower-right", TextAnchor::LowerRight}});
  fields.Read("size", size);
  fields.Read("lineHeight", lineHeight);
  fields.Read("wrap", wrap);

  float width = 0;
  fields.Read("outline", width);
  // Without an outline, shadows that are already set stay.
  if (width <= 0) return;
  // This is the pattern that IsOutline looks for, so Draw needs only one extra pass.
  shadows = {{kInk, {width, width}}, {kInk, {-width, -width}}, {kInk, {-width, width}}, {kInk, {width, -width}}};
}
