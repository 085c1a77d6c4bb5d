// The game's text widget: one string, of one line or several, placed in world units.
#pragma once

#include <string>

#include "engine/render/text.h"
#include "toolkit/comp.h"

// Create it, set its fields, then Apply.
class MultiLineText : public Comp {
 public:
  static constexpr float lineSize0 = 0.4f;

  static MultiLineText& Create();

  // In the world. The first line stands on y0, and the others hang below it.
  float x0 = 0;
  float y0 = 0;
  float z = 0;
  float lineSize = lineSize0;
  Color color;
  std::string text;
  TextAnchor align = TextAnchor::UpperCenter;
  Ref<Text> textField;

  // Colour and alignment always take effect; size and position only along with a new text.
  void Apply();

  void Shadow();
  void ClearLines();
  void Show(bool show);

  int LineCount() const;

  void Load(Fields& fields) override;  // "x0", "y0", "z", "lineSize", "color", "text"
};
