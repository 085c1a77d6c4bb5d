// Works out where a collider lies, and whether it touches another.
#include "engine/physics/collider.h"

#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <glm/common.hpp>

#include "engine/physics/box2d_shape.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

namespace {

// Box2D cannot work with a shape that is scaled to nothing.
constexpr float kSmallestExtent = 0.005f;

}  // namespace

// A turned box gets half its diagonal as reach, which covers it at any angle but is often larger
// than need be: half sizes 3 and 4 give 5. Overlapping bounds therefore do not prove a touch.
Rect ColliderShape::Bounds() const {
  const Vec2 reach = IsCircle() ? Vec2(radius) : radians == 0 ? halfSize : Vec2(glm::length(halfSize));
  return {center - reach, center + reach};
}

ColliderShape Collider::Shape() const {
  const SceneObject& object = Object();
  ColliderShape shape = Scaled(Vec2(object.WorldScale()));
  shape.radians = Radians(object.WorldAngle());
  // The offset turns about the object's origin, so this must come after scaling and before the
  // position is added. An offset of (1, 0) on an object at (5, 5) turned by 90 degrees puts the
  // center at (5, 6).
  if (shape.radians != 0 && shape.center != Vec2(0)) shape.center = Rotated(shape.center, shape.radians);
  shape.center += Vec2(object.WorldPosition());
  return shape;
}

bool Collider::IsPresent() const { return IsRunning() && (!body_ || body_->simulated); }

bool Collider::Touches(const ColliderShape& other) const {
  if (!IsPresent()) return false;
  const ColliderShape own = Shape();
  // The cheap test of bounds spares most distant pairs the exact one. Both shapes are already in
  // world space, hence the transforms that change nothing.
  return own.Bounds().Overlaps(other.Bounds()) &&
         b2TestOverlap(Box2dShape(own).Get(), 0, Box2dShape(other).Get(), 0, kInPlace, kInPlace);
}

void Collider::Ignore(Collider& other) {
  std::erase(ignored_, nullptr);
  ignored_.emplace_back(&other);
  // Box2D filters a pair when its contact begins, so contacts that already exist must be marked to
  // be filtered again.
  if (fixture_) fixture_->Refilter();
}

bool Collider::Ignores(const Collider& other) const {
  // Ignore records the pair only on the collider it was called on, so both lists are searched to
  // make the answer the same from either side.
  return std::ranges::count(ignored_, &other, &Ref<Collider>::Get) > 0 ||
         std::ranges::count(other.ignored_, this, &Ref<Collider>::Get) > 0;
}

void Collider::Load(Fields& fields) {
  fields.Read("offset", offset);
  fields.Read("trigger", trigger);
  fields.Read("group", group);
  fields.Read("reportsStay", reportsStay);
}

void Collider::OnCreate() {
  // This comes before Add because IsPresent goes by the body; with none set, a collider counts as
  // present whenever it is running.
  body_ = Object().Get<RigidBody>();
  Scene::Current().GetPhysics().Add(*this);
}

void Collider::OnDisabled() { Scene::Current().GetPhysics().Release(*this); }

ColliderShape BoxCollider::Scaled(Vec2 scale) const {
  // A negative scale mirrors the offset but must not make the extent negative: size 2 at scale -3
  // gives a half size of 3.
  return {.center = offset * scale, .halfSize = glm::max(glm::abs(size * scale) * 0.5f, kSmallestExtent)};
}

void BoxCollider::Load(Fields& fields) {
  Collider::Load(fields);
  fields.Read("size", size);
}

ColliderShape CircleCollider::Scaled(Vec2 scale) const {
  // A circle cannot become an ellipse, so the larger scale wins: radius 1 at scale (2, -3) becomes
  // 3.
  const float larger = std::max(std::abs(scale.x), std::abs(scale.y));
  return {.center = offset * scale, .radius = std::max(radius * larger, kSmallestExtent)};
}

void CircleCollider::Load(Fields& fields) {
  Collider::Load(fields);
  fields.Read("radius", radius);
}
