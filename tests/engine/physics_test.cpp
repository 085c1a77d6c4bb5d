// Bodies, contacts and casts, above all where plain Box2D would answer differently.
#include <gmock/gmock.h>

#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/behaviour.h"
#include "support/engine_test.h"

namespace {

// Builds small scenes of colliders and bodies, steps the engine and checks where bodies end up,
// which contact hooks ran and what casts and point queries return. Place makes an object with one
// collider, and Launch adds a body to that collider's object, so a shape that never goes through
// Launch has no body. ContactCounter tallies the hooks that reach the object it sits on, and the
// trigger tests read its counts after stepping. The last few tests query without a single step, so
// they also show that queries see placements and layers as just set.
class ContactCounter : public Behaviour {
 public:
  int begun = 0;
  int stayed = 0;
  int ended = 0;

  void OnContactBegin(Collider& /*other*/) override { ++begun; }
  void OnContactStay(Collider& /*other*/) override { ++stayed; }
  void OnContactEnd(Collider& /*other*/) override { ++ended; }
};

class PhysicsTest : public EngineTest {
 protected:
  template <class Shape>
  static Shape& Place(Vec3 position, bool trigger = false) {
    SceneObject& object = SceneObject::Create();
    object.position = position;
    Shape& collider = object.Add<Shape>();
    collider.trigger = trigger;
    return collider;
  }

