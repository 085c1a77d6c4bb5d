// JxInterp, JxTerp and the keyframe sets.
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"
#include "toolkit/jx_terp.h"
#include "toolkit/toolkit_fixture.h"

namespace {

// Frames are a sixteenth of a second, which adds up without rounding.
class TweenTest : public ToolkitTest {
 protected:
  // Runs tweens on the test object and compares them with values worked out by hand. JxInterp
  // moves an object, JxTerp a float found by name, and JxAnim plays a keyframe set; each removes
  // itself when done. JxInterp takes its first step inside Set, by the length of the current
  // frame, so the constructor runs one frame to make that length 1/16 s. The keyframe tests use
  // other frame lengths.
  TweenTest() { Tick(); }

  void Tick(int frames = 1) { Step(frames, 1.0f / 16); }

  JxInterp& Interp() const { return G::SingleComponent<JxInterp>(*obj); }
};

struct Iris : Behaviour, NamedFloats {
  float radius = 0;

  float* FindFloat(std::string_view name) override { return name == "Radius" ? &radius : nullptr; }
};

TEST_F(TweenTest, StepsAtOnceAndLeavesDepthAndAngleAlone) {
  obj->SetParent(&ObjectAt({}));
  obj->Parent()->angle = 45;
  obj->position.z = 7;
  obj->angle = 10;
  Interp().Set({4, 0, -99}, 0.25f, Easing::Linear);
  // Set has already used one of the four frames in 0.25 s, so x is 4 / 4 = 1 before any Tick.
  EXPECT_TRUE(Near(obj->position, {1, 0, 7}));
  Tick(3);
  EXPECT_EQ(obj->position, Vec3(4, 0, 7));
  EXPECT_EQ(obj->angle, 10);
  EXPECT_EQ(obj->Get<JxInterp>(), nullptr);
}

TEST_F(TweenTest, WaitsOutItsDelayAndNeverOvershoots) {
  Interp().Set({1, 0, 0}, 1, Easing::BackOut, true, 0.25f);
  Tick(3);
  EXPECT_EQ(obj->position.x, 0);
  for (int frame = 0; frame < 15; ++frame) {
    Tick();
    // This easing normally runs past its goal, so the upper bound shows that the position is held
    // back.
    EXPECT_THAT(obj->position.x, testing::AllOf(testing::Gt(0), testing::Le(1)));
  }
  Tick();
  EXPECT_FALSE(obj);
}

TEST_F(TweenTest, FinishesOnceEvenWhenForced) {
  int finishes = 0;
  Interp().Set({4, 0, 0}, 1, Easing::CubicOut);
  // Adds 100 if the tween is already being destroyed, so a total of 1 proves a single call, made
  // before that.
  Interp().onfinish = [&](JxInterp& terp) { finishes += terp.beingDestroyed ? 100 : 1; };
  Interp().ForceFinish();
  EXPECT_EQ(obj->position.x, 4);
  Tick(2);
  EXPECT_EQ(finishes, 1);
}

TEST_F(TweenTest, OptionsShapeThePathHalfWay) {
  struct Case {
    std::function<void(JxInterp&)> option;
    Vec3 position;
    Vec3 scale{1, 1, 1};
  };
  // Eight of sixteen frames have run at the check, so a plain move stands at (2, -0.5).
  // ProjectileY adds 0.6 to y. A start moved to (2, 1) gives the middle (3, 0), and a start scale
  // of 3 gives 2.
  const Case cases[] = {
      {[](JxInterp& terp) { terp.ProjectileY(0.6f); }, {2, 0.1f, 0}},
      {[](JxInterp& terp) { terp.Bend(0.5f); }, {1.5f, 1.5f, 0}},
      {[](JxInterp& terp) {
         terp.SetPos1ToObject(&ObjectAt({2, 1, 0}));
       },
       {3, 0, 0}},
      {[](JxInterp& terp) { terp.SetScale1Rel(3); }, {2, -0.5f, 0}, {2, 2, 1}},
  };
  for (const Case& test : cases) {
    obj = &ObjectAt({});
    Interp().Set({4, -1, 0}, 1, Easing::Linear);
    test.option(Interp());
    Tick(7);
    EXPECT_TRUE(Near(obj->position, test.position));
    EXPECT_TRUE(Near(obj->scale, test.scale));
  }
}

TEST_F(TweenTest, DriftRisesAndStillArrives) {
  Interp().Set({}, 1, Easing::CubicIn);
  Interp().ExplodeUp(8);
  Tick(7);
  EXPECT_GT(obj->position.y, 1.5f);
  Tick(8);
  EXPECT_EQ(obj->position, Vec3());
}

TEST_F(TweenTest, ANamedNumberIsEasedAndCanBeRetargeted) {
  auto& iris = obj->Add<Iris>();
  JxTerp& terp = JxTerp::Apply(iris, "Radius", 8, 1, Easing::CubicIn, 0.28f);
  Tick(4 + 8);
  // Half way, the cubic curve gives 8 * 0.125 = 1.
  EXPECT_FLOAT_EQ(iris.radius, 1);

  EXPECT_EQ(&JxTerp::Apply(iris, "Radius", 0.3f, 0.5f, Easing::Linear), &terp);
  Tick(4);
  // Retargeting starts from the present 1, so half of the way to 0.3 is 0.65.
  EXPECT_FLOAT_EQ(iris.radius, 0.65f);
  Tick(5);
  EXPECT_EQ(iris.radius, 0.3f);
  EXPECT_EQ(obj->Get<JxTerp>(), nullptr);
}

TEST_F(TweenTest, ANumberTweenNeedsItsNumber) {
  auto& iris = obj->Add<Iris>();
  EXPECT_ANY_THROW(JxTerp::Apply(iris, "Width", 1, 1, Easing::Linear));
  JxTerp::Apply(iris, "Radius", 1, 1, Easing::Linear);
  // The tween writes into a field of iris, so it has to end when iris goes.
  iris.Destroy();
  Tick(2);
  EXPECT_EQ(obj->Get<JxTerp>(), nullptr);
}

using KeyframeTest = ToolkitTest;

TEST_F(KeyframeTest, SetsHaveTheirLengthsAndEndings) {
  struct Case {
    const char* name;
    int length;
    float angle;
    Vec2 scale;
  };
  const Case cases[] = {
      {"JellyAppear", 24, 0, {1, 1}},
      {"JellyTap", 20, 0, {1, 1}},
      {"Portal", 104, 0, {1, 1}},
      {"Reveal", 48, 0, {1, 1}},
      {"Test", 30, 0, {0.327f, 1}},
      {"Unlock", 107, -19.73f, {1, 1}},
      {"UnlockAnimation", 110, -15.45f, {1, 0.795f}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    obj->angle = 10;
    obj->scale = {2, 2, 3};
    const Ref<JxAnim> anim = &JxAnim::Apply(*obj, test.name);
    for (int frame = 0; frame < test.length; ++frame, Step()) ASSERT_EQ(anim->frameIndex, frame);
    Step();
    EXPECT_FALSE(anim);
    // Angles are added to the 10 that the object had, and scales multiply its 2, so Test ends at
    // 0.654 across.
    EXPECT_NEAR(obj->angle, 10 + test.angle, 1e-4);
    EXPECT_TRUE(Near(obj->scale, {test.scale * 2.0f, 3}));
  }
  EXPECT_ANY_THROW(JxAnim::Apply(*obj, "Wobble"));
}

TEST_F(KeyframeTest, LongFramesSkipFramesAndStillShowTheLast) {
  constexpr float kSlowFrame = 0.1f;
  Step(1, kSlowFrame);
  const Ref<JxAnim> anim = &JxAnim::Apply(*obj, "JellyTap");
  std::vector<int> shown{anim->frameIndex};
  for (Step(1, kSlowFrame); anim; Step(1, kSlowFrame)) shown.push_back(anim->frameIndex);
  // Each frame of 0.1 s moves on by 6. After 18 would come 24, past the end, so 19 is shown before
  // the component goes.
  EXPECT_THAT(shown, testing::ElementsAre(0, 6, 12, 18, 19));
  EXPECT_EQ(obj->scale, Vec3(1, 1, 1));
}

TEST_F(KeyframeTest, ASecondTapStartsOverFromTheTrueSize) {
  obj->scale = {2, 2, 1};
  JxAnim& first = JxAnim::Apply(*obj, "JellyTap");
  Step(6);
  EXPECT_EQ(&JxAnim::Apply(*obj, "JellyTap"), &first);
  // The restart works from the size before the first tap, not the one part way through it, or
  // repeated taps would pile up.
  EXPECT_TRUE(Near(obj->scale, {2.018f, 2, 1}));
}

}  // namespace
