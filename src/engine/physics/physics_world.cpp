// One physics step: push the components into Box2D, solve, pull the result back, then call the contact hooks.
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include <bit>

#include "engine/physics/box2d_shape.h"
#include "engine/scene/guard.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr int kVelocityIterations = 4;
constexpr int kPositionIterations = 2;

// Relies on Push having stored the collider's address in the fixture's user data.
Collider& ColliderOf(b2Fixture* fixture) { return *std::bit_cast<Collider*>(fixture->GetUserData().pointer); }

ColliderPair PairOf(b2Contact& contact) {
  return {&ColliderOf(contact.GetFixtureA()), &ColliderOf(contact.GetFixtureB())};
}

b2BodyType TwinType(BodyType type) {
  return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

void Place(b2Body& body, const SceneObject& object, bool evenIfStill = false) {
  const b2Vec2 position = ToBox2d(Vec2(object.WorldPosition()));
  const float radians = Radians(object.WorldAngle());
  if (evenIfStill || position != body.GetPosition() || radians != body.GetAngle()) body.SetTransform(position, radians);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : world_({0, kGravity}) {
  world_.SetAllowSleeping(false);
  // Without continuous collision a fast body can pass through a thin one between two steps.
  world_.SetContinuousPhysics(false);
  world_.SetContactListener(this);
  world_.SetContactFilter(this);
}

void PhysicsWorld::Add(Collider& collider) {
  collider.serial_ = collidersMade_++;
  colliders_.Add(&collider);
}

// The fixtures go one by one through their colliders, which clears each fixture_. DestroyBody
// alone would free them and leave those pointers dangling.
void PhysicsWorld::Release(RigidBody& body) {
  if (!body.body_) return;
  while (b2Fixture* fixture = body.body_->GetFixtureList()) Release(ColliderOf(fixture));
  world_.DestroyBody(std::exchange(body.body_, nullptr));
}

void PhysicsWorld::Release(Collider& collider) {
  b2Fixture* fixture = std::exchange(collider.fixture_, nullptr);
  if (!fixture) return;
  // With a RigidBody the fixture sits on a shared body, so only the fixture goes. Without one, the
  // Box2D body was made for this collider alone and goes with it.
  if (collider.body_) {
    fixture->GetBody()->DestroyFixture(fixture);
  } else {
    world_.DestroyBody(fixture->GetBody());
  }
}

void PhysicsWorld::Step() {
  // Bodies come before colliders, which need the body's twin to attach to. Pull comes before the
  // contacts, so that overlaps and hooks see the positions after the step.
  for (RigidBody& body : bodies_) Push(body);
  for (Collider& collider : colliders_) Push(collider);
  world_.Step(Time::kPhysicsStep, kVelocityIterations, kPositionIterations);
  for (RigidBody& body : bodies_) Pull(body);
  NoteContacts();
  ReportContacts();
}

b2Body* PhysicsWorld::NewBody(const SceneObject& object) {
  const b2BodyDef definition;
  b2Body* body = world_.CreateBody(&definition);
  Place(*body, object);
  return body;
}

void PhysicsWorld::Push(RigidBody& body) {
  // Taken even when the body is out of the simulation, so that forces do not pile up until it
  // returns.
  const Vec2 force = std::exchange(body.force_, {});
  if (!body.IsRunning() || !body.simulated) return Release(body);
  if (!body.body_) body.body_ = NewBody(body.Object());

  b2Body& twin = *body.body_;
  twin.SetType(TwinType(body.type));
  twin.SetFixedRotation(body.freezeRotation);
  twin.SetGravityScale(body.gravityScale);
  Place(twin, body.Object());
  // Must follow SetType and SetFixedRotation, which can recompute the mass from the fixtures, and
  // those have no density. The centre of mass is kept at the object's origin, whatever the
  // colliders' offsets.
  if (body.type == BodyType::Dynamic && twin.GetMass() != body.mass) {
    const b2MassData mass{.mass = body.mass, .center = {0, 0}, .I = body.mass};
    twin.SetMassData(&mass);
  }
  twin.SetLinearVelocity(ToBox2d(body.velocity));
  twin.ApplyForceToCenter(ToBox2d(force), true);
}

void PhysicsWorld::Push(Collider& collider) {
  const RigidBody* body = collider.body_;
  // Triggers get no fixture, as Overlaps handles them. A solid that becomes a trigger loses its
  // fixture here, at the next step.
  if (collider.trigger || !collider.IsRunning() || (body && !body->body_)) return Release(collider);

  const SceneObject& object = collider.Object();
  // The shape is relative to the object's origin, so moving or turning the object does not count
  // as a change of shape, while a new scale does.
  const ColliderShape shape = collider.Scaled(Vec2(object.WorldScale()));
  if (!collider.fixture_) {
    const Box2dShape twin(shape);
    b2FixtureDef definition;
    definition.shape = twin.Get();
    definition.friction = 0;
    definition.userData.pointer = std::bit_cast<uintptr_t>(&collider);
    collider.fixture_ = (body ? body->body_ : NewBody(object))->CreateFixture(&definition);
  } else if (shape != collider.fitted_) {
    // In place, so that turning round does not end and begin every contact.
    Box2dShape(shape).CopyTo(*collider.fixture_->GetShape());
    // Box2D does not notice that the shape was changed under it. Setting the transform, even to
    // the same values, makes it refit the boxes with which it looks for contacts.
    Place(*collider.fixture_->GetBody(), object, true);
  } else if (!body) {
    // The collider's own static body has to follow the object. A RigidBody's twin was already
    // placed in its own Push.
    Place(*collider.fixture_->GetBody(), object);
  }
  collider.fitted_ = shape;
}

void PhysicsWorld::Pull(RigidBody& body) {
  if (!body.body_ || body.type == BodyType::Static) return;
  SceneObject& object = body.Object();
  const Vec3 before = object.WorldPosition();
  const Vec2 after = FromBox2d(body.body_->GetPosition());
  // Box2D knows no depth, so z is kept from the object.
  if (after != Vec2(before)) object.SetWorldPosition(Vec3(after, before.z));
  if (!body.freezeRotation) object.SetWorldAngle(Degrees(body.body_->GetAngle()));
  // What the solver left, such as a speed stopped by a wall, is where the next Push starts.
  body.velocity = FromBox2d(body.body_->GetLinearVelocity());
}

// Takes the place of Box2D's own category and mask test; for solids only Ignore counts, not the
// group.
bool PhysicsWorld::ShouldCollide(b2Fixture* a, b2Fixture* b) { return !ColliderOf(a).Ignores(ColliderOf(b)); }

// Box2D is locked while it calls this from its step, so the contact is only queued, and hooks run
// later in ReportContacts.
void PhysicsWorld::BeginContact(b2Contact* contact) { NoteBegin(PairOf(*contact)); }

void PhysicsWorld::EndContact(b2Contact* contact) { NoteEnd(PairOf(*contact)); }

void PhysicsWorld::NoteBegin(const ColliderPair& pair) {
  contacts_.push_back({"OnContactBegin", &Behaviour::OnContactBegin, pair});
}

void PhysicsWorld::NoteStay(const ColliderPair& pair) {
  // One of the two asking is enough, and then both are told.
  if (!pair.first->reportsStay && !pair.second->reportsStay) return;
  contacts_.push_back({"OnContactStay", &Behaviour::OnContactStay, pair});
}

void PhysicsWorld::NoteEnd(const ColliderPair& pair) {
  contacts_.push_back({"OnContactEnd", &Behaviour::OnContactEnd, pair});
}

// Box2D has already told of the solid contacts that began or ended.
void PhysicsWorld::NoteContacts() {
  overlaps_.Update(colliders_);
  for (const ColliderPair& pair : overlaps_.Ended()) NoteEnd(pair);
  for (const ColliderPair& pair : overlaps_.Begun()) NoteBegin(pair);
  // Current also holds the pairs that have just begun, so these get a stay right after their
  // beginning.
  for (const ColliderPair& pair : overlaps_.Current()) NoteStay(pair);
  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D's list also has pairs of which only the bounding boxes overlap.
    if (contact->IsTouching()) NoteStay(PairOf(*contact));
  }
}

void PhysicsWorld::ReportContacts() {
  // A hook that switches a collider off ends its contacts, which adds to the list.
  for (std::size_t next = 0; next < contacts_.size(); ++next) {
    // A copy, since a hook may add to the list and move its elements.
    const Contact contact = contacts_[next];
    const auto& [a, b] = contact.pair;
    if (!a || !b) continue;
    const auto tell = [&contact](const Collider& own, Collider& other) {
      const std::vector<Behaviour*>& behaviours = own.Object().Behaviours();
      // The count is taken beforehand, so a behaviour that a hook adds to the object is not told
      // of this contact.
      for (std::size_t i = 0, count = behaviours.size(); i < count; ++i) {
        Behaviour& behaviour = *behaviours[i];
        if (behaviour.IsRunning()) Guarded(behaviour, contact.hookName, [&] { (behaviour.*contact.hook)(other); });
      }
    };
    tell(*a, *b);
    tell(*b, *a);
  }
  contacts_.clear();
}
