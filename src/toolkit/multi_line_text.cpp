// Hands the widget's fields to the text that draws them.
#include "toolkit/multi_line_text.h"

#include "engine/scene/fields.h"

// Create makes the widget from its prefab, and Apply passes the fields on to the object's Text. A
// changed field shows nothing until Apply runs, which ClearLines does by itself.
MultiLineText& MultiLineText::Create() { return Instantiate("prefabs/lineText").Require<MultiLineText>(); }

void MultiLineText::Apply() {
  textField = &Object().Require<Text>();
  textField->align = align;
  textField->color = color;
  if (textField->text == text) return;

  const float height = lineSize * static_cast<float>(LineCount());
  textField->text = text;
  textField->size.y = height;
  // Three lines of 0.4 are 1.2 high, so the position is y0 - 0.2; a single line gives y0 + 0.2.
  Object().SetWorldPosition({x0, y0 + lineSize - height / 2, z});
}

void MultiLineText::Shadow() { G::FourShadows(Object()); }

void MultiLineText::ClearLines() {
  text.clear();
  Apply();
}

void MultiLineText::Show(bool show) { Object().Require<Text>().SetEnabled(show); }

// An empty text counts as one line, and a trailing line break adds one.
int MultiLineText::LineCount() const { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

void MultiLineText::Load(Fields& fields) {
  fields.Read("x0", x0);
  fields.Read("y0", y0);
  fields.Read("z", z);
  fields.Read("lineSize", lineSize);
  fields.Read("color", color);
  fields.Read("text", text);
}
