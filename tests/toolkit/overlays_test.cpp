// The dimmer, the text alerts and the tutorial's hand.
#include "toolkit/alert.h"
#include "toolkit/black_fade.h"
#include "toolkit/hand_alert.h"
#include "toolkit/jx_anim.h"
#include "toolkit/layers.h"
#include "toolkit/lifetime.h"
#include "toolkit/toolkit_fixture.h"

namespace {

using DimmerTest = ToolkitTest;

// Drives the overlays by frames and reads what the player would see: the dimmer's darkness, the
// alert's text and alpha, and the rings that the hand sends out. Dimmers share one figure, the
// greatest alpha among those still open. Many checks come in pairs, just before and just after the
// moment when something should change.
TEST_F(DimmerTest, TheDarkestOneCountsUntilAllAreClosed) {
  const Ref<BlackFade> first = &BlackFade::Create(-50);
  RunFor(0.7f);
  const Ref<BlackFade> second = &BlackFade::Create(-80);
  Step(20);
  EXPECT_FLOAT_EQ(BlackFade::MaxAlpha(), 0.7f);
  G::SafeDestroyObject(first);
  // No frame has run since the request, so a dimmer that is going stops counting at once. The
  // second is half way to 0.7.
  EXPECT_NEAR(BlackFade::MaxAlpha(), 0.35f, 1e-4);

  second->Close();
  // Closing from 0.35 takes as many frames as getting there did, about 20.
  Step(19);
  EXPECT_TRUE(second);
  Step(2);
  EXPECT_FALSE(second);
  EXPECT_EQ(BlackFade::MaxAlpha(), 0);
}

class AlertTest : public ToolkitTest {
 protected:
  std::string Shown() const { return alert.back->Object().Active() ? alert.textField->text : "(hidden)"; }
  float Alpha() const { return alert.textField->color.a; }

  Alert& alert = Instantiate("prefabs/alert").Require<Alert>();
};

TEST_F(AlertTest, WaitsShowsAndFadesByTheTimeOfTheRequest) {
  EXPECT_EQ(Alert::instanceBottom.Get(), &alert);
  alert.ChangeText("Old Town", 1, 2, true, true);
  RunFor(0.9f);
  EXPECT_EQ(Shown(), "(hidden)");
  RunFor(0.2f);
  EXPECT_EQ(Shown(), "Old Town");
  EXPECT_TRUE(alert.Object().Get<JxAnim>());
  RunFor(1.4f);
  // This is 2.5 s after the request. The text is gone by 3.1 s, past the wait of 1 s and the show
  // time of 2 s.
  EXPECT_NEAR(Alpha(), 0.875f, 0.02);
  RunFor(0.6f);
  EXPECT_EQ(Alpha(), 0);
}

TEST_F(AlertTest, ALastingTextOutlivesTheFadeOfTheOneBefore) {
  alert.ChangeText("Game Saved...", -1, 1, false, true);
  // A show time of -1 means to stay, and the new text must also cancel the fade that the first one
  // had coming.
  alert.ChangeText("Mission Complete!", -1, -1, false, false);
  RunFor(3);
  EXPECT_EQ(Shown(), "Mission Complete!");
  EXPECT_EQ(Alpha(), 1);

  alert.ChangeText("Mission Complete!", -1, -1, true, false);
  EXPECT_FALSE(alert.Object().Get<JxAnim>());
  alert.ChangeText("");
  EXPECT_EQ(Shown(), "(hidden)");
}

TEST_F(AlertTest, FadingDropsATextThatStillWaits) {
  alert.ChangeText("Continue ->", 0.5f, -1, true, false);
  alert.Fade();
  RunFor(1);
  EXPECT_EQ(Shown(), "(hidden)");
}

class HandTest : public ToolkitTest {
 protected:
  // Where the rings stand that were sent out since the last call.
  std::vector<Vec3> TakeRings() {
    std::vector<Vec3> rings;
    for (SceneObject* root : engine.GetScene().Roots()) {
      if (!root->Get<JxAutoDestroyPeff>() || !root->Active()) continue;
      rings.push_back(root->position);
      // Switching a ring off marks it as counted, so the next call passes over it.
      root->SetActive(false);
    }
    return rings;
  }

  int RingsDuring(int frames) {
    std::size_t rings = 0;
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      rings += TakeRings().size();
    }
    return static_cast<int>(rings);
  }
};

TEST_F(HandTest, TapsAtItsTargetFromTheFirstRingAndPointsAfterWaving) {
  obj->position = {4, 1, -10};
  const Ref<HandAlert> hand = &HandAlert::New(*obj, {0.5f, 1}, 20);
  hand->DoTaps();
  EXPECT_THAT(TakeRings(), testing::ElementsAre(Vec3(4.5f, 2, G::peffDepth)));

  // The first ring came without a frame, and the next waits until the hand has stopped waving.
  EXPECT_EQ(RingsDuring(70), 0);
  EXPECT_FALSE(hand->pointing);
  EXPECT_EQ(RingsDuring(6), 2);
  EXPECT_EQ(hand->Object().Children().size(), 1u);
  EXPECT_EQ(hand->handPoint->Object().angle, 20);

  HandAlert::DestroyAll();
  Step();
  EXPECT_FALSE(hand);
}

TEST_F(HandTest, DoubleTapsComeInPairs) {
  HandAlert& hand = HandAlert::New(Vec2(), 0);
  hand.waving = false;
  hand.DoDoubleTaps();
  EXPECT_EQ(RingsDuring(70), 2);
  EXPECT_EQ(RingsDuring(70), 2);
}

TEST_F(HandTest, PathsStartWhereTheFlightEnded) {
  HandAlert& glider = HandAlert::NewFlyTo({-9, 0}, {1, 1}, 0);
  glider.SinPath({3, 1});
  RunFor(0.4f + 1.2f + 0.2f);
  // The path starts from the end of the flight at (1, 1), not from (-9, 0) where the hand was
  // made.
  EXPECT_TRUE(Near(glider.Object().position, {1, 1, HandAlert::z0}));
  RunFor(0.15f + kPi / 3);
  EXPECT_TRUE(Near(glider.Object().position, {3, 1, HandAlert::z0}, 0.02f));
}

TEST_F(HandTest, EachDragStrokeAfterTheFirstStartsWithARing) {
  HandAlert& hand = HandAlert::New(Vec2(), 0);
  hand.DragPath({2, 0}, kPi);
  hand.Point();
  // Drops the rings sent so far, so that the counts below cover only what follows.
  TakeRings();
  EXPECT_EQ(RingsDuring(75), 0);
  EXPECT_NEAR(hand.Object().position.x, 2, 0.01);
  EXPECT_EQ(RingsDuring(120), 2);
}

}  // namespace
