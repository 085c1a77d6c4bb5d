// The shapes with which objects block, overlap and get hit.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Fixture;
class RigidBody;

// A collider as it lies in the world right now.
struct WorldShape {
  Vec2 center;
  Vec2 halfSize;     // of a box
  float radius = 0;  // of a circle
  float radians = 0;

  Rect Bounds() const;
  bool operator==(const WorldShape&) const = default;
};

// Follows its object's position, angle and scale. Without a RigidBody on the same object it stands still.
// Layers play no part in contacts, so whatever is only there to be tapped should be a trigger.
class Collider : public Component {
 public:
  Vec2 offset;

  // A trigger reports overlaps and blocks nothing.
  bool trigger = false;

  // Colliders that share a group other than 0 never meet, which spares a crowd its overlaps.
  int group = 0;

  virtual WorldShape Shape() const = 0;

  // Enabled, active, and not on a body that is out of the simulation.
  bool IsPresent() const;

  // Whether the two overlap where they stand now, whatever their bodies.
  bool Touches(const Collider& other) const;

  // The two never meet again.
  void Ignore(Collider& other);

  // Fields: "offset", "trigger", "group".
  void Load(Fields& fields) override;
  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;

  bool Ignores(const Collider& other) const;

  Ref<RigidBody> body_;
  std::vector<Ref<Collider>> ignored_;
  b2Fixture* fixture_ = nullptr;
  WorldShape fitted_;
};

class BoxCollider final : public Collider {
 public:
  Vec2 size{1, 1};

  WorldShape Shape() const override;
  void Load(Fields& fields) override;  // adds "size"
};

class CircleCollider final : public Collider {
 public:
  float radius = 0.5f;

  WorldShape Shape() const override;
  void Load(Fields& fields) override;  // adds "radius"
};
