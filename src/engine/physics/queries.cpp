// Point and line tests against the colliders themselves, since their Box2D twins lag a step behind.
#include "engine/physics/queries.h"

#include <array>
#include <glm/common.hpp>
#include <optional>

#include "engine/physics/box2d_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace {

bool Seen(const Collider& collider, LayerMask layers) {
  return (LayerBit(collider.Object().layer) & layers) && collider.IsPresent();
}

Rect Around(Vec2 from, Vec2 to) { return {glm::min(from, to), glm::max(from, to)}; }

// The share of the way at which the line first lies in the shape. The twin is made for the first line that comes
// near, and kept for the next.
std::optional<float> Entry(const ColliderShape& shape, const Rect& bounds, std::optional<Box2dShape>& twin, Vec2 from,
                           Vec2 to) {
  if (!bounds.Overlaps(Around(from, to))) return std::nullopt;
  if (!twin) twin.emplace(shape);
  if (twin->Get()->TestPoint(kInPlace, ToBox2d(from))) return 0;
  b2RayCastOutput hit;
  if (twin->Get()->RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, kInPlace, 0)) return hit.fraction;
  return std::nullopt;
}

}  // namespace

Collider* Physics::ColliderAt(Vec2 point, LayerMask layers) {
  const auto depth = [](const Collider& collider) { return collider.Object().WorldPosition().z; };
  Collider* front = nullptr;
  for (Collider& collider : Scene::Current().GetPhysics().Colliders()) {
    if (!Seen(collider, layers)) continue;
    const ColliderShape shape = collider.Shape();
    std::optional<Box2dShape> twin;
    if (Entry(shape, shape.Bounds(), twin, point, point) && (!front || depth(collider) <= depth(*front))) {
      front = &collider;
    }
  }
  return front;
}

std::vector<CastHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  return std::move(LineCasts(std::array{Line{from, to}}, layers).front());
}

// Every cast asks every collider where it stands now, which is most of what a cast costs, and most colliders stand
// far from all the lines: those are passed over at the first test.
std::vector<std::vector<CastHit>> Physics::LineCasts(std::span<const Line> lines, LayerMask layers) {
  std::vector<std::vector<CastHit>> hits(lines.size());
  if (lines.empty()) return hits;
  Rect reach = Around(lines.front().from, lines.front().to);
  for (const Line& line : lines) {
    const Rect around = Around(line.from, line.to);
    reach = {glm::min(reach.min, around.min), glm::max(reach.max, around.max)};
  }

  for (Collider& collider : Scene::Current().GetPhysics().Colliders()) {
    if (!Seen(collider, layers)) continue;
    const ColliderShape shape = collider.Shape();
    const Rect bounds = shape.Bounds();
    if (!bounds.Overlaps(reach)) continue;
    std::optional<Box2dShape> twin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto [from, to] = lines[i];
      if (const auto share = Entry(shape, bounds, twin, from, to)) {
        hits[i].push_back({&collider, ClampedLerp(from, to, *share), glm::distance(from, to) * *share});
      }
    }
  }
  for (std::vector<CastHit>& line : hits) std::ranges::stable_sort(line, {}, &CastHit::distance);
  return hits;
}

std::vector<CastHit> Physics::RayCast(Vec2 from, Vec2 direction, float length, LayerMask layers) {
  return LineCast(from, from + Normalized(direction) * length, layers);
}
