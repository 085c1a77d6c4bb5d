// Lays the lines of a stack out downwards, or upwards from a floor.
#include "toolkit/multi_line_text_custom.h"

#include <ranges>

#include "toolkit/followers.h"

// AddLine moves the cursor y down by half the last line's space and half the new one's, then
// creates a widget there as a child of the stack. The other methods work through the list of those
// widgets. SetLowestY shows its result through Follow, so a target must have been set before it.
void MultiLineTextCustom::AddLine(std::string_view linetext, Color color, float scale, bool shadow) {
  if (linetext.empty()) {
    y -= lastLineSize;
    return;
  }
  const float height = lineSize * scale;
  const float space = height * lineSizeGapMod;
  y -= (lastLineSize + space) / 2;
  lastLineSize = space;

  MultiLineText& line = MultiLineText::Create();
  line.text = linetext;
  line.color = color;
  line.align = align;
  line.lineSize = height;
  line.x0 = x0;
  line.y0 = y0 + y + height / 2;
  line.z = z;
  if (shadow) line.Shadow();
  line.Apply();

  SceneObject& obj = line.Object();
  obj.name = "line of " + Object().name;
  obj.layer = Object().layer;
  // Apply has already placed the line, and keeping those numbers as local ones makes them count
  // from the stack.
  obj.SetParent(&Object(), Keep::Local);
  JxCopyActive::Create(&obj, &Object());
  lines.push_back({&line});
}

// A space, because an empty text would create no line and use the last line's size.
void MultiLineTextCustom::AddBreak(float /*mod*/) { AddLine(" "); }

void MultiLineTextCustom::ClearLines() {
  y = 0;
  lastLineSize = 0;
  for (const Line& line : lines) G::SafeDestroyObject(line.multitext);
  lines.clear();
}

void MultiLineTextCustom::Visible(bool visible) {
  for (const Line& line : lines) {
    if (line.multitext) line.multitext->Show(visible);
  }
}

void MultiLineTextCustom::Follow(SceneObject* target, float zbias) {
  if (!target) return;
  followObj = target;
  for (const auto& [line] : lines) {
    if (!line) continue;
    auto& follower = G::SingleComponent<JxFollowObject>(line->Object());
    follower.target = target;
    follower.offset = {line->x0, line->y0, zbias};
    // Run at once, so that the line does not wait for the next late frame to take its place.
    follower.OnLateFrame();
  }
}

void MultiLineTextCustom::SetLowestY(float y0base) {
  // Goes from the bottom line up. With a base of 0, two single lines of 0.4 take 0.44 each and get
  // y0 = 0.22 and 0.66.
  for (const auto& [line] : lines | std::views::reverse) {
    if (!line) continue;
    const float space = line->lineSize * lineSizeGapMod * static_cast<float>(line->LineCount());
    line->y0 = y0base + space / 2;
    y0base += space;
    lastLineSize = line->lineSize;
  }
  Follow(followObj, 0);
}

void MultiLineTextCustom::OnCreate() {
  Comp::OnCreate();
  Object().name = "multilinetextcustom";
}

void MultiLineTextCustom::OnDestroyNow() {
  Comp::OnDestroyNow();
  ClearLines();
}
