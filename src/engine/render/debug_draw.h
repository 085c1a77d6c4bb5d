// Lines over the world, for a developer's eyes.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace DebugDraw {

// Shows for that many seconds of game time, through the first camera.
void Line(Vec3 from, Vec3 to, Color color, float duration);

}  // namespace DebugDraw
