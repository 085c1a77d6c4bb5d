// Lines of text over the game, for a developer's eyes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/comp.h"

class Text;

class JxDebugText : public Comp {
 public:
  static inline Ref<JxDebugText> instance;

  // Shows a line for that many seconds, or for one frame at 0. Does nothing in a scene without a debug text.
  static void Print(std::string_view text, float duration = 0);

  void Append(std::string_view text, float duration);
  void Clear();

  void OnCreate() override;
  void OnFrame() override;

 private:
  struct Line {
    std::string text;
    float nextDie = 0;
  };

  Ref<Text> tmesh;
  std::vector<Line> lines;
};

// Goes on the camera that draws the debug text, and wipes it after each picture.
class JxDebugTextPostRender : public Behaviour {
 public:
  void OnAfterRender() override;
};
