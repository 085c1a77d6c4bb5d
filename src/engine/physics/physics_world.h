// Mirrors the scene's bodies and colliders in Box2D, steps it, and reports the contacts.
#pragma once

#include <box2d/b2_world.h>

#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/overlaps.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"

// The components are the truth. Bodies and solid colliders have twins in Box2D, which are made, and brought up to date,
// at the start of each step.
class PhysicsWorld final : private b2ContactListener, private b2ContactFilter {
 public:
  PhysicsWorld();

  void Add(RigidBody& body) { bodies_.Add(&body); }
  void Add(Collider& collider);

  // Drop the twin, if there is one.
  void Release(RigidBody& body);
  void Release(Collider& collider);

  void Step();

  Registry<Collider>& Colliders() { return colliders_; }

 private:
  struct Contact {
    const char* hookName;
    void (Behaviour::*hook)(Collider&);
    ColliderPair pair;
  };

  void BeginContact(b2Contact* contact) override;
  void EndContact(b2Contact* contact) override;
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  b2Body* NewBody(const SceneObject& object);
  void Push(RigidBody& body);
  void Push(Collider& collider);
  static void Pull(RigidBody& body);
  void NoteBegin(const ColliderPair& pair);
  void NoteStay(const ColliderPair& pair);
  void NoteEnd(const ColliderPair& pair);
  void NoteContacts();
  void ReportContacts();

  b2World world_;
  Registry<RigidBody> bodies_;
  Registry<Collider> colliders_;
  std::size_t collidersMade_ = 0;
  Overlaps overlaps_;
  std::vector<Contact> contacts_;
};
