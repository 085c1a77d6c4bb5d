// Joins a body to its object's colliders and to the physics world.
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"

void RigidBody::Load(Fields& fields) {
  fields.Read("type", type,
              {{"static", BodyType::Static}, {"kinematic", BodyType::Kinematic}, {"dynamic", BodyType::Dynamic}});
  fields.Read("mass", mass);
  fields.Read("gravityScale", gravityScale);
  fields.Read("freezeRotation", freezeRotation);
}

void RigidBody::OnCreate() {
  PhysicsWorld& world = Scene::Current().GetPhysics();
  for (Collider* collider : Object().GetAll<Collider>()) {
    // Must come before body_ is set: Release takes a collider without a body to own its Box2D
    // body, and would otherwise leave that body in the world. The next step makes the fixture anew
    // on this one.
    world.Release(*collider);
    collider->body_ = this;
  }
  world.Add(*this);
}

void RigidBody::OnDisabled() { Scene::Current().GetPhysics().Release(*this); }
