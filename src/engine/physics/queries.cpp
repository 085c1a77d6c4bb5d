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

// The share of the way at which the line first lies in the shape. The twin is made for the first line that comes
// near, and kept for the next.
std::optional<float> Entry(const ColliderShape& shape, std::optional<Box2dShape>& twin, Vec2 from, Vec2 to) {
  if (!shape.Bounds().Overlaps({glm::min(from, to), glm::max(from, to)})) return std::nullopt;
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
    std::optional<Box2dShape> twin;
    if (Seen(collider, layers) && Entry(collider.Shape(), twin, point, point) &&
        (!front || depth(collider) <= depth(*front))) {
      front = &collider;
    }
  }
  return front;
}

std::vector<CastHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  return std::move(LineCasts(std::array{Line{from, to}}, layers).front());
}

// Working out where a collider stands now is most of what a cast costs, and every cast asks it of every collider.
std::vector<std::vector<CastHit>> Physics::LineCasts(std::span<const Line> lines, LayerMask layers) {
  std::vector<std::vector<CastHit>> hits(lines.size());
  for (Collider& collider : Scene::Current().GetPhysics().Colliders()) {
    if (!Seen(collider, layers)) continue;
    const ColliderShape shape = collider.Shape();
    std::optional<Box2dShape> twin;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto [from, to] = lines[i];
      if (const auto share = Entry(shape, twin, from, to)) {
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
