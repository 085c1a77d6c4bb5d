// Questions about where colliders stand now. They all see triggers.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

struct CastHit {
  Collider* collider = nullptr;
  Vec2 point;
  float distance = 0;
};

namespace Physics {

struct Line {
  Vec2 from;
  Vec2 to;
};

// The front-most collider at a point; of those equally near, the newest.
Collider* ColliderAt(Vec2 point, LayerMask layers = kAllLayers);

// Every collider on the way, nearest first. One that the cast starts inside is hit at distance 0.
std::vector<CastHit> LineCast(Vec2 from, Vec2 to, LayerMask layers = kAllLayers);
std::vector<CastHit> RayCast(Vec2 from, Vec2 direction, float length, LayerMask layers = kAllLayers);

// The hits of each line, as LineCast gives them, for less than the casts would cost one after another.
std::vector<std::vector<CastHit>> LineCasts(std::span<const Line> lines, LayerMask layers = kAllLayers);

}  // namespace Physics
