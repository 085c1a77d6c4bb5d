// Lets physics move an object.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

enum class BodyType { Static, Kinematic, Dynamic };

// The fields may be written at any time, and so may the object's position: each physics step starts from them.
// The colliders of the same object are the body's shape.
class RigidBody : public Component {
 public:
  BodyType type = BodyType::Dynamic;
  Vec2 velocity;
  float mass = 1;
  float gravityScale = 0;
  bool freezeRotation = true;

  // While false the body neither moves nor meets anything, and casts pass through its colliders.
  bool simulated = true;

  // Pushes throughout the next physics step.
  void AddForce(Vec2 force) { force_ += force; }

  // Fields: "type" ("static", "kinematic" or "dynamic"), "mass", "gravityScale", "freezeRotation".
  void Load(Fields& fields) override;
  void OnCreate() override;
  void OnDisabled() override;

 private:
  friend class PhysicsWorld;

  Vec2 force_;
  b2Body* body_ = nullptr;
};
