// Keeps debug lines until their time is up.
#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/core/time.h"
#include "engine/render/draw_list.h"

namespace {

// Keeps timed lines in one list that all callers share: Line appends to it, and Draw drops the
// expired ones before passing on the rest.
struct Segment {
  Vec2 from;
  Vec2 to;
  Color color;
  float start;
  float end;
};

std::vector<Segment> segments;

// The clock starts again with each scene.
void DropExpired() {
  std::erase_if(segments, [](const Segment& line) { return Time::Now() > line.end || Time::Now() < line.start; });
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color, float duration) {
  // Lines added at the same moment as the last one skip the scan, so many in one frame stay cheap.
  if (!segments.empty() && segments.back().start != Time::Now()) DropExpired();
  segments.push_back({Vec2(from), Vec2(to), color, Time::Now(), Time::Now() + duration});
}

void DebugDraw::Draw(DrawList& list) {
  DropExpired();
  list.SetDepth(-INFINITY);
  for (const Segment& line : segments) list.AddLine(line.from, line.to, line.color);
}
