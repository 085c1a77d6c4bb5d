// Point and line tests against the colliders themselves, since their Box2D twins lag a step behind.
#include "engine/physics/queries.h"

#include <glm/common.hpp>
#include <optional>

#include "engine/physics/box2d_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace {

// The share of the way at which the line first lies in the collider.
std::optional<float> Entry(const Collider& collider, Vec2 from, Vec2 to, LayerMask layers) {
  if (!(LayerBit(collider.Object().layer) & layers) || !collider.IsPresent()) return std::nullopt;
  const ColliderShape shape = collider.Shape();
  if (!shape.Bounds().Overlaps({glm::min(from, to), glm::max(from, to)})) return std::nullopt;

  const Box2dShape twin(shape);
  if (twin.Get()->TestPoint(kInPlace, ToBox2d(from))) return 0;
  b2RayCastOutput hit;
  if (twin.Get()->RayCast(&hit, {ToBox2d(from), ToBox2d(to), 1}, kInPlace, 0)) return hit.fraction;
  return std::nullopt;
}

}  // namespace

Collider* Physics::ColliderAt(Vec2 point, LayerMask layers) {
  const auto depth = [](const Collider& collider) { return collider.Object().WorldPosition().z; };
  Collider* front = nullptr;
  for (Collider& collider : Scene::Current().GetPhysics().Colliders()) {
    if (Entry(collider, point, point, layers) && (!front || depth(collider) <= depth(*front))) front = &collider;
  }
  return front;
}

std::vector<CastHit> Physics::LineCast(Vec2 from, Vec2 to, LayerMask layers) {
  std::vector<CastHit> hits;
  for (Collider& collider : Scene::Current().GetPhysics().Colliders()) {
    if (const auto share = Entry(collider, from, to, layers)) {
      hits.push_back({&collider, ClampedLerp(from, to, *share), glm::distance(from, to) * *share});
    }
  }
  std::ranges::stable_sort(hits, {}, &CastHit::distance);
  return hits;
}

std::vector<CastHit> Physics::RayCast(Vec2 from, Vec2 direction, float length, LayerMask layers) {
  return LineCast(from, from + Normalized(direction) * length, layers);
}
