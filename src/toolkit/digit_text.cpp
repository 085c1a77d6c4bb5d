// Lays glyph sprites out from left to right.
#include "toolkit/digit_text.h"

#include <algorithm>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "toolkit/objects.h"

namespace G {
namespace {

// Icons take a fixed width, whatever their pictures measure.
constexpr std::string_view kIcons = "cdef*";
constexpr float kIconWidth = 0.6f;

// Neighbours overlap a little, except for the wide "s".
constexpr float kTracking = 0.8f;
constexpr float kExtraRoomForS = 0.1f;

// Glyphs listed before the "x" take a colour; the "x" and those after it keep their own.
constexpr std::size_t kTintableGlyphs = kDigitGlyphs.find('x');

const Sprite* Glyph(char character) {
  const std::size_t index = kDigitGlyphs.find(character);
  // A character outside the list counts from '0', so '3' would give index 3. One below '0' wraps
  // to a huge index, which at() rejects.
  return digits.at(index != std::string_view::npos ? index : static_cast<std::size_t>(character - '0'));
}

// Half the step from one glyph to the next. At scale 1, a plain glyph 1 wide gives 0.4, an icon
// 0.24, and an "s" 1 wide gives 0.5.
float HalfAdvance(char character, const SceneObject& glyph, float scale) {
  const bool icon = kIcons.find(character) != std::string_view::npos;
  const float width = icon ? kIconWidth : glyph.Require<SpriteRenderer>().WorldSize().x;
  return width * kTracking * scale / 2 + (character == 's' ? width * kExtraRoomForS : 0);
}

// How far a glyph hangs below the others, in its own half widths.
float Drop(char character) {
  switch (character) {
    case ',': return 1.2f;
    case 'x': return 0.4f;
    default: return 0;
  }
}

}  // namespace

SceneObject& CreateDigitsChildren(std::string_view str, float scale, bool center, SceneObject* parent) {
  SceneObject& row = SceneObject::Create("DigitsChildren:" + std::string(str));
  row.SetParent(parent);
  row.position = {};

  float x = 0;
  float half = 0;
  for (const char character : str) {
    if (character == ' ') {
      // A space is half the step of the glyph before it; at the start of the text it adds nothing.
      x += half;
      continue;
    }
    SceneObject& glyph = CreateSpriteObject(Glyph(character), &row);
    // Measured before the glyph is scaled, since HalfAdvance applies `scale` itself and would
    // otherwise count it twice.
    half = HalfAdvance(character, glyph, scale);
    glyph.position = {x + half, -half * Drop(character), 0};
    glyph.scale = {scale, scale, 1};
    x += 2 * half;
  }
  if (center) {
    // By now x is the width of the row. Two glyphs with a half step of 0.4 stand at 0.4 and 1.2,
    // and move to -0.4 and 0.4.
    for (SceneObject* glyph : row.Children()) glyph->position.x -= x / 2;
  }
  return row;
}

SceneObject& CreateDigitsChildren(int n, float scale, bool center, SceneObject* parent) {
  return CreateDigitsChildren(std::to_string(n), scale, center, parent);
}

void SetDigitsColor(SceneObject& digitChildren, Color color) {
  // The smaller of the two counts keeps the range inside `digits` when it holds fewer sprites.
  const auto tintable = digits.begin() + static_cast<std::ptrdiff_t>(std::min(digits.size(), kTintableGlyphs));
  for (const SceneObject* glyph : digitChildren.Children()) {
    auto* renderer = glyph->Get<SpriteRenderer>();
    if (!renderer || !renderer->sprite) continue;
    // A glyph is known by its sprite, as the row does not keep its characters.
    if (std::find(digits.begin(), tintable, renderer->sprite) != tintable) renderer->color = color;
  }
}

}  // namespace G
