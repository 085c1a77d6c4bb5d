// Keeps a part of the interface at the right edge of the screen, whatever its shape.
#pragma once

#include "toolkit/comp.h"
#include "toolkit/screen_metrics.h"

// The x that the scene gives the object counts from that edge.
class RightEdge : public Comp {
 public:
  void OnFirstFrame() override { Object().position.x += G::screen_ex; }
};
