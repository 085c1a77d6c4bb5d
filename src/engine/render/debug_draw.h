// Lines over the world, for a developer's eyes.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

class DrawList;

namespace DebugDraw {

// Shows for that many seconds of game time, through the first camera.
void Line(Vec3 from, Vec3 to, Color color, float duration);

// For the renderer: adds the lines that still show, in front of everything.
void Draw(DrawList& list);

}  // namespace DebugDraw
