// A stack of text widgets, each with its own size and colour.
#pragma once

#include <string_view>
#include <vector>

#include "toolkit/multi_line_text.h"

class MultiLineTextCustom : public Comp {
 public:
  struct Line {
    Ref<MultiLineText> multitext;
  };

  std::vector<Line> lines;  // from the top
  float lineSize = MultiLineText::lineSize0;
  float lineSizeGapMod = 1.1f;  // the space that a line takes, in heights of itself
  float lastLineSize = 0;

  // Relative to the stack's object.
  float x0 = 0;
  float y0 = 0;
  float z = 0;
  float y = 0;  // the middle of the last line's space, from y0

  TextAnchor align = TextAnchor::UpperCenter;
  Ref<SceneObject> followObj;

  // An empty text only leaves a gap as high as the last line.
  void AddLine(std::string_view linetext, Color color = {}, float scale = 1, bool shadow = false);

  // A blank line of the base size, whatever `mod` is.
  void AddBreak(float mod);

  void ClearLines();
  void Visible(bool visible);

  // Ties the lines that are there now to the target.
  void Follow(SceneObject* target, float zbias);

  // Stacks the lines upwards from that height above the target.
  void SetLowestY(float y0base);

  // Moves the lines that are added from now on.
  void Nudge(float nudge) { y += nudge; }

  // Leaves every line where it is.
  void NudgeToLowestY(float /*y0base*/) {}

  void OnCreate() override;
  void OnDestroyNow() override;
};
