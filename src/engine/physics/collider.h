// The shapes with which objects block, overlap and get hit.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Fixture;
class RigidBody;

// A box or a circle with its place and its turn.
struct ColliderShape {
  Vec2 center;
  Vec2 halfSize;     // of a box
  float radius = 0;  // of a circle
  float radians = 0;

  bool IsCircle() const { return radius > 0; }

  // A box that holds it, though not always the smallest.
  Rect Bounds() const;

  bool operator==(const ColliderShape&) const = default;
};

// Follows its object's position, angle and scale. Without a RigidBody on the same object it stands still.
// Layers play no part in contacts, so whatever is only there to be tapped should be a trigger.
class Collider : public Component {
 public:
  Vec2 offset;

  // A trigger reports overlaps and blocks nothing.
  bool trigger = false;

  // A trigger never meets a collider of its own group, unless that is 0. It spares a crowd its overlaps.
  int group = 0;

  // Whether its contacts are reported at every step that they last, besides at their beginning and their end.
  bool reportsStay = false;

  // As it lies in the world right now.
  ColliderShape Shape() const;

  // Enabled, active, and not on a body that is out of the simulation.
  bool IsPresent() const;

  // Whether the two overlap where they stand now, whatever their bodies.
  bool Touches(const Collider& other) const { return other.IsPresent() && Touches(other.Shape()); }
  bool Touches(const ColliderShape& other) const;

  // The two never meet again.
  void Ignore(Collider& other);

  // Fields: "offset", "trigger", "group", "reportsStay".
  void Load(Fields& fields) override;
  void OnCreate() override;
  void OnDisabled() override;

 private:
  friend class Overlaps;
  friend class PhysicsWorld;
  friend class RigidBody;

  // About the object's own origin.
  virtual ColliderShape Scaled(Vec2 scale) const = 0;

  // Whichever of the two asked for it.
  bool Ignores(const Collider& other) const;

  std::size_t serial_ = 0;  // order of creation
  Ref<RigidBody> body_;
  std::vector<Ref<Collider>> ignored_;
  b2Fixture* fixture_ = nullptr;
  ColliderShape fitted_;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};

  void Load(Fields& fields) override;  // adds "size"

 private:
  ColliderShape Scaled(Vec2 scale) const override;
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  void Load(Fields& fields) override;  // adds "radius"

 private:
  ColliderShape Scaled(Vec2 scale) const override;
};
