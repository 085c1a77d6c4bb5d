// Writes the lines that are still due into the debug text, newest first.
#include "shell/dev/jx_debug_text.h"

#include <ranges>
#include "engine/render/text.h"

// Timed lines wait in a list, and OnFrame writes those still due into the mesh again each frame,
// since the mesh is emptied after each picture. Untimed text goes straight into the mesh and lasts
// until that wipe.
void JxDebugText::Print(std::string_view text, float duration) {
  if (instance) instance->Append(text, duration);
}

void JxDebugText::Append(std::string_view text, float duration) {
  if (duration > kTiny) {
    lines.push_back({std::string(text), Time::Now() + duration});
  } else {
    tmesh->text.append(text).push_back('\n');
  }
}

void JxDebugText::Clear() { tmesh->text.clear(); }

void JxDebugText::OnCreate() {
  Comp::OnCreate();
  instance = this;
  tmesh = &Object().Require<Text>();
}

void JxDebugText::OnFrame() {
  std::erase_if(lines, [](const Line& line) { return line.nextDie < Time::Now(); });
  // A duration of 0 takes the direct branch of Append, so the list does not grow while it is
  // walked.
  for (const Line& line : std::views::reverse(lines)) Append(line.text, 0);
}

void JxDebugTextPostRender::OnAfterRender() {
  if (JxDebugText::instance) JxDebugText::instance->Clear();
}