  static RigidBody& Launch(const Collider& collider, Vec2 velocity) {
    RigidBody& body = collider.Object().Add<RigidBody>();
    body.velocity = velocity;
    return body;
  }
};

TEST_F(PhysicsTest, OnlyASolidColliderThatIsNotIgnoredStopsABody) {
  enum Wall { Solid, Trigger, Ignored, SameGroup, Disabled };
  for (const Wall kind : {Solid, Trigger, Ignored, SameGroup, Disabled}) {
    // Rows lie 10 apart, so the five pairs share one world without meeting each other.
    const float y = 10.0f * static_cast<float>(kind);
    auto& wall = Place<BoxCollider>({3, y, 0}, kind == Trigger);
    // The ball's z differs from the wall's: depth must neither prevent the contact nor change as
    // the body moves.
    auto& ball = Place<CircleCollider>({0, y, -7});
    Launch(ball, {5, 0});
    // One step before the changes below puts wall and ball into the simulation first, so ignoring,
    // grouping and disabling are tested on colliders already in use.
    Step();
    if (kind == Ignored) wall.Ignore(ball);
    if (kind == SameGroup) wall.group = ball.group = 1;
    if (kind == Disabled) wall.SetEnabled(false);
    Step(59);
    // Sixty steps make one second, so a free ball at speed 5 reaches x = 5. A solid wall stops it
    // at 3 - 0.5 - 0.5 = 2, and sharing a group does not make a wall less solid.
    EXPECT_NEAR(ball.Object().position.x, kind == Solid || kind == SameGroup ? 2 : 5, 0.05f) << kind;
    EXPECT_EQ(ball.Object().position.z, -7);
  }
}

TEST_F(PhysicsTest, AForceActsForOneStepByTheBodysMass) {
  RigidBody& body = Launch(Place<CircleCollider>({}), {});
  body.mass = 2;
  body.AddForce({120, 0});
  Step(3);
  // 120 / 2 gives an acceleration of 60, which over one step of 1/60 s adds a speed of 1. A force
  // that stayed on for the three steps would give 3.
  EXPECT_NEAR(body.velocity.x, 1, 1e-4f);

  // The body still has its speed of 1 here, so staying in place shows that it has left the
  // simulation.
  body.simulated = false;
  const Vec3 parked = body.Object().position;
  Step(3);
  EXPECT_EQ(body.Object().position, parked);
  EXPECT_EQ(Physics::ColliderAt(Vec2(parked)), nullptr);
}

TEST_F(PhysicsTest, AnOverlapSurvivesTurningRoundAndEndsWithTheBody) {
  auto& counter = Place<BoxCollider>({}, true).Object().Add<ContactCounter>();
  auto& walker = Place<BoxCollider>({0.2f, 0, 0}, true);
  walker.offset = {0.1f, 0};
  walker.reportsStay = true;
  RigidBody& body = Launch(walker, {});
  // The walker's centre lies at 0.3, then mirrored at 0.1, then at 0.2 with no width, so it stays
  // inside the other box throughout. Changing the shape must not show up as an end and a new
  // begin.
  for (const float scale : {1.0f, -1.0f, 0.0f, 1.0f}) {
    walker.Object().scale.x = scale;
    Step();
  }
  EXPECT_EQ(std::tuple(counter.begun, counter.stayed, counter.ended), std::tuple(1, 4, 0));
  body.Destroy();
  // A destroyed component lasts until the end of its frame, so the second step is the first
  // without the body. The walker's collider is still there, but the contact ends.
  Step(2);
  EXPECT_EQ(counter.ended, 1);
}

TEST_F(PhysicsTest, ATriggerMissesItsOwnGroupOnly) {
  auto& sensor = Place<BoxCollider>({}, true);
  sensor.group = 1;
  auto& counter = sensor.Object().Add<ContactCounter>();
  // The three balls start on the sensor. The one in group 1 shares its group and is missed, which
  // leaves two begins.
  for (const int group : {0, 1, 2}) {
    auto& ball = Place<CircleCollider>({});
    ball.group = group;
    Launch(ball, {});
  }
  Step();
  EXPECT_EQ(counter.begun, 2);
}

TEST_F(PhysicsTest, TwoKinematicBodiesTouchWhereTheyStandNow) {
  auto& a = Place<CircleCollider>({0, 0, 0}, true);
  auto& b = Place<BoxCollider>({1.1f, 0, 0}, true);
  Launch(a, {}).type = Launch(b, {}).type = BodyType::Kinematic;
  EXPECT_FALSE(a.Touches(b));
  // The circle ends at 0.5 and the box begins at 0.6. Turned by 45 degrees, the box has a corner
  // at 1.1 - 0.707 = 0.393, inside the circle, and no step runs in between.
  b.Object().angle = 45;
  EXPECT_TRUE(a.Touches(b));
  b.Object().SetActive(false);
  EXPECT_FALSE(a.Touches(b));
}

TEST_F(PhysicsTest, ACastSeesTriggersAndWhatItStartsInsideNearestFirst) {
  auto& far = Place<CircleCollider>({6, 0, 0}, true);
  auto& mirrored = Place<BoxCollider>({5, 0, 0});
  // Scale applies to the offset too: the centre moves to 5 - 2 * 1 = 3 and the width becomes 2, so
  // the near side is at x = 2.
  mirrored.offset = {1, 0};
  mirrored.Object().scale = {-2, 1, 1};
  auto& around = Place<BoxCollider>({}, true);
  Place<BoxCollider>({1, 0, 0}).Object().layer = 10;
  Place<BoxCollider>({9, 0, 0});

  std::vector<std::pair<Collider*, float>> hits;
  // The direction has length 2 but the reach is 8 world units, so the box that begins at 8.5 is
  // not hit. The three hits were created farthest first, so creation order would give the wrong
  // list.
  for (const CastHit& hit : Physics::RayCast({}, {2, 0}, 8, LayerBit(0))) hits.emplace_back(hit.collider, hit.distance);
  using testing::FloatEq, testing::Pair;
  EXPECT_THAT(hits, testing::ElementsAre(Pair(&around, 0), Pair(&mirrored, FloatEq(2)), Pair(&far, FloatEq(5.5f))));
}

TEST_F(PhysicsTest, SeveralCastsAtOnceGiveEachLineItsOwnHits) {
  Place<BoxCollider>({});
  Place<CircleCollider>({3, 0, 0}, true);
  Place<BoxCollider>({3, 3, 0}).Object().layer = 10;
  // The first two lines are one segment walked both ways, the third also crosses the box on layer
  // 10, and the last meets nothing.
  const std::array<Physics::Line, 4> lines{{{{-2, 0}, {4, 0}}, {{4, 0}, {-2, 0}}, {{3, 5}, {3, -5}}, {{0, 5}, {1, 5}}}};
  const auto all = Physics::LineCasts(lines, LayerBit(0));
  ASSERT_EQ(all.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<CastHit> alone = Physics::LineCast(lines[i].from, lines[i].to, LayerBit(0));
    ASSERT_EQ(all[i].size(), alone.size()) << "line " << i;
    for (std::size_t j = 0; j < alone.size(); ++j) {
      EXPECT_EQ(all[i][j].collider, alone[j].collider) << "line " << i;
      EXPECT_EQ(all[i][j].distance, alone[j].distance) << "line " << i;
    }
  }
  EXPECT_EQ(all[0].size(), 2);
  EXPECT_EQ(all[0].front().collider, all[1].back().collider) << "each line sorts its hits from its own start";
  EXPECT_EQ(all[2].size(), 1) << "the box on another layer is left out";
  EXPECT_TRUE(all[3].empty());
}

TEST_F(PhysicsTest, TheFrontMostColliderTakesAPoint) {
  Place<BoxCollider>({0, 0, -1});
  auto& front = Place<CircleCollider>({0, 0, -5});
  auto& back = Place<BoxCollider>({0.2f, 0, 3});
  EXPECT_EQ(Physics::ColliderAt({0.1f, 0.1f}), &front);
  // This point is about 0.72 from the circle's centre and beyond the first box's edge at 0.5, so
  // the box at the back is the one shape there.
  EXPECT_EQ(Physics::ColliderAt({0.6f, 0.4f}), &back);
}

}  // namespace
