// Text that stays crisp at any size, placed in world units.
#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/drawable.h"

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextShadow {
  Color color;  // fades with the text
  Vec2 offset;
};

// Interface text in a rectangle that is centred on its object. A line feed starts a new line.
class Text : public Drawable {
 public:
  std::string text;
  Color color;
  TextAnchor align = TextAnchor::MiddleCenter;
  std::vector<TextShadow> shadows;

  // With a width of 0, a left-aligned text starts at the object and a right-aligned one ends there.
  Vec2 size;

  // The height of a line. At 0 the lines share the rectangle's height.
  float lineHeight = 0;

  // Breaks lines between words to keep within the rectangle's width.
  bool wrap = false;

  // What the glyphs cover, in the object's own units.
  Rect Extent() const;

  // Fields: "text", "color", "align" ("upper-left" to "lower-right", or "center"), "size", "lineHeight", "wrap",
  // and "outline", the width of an ink line round the glyphs.
  void Load(Fields& fields) override;
  void Draw(DrawList& list) const override;

 private:
  struct Layout;

  Layout LayOut() const;
};
