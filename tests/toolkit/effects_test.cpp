// Motion effects, depth, lifetimes and followers.
#include "engine/particles/particle_system.h"
#include "toolkit/depth.h"
#include "toolkit/followers.h"
#include "toolkit/jx_interp.h"
#include "toolkit/lifetime.h"
#include "toolkit/motion_effects.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/toolkit_fixture.h"

namespace {

using EffectTest = ToolkitTest;

// Adds effects to the test object, runs frames, and compares its placement, scale, colour or
// existence with worked-out values. Effects that move an object for a time must hand back what
// they found, so those tests compare exactly at the end. Components and objects that end
// themselves are seen through a Ref or Get that turns null.
TEST_F(EffectTest, AShakeEndsOnTimeWhereItBegan) {
  obj->position = {1, 2, 3};
  float widest = 0;
  for (int frame = 0; frame < 11; ++frame) {
    G::SingleComponent<JxShake>(*obj).VeryQuickSmallHorizontal();
    Step();
    widest = std::max(widest, std::abs(obj->position.x - 1));
    EXPECT_EQ(obj->position.y, 2);
  }
  EXPECT_THAT(widest, testing::AllOf(testing::Gt(0.05f), testing::Le(0.1f)));
  Step(2);
  EXPECT_EQ(obj->position, Vec3(1, 2, 3));
  EXPECT_EQ(obj->Get<JxShake>(), nullptr);
}

TEST_F(EffectTest, OverlappingSpasmsGiveTheScaleBack) {
  obj->scale = {2, 2, 1};
  obj->Add<JxSpasm>().speed = 5;
  Step(6);
  EXPECT_TRUE(Near(obj->scale, {2.56f, 2.3461f, 1}));
  // This one starts while the scale is already distorted. The end value of exactly 2 shows that it
  // did not take the distorted scale for the true one.
  obj->Add<JxSpasm>();
  RunFor(0.3f);
  EXPECT_EQ(obj->scale, Vec3(2, 2, 1));
  EXPECT_EQ(obj->Get<JxSpasm>(), nullptr);
}

TEST_F(EffectTest, EndlessMotionsRestoreWhatTheyMoved) {
  obj->position = {1, 2, 3};
  obj->angle = 30;
  auto& bobble = obj->Add<JxBobble>();
  auto& rocking = obj->Add<JxBobbleAngle>();
  bobble.ymul = 0;
  RunFor(0.4f);
  EXPECT_NE(obj->position.x, 1);
  EXPECT_TRUE(Near(obj->position, {1, 2, 3}, 0.2f));
  EXPECT_NEAR(obj->angle, 8, 0.01);

  G::SafeDestroy(bobble);
  G::SafeDestroy(rocking);
  Step();
  EXPECT_EQ(obj->position, Vec3(1, 2, 3));
  EXPECT_EQ(obj->angle, 30);
}

TEST_F(EffectTest, ABobbleGivesWayToATween) {
  obj->Add<JxInterp>().Set({1, 0, 0}, 1, Easing::Linear);
  // Both would write the position, so the bobble is switched off.
  EXPECT_FALSE(obj->Add<JxBobble>().Enabled());
}

TEST_F(EffectTest, APulseBreathesAboutTheScaleOfItsFirstFrame) {
  obj->Add<JxPulse>().speed = kPi;
  // Set after the component is added but before its first frame, which is when the pulse takes its
  // base. Thirty frames later the scale is 1.5 times that.
  obj->scale = {2, 4, 3};
  Step(31);
  EXPECT_TRUE(Near(obj->scale, {3, 6, 3}));
}

TEST_F(EffectTest, ASpriteFadesAlongItsCurveAfterTheDelay) {
  auto& renderer = obj->Add<SpriteRenderer>();
  renderer.color = {1, 0, 0, 0.8f};
  auto& fade = obj->Add<JxSpriteFade>();
  fade.delay = 3;
  fade.easing = Easing::QuadraticIn;
  RunFor(3);
  EXPECT_EQ(renderer.color.a, 0.8f);
  RunFor(0.5f);
  // Half way through a fade of one second the quadratic curve has reached 0.25, and 0.8 * (1 -
  // 0.25) = 0.6.
  EXPECT_NEAR(renderer.color.a, 0.6f, 0.03);
  RunFor(0.6f);
  EXPECT_EQ(renderer.color, (Color{1, 0, 0, 0}));
}

TEST_F(EffectTest, DepthFollowsHeightTenTimesASecond) {
  obj->Add<Depth>();
  Step();
  EXPECT_FLOAT_EQ(obj->position.z, -13);
  obj->position.y = 6;
  // Five frames are too few for the next refresh, so the old depth still stands; two more bring
  // the new one.
  Step(5);
  EXPECT_FLOAT_EQ(obj->position.z, -13);
  Step(2);
  EXPECT_FLOAT_EQ(obj->position.z, -3);
}

TEST_F(EffectTest, OnlyAPositiveLifetimeEnds) {
  const Ref<JxDestroy> immortal = &ObjectAt({}).Add<JxDestroy>();
  obj->Add<JxDestroy>().duration = 1.5f;
  RunFor(1.45f);
  EXPECT_TRUE(obj);
  RunFor(0.1f);
  EXPECT_FALSE(obj);
  EXPECT_TRUE(immortal);
}

TEST_F(EffectTest, WhatLeavesThePaddedViewIsDestroyed) {
  G::screen_width_curr = 16;
  G::screen_height_curr = 10;
  struct Case {
    Vec3 position;
    bool checky;
    bool survives;
  };
  // Half the view is 8 by 5. The first survivor lies 3.1 and 1.9 beyond it, while 3.3 across or
  // 2.1 up is too far. Without checky, height does not count.
  const Case cases[] = {{{11.1f, 6.9f, 0}, true, true},
                        {{-11.3f, 0, 0}, true, false},
                        {{0, 7.1f, 0}, true, false},
                        {{0, 99, 0}, false, true}};
  for (const Case& test : cases) {
    obj = &ObjectAt(test.position);
    obj->Add<JxDestroyOffScreen>().checky = test.checky;
    Step();
    EXPECT_EQ(obj != nullptr, test.survives) << &test - cases;
  }
}

TEST_F(EffectTest, AnEffectLastsAsLongAsAnyOfItsSystems) {
  auto& system = ObjectAt({}, obj).Add<ParticleSystem>();
  system.loop = true;
  system.Play();
  auto& watcher = obj->Add<JxAutoDestroyPeff>();
  RunFor(3);
  ASSERT_TRUE(obj);
  watcher.StopAll();
  RunFor(0.25f);
  EXPECT_FALSE(obj);
}

TEST_F(EffectTest, AFollowerTracksItsTargetAndGoesWithIt) {
  SceneObject& target = ObjectAt({1, 1, 0}, &ObjectAt({3, 1, -5}));
  auto& follower = obj->Add<JxFollowObject>();
  follower.target = &target;
  follower.offset = {0, 1, 0};
  follower.xmul = 0.5f;
  follower.lockz = true;
  follower.locked_z = 15;
  obj->scale = {2, 2, 1};
  follower.EnableScaling();
  target.scale = {-1, 3, 1};
  Step();
  // The target stands at 3 + 1 = 4 and 1 + 1 = 2 in the world. So x is 4 * 0.5 = 2, y is 2 + 1 =
  // 3, and z is the locked 15.
  EXPECT_TRUE(Near(obj->position, {2, 3, 15}));
  EXPECT_TRUE(Near(obj->scale, {-2, 6, 1}));

  target.Destroy();
  Step(2);
  EXPECT_FALSE(obj);
}

TEST_F(EffectTest, ActivityIsCopiedFromTheWholeLineOfParents) {
  SceneObject& parent = ObjectAt({});
  // The link sits on an object of its own, so it keeps running while obj is inactive.
  const Ref<JxCopyActive> link = &ObjectAt({}).Add<JxCopyActive>();
  link->obj = obj;
  link->src = &ObjectAt({}, &parent);
  for (const bool active : {false, true}) {
    parent.SetActive(active);
    Step();
    EXPECT_EQ(obj->Active(), active);
  }
  parent.Destroy();
  Step(2);
  EXPECT_FALSE(link);
}

}  // namespace
