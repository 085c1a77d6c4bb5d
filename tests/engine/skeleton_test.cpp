// Tracks, events and poses, on a crane whose jib starts level at a height of 2 and is 2 long.
#include "engine/skeleton/skeleton.h"

#include <gmock/gmock.h>

#include "engine/render/sprite_renderer.h"
#include "picture_test.h"

namespace {

using testing::ElementsAre;

// Plays animations on the tracks of one crane, lets time pass and checks its bones, the pieces in
// its slots, the events fired and the pixels drawn. The fixture builds the crane from JSON, keeps
// a reference to its jib and collects event names in the order they fire. Tests play on track 0 as
// the base and on track 1 over it; a change to a track shows in the bones once the crane is posed
// or a step has run.
class SkeletonTest : public PictureTest {
 protected:
  SkeletonTest() {
    crane.onEvent = [this](std::string_view event) { events.emplace_back(event); };
  }

  Skeleton& crane = Make<Skeleton>("Skeleton", R"({"figure": "crane"})");
  const Bone& jib = *crane.FindBone("jib");
  std::vector<std::string> events;
};

TEST_F(SkeletonTest, BonesCarryTheirChildrenAndKeepTheLastPose) {
  const auto entry = crane.Play(0, "raise", false);
  // At double speed, 0.6 s of game time is 1.2 s of animation, past the end.
  entry->timeScale = 2;
  RunFor(0.6f);
  EXPECT_TRUE(entry->Finished());
  crane.ClearTrack(0);
  RunFor(1);
  const Bone& hook = *crane.FindBone("hook");
  // Raised upright, the jib of length 2 starts at height 2 and carries the hook to (0, 4). The
  // pose holds although the track was cleared a second ago.
  EXPECT_LT(glm::distance(hook.FigurePosition(), Vec2(0, 4)), 1e-4);
  EXPECT_NEAR(hook.FigureAngle(), 90, 1e-3);
  EXPECT_EQ(crane.Piece("jib"), "flag");
  EXPECT_THAT(events, ElementsAre("start", "middle", "end"));
}

TEST_F(SkeletonTest, AHigherTrackBlendsInOverTheChannelsThatItKeysAndOutAgain) {
  crane.Play(0, "sag", true);
  crane.Pose();
  // Frozen at its start, the animation does not move, so the changes in rotation come from the
  // blend alone.
  crane.Play(1, "raise", false)->timeScale = 0;
  Step(3);
  EXPECT_NEAR(jib.rotation, -20, 0.01);
  Step(4);
  EXPECT_NEAR(jib.rotation, 0, 0.01);
  // The position still comes from the lower track, as the higher animation keys the rotation but
  // not this.
  EXPECT_LT(glm::distance(jib.FigurePosition(), Vec2(1, 2.5f)), 1e-4);
  crane.ClearTrack(1);
  Step(3);
  EXPECT_NEAR(jib.rotation, -20, 0.01);
}

TEST_F(SkeletonTest, ALoopMissesNoEventAndGivesWayToTheQueueAtItsEnd) {
  crane.Play(0, "raise", true)->timeScale = 12;
  // 12 * 0.1 = 1.2 s of animation in a single step, more than a whole round, so events from the
  // end and from the next start fall into one step.
  Step(1, 0.1f);
  crane.Queue(0, "sag", true);
  EXPECT_EQ(crane.Current(0)->animation, "raise");
  Step(1, 0.1f);
  EXPECT_EQ(crane.Current(0)->animation, "sag");
  RunFor(1);
  // The queued animation takes over at the end of the second round, so there is no third "start".
  EXPECT_THAT(events, ElementsAre("start", "middle", "end", "start", "middle", "end"));
}

TEST_F(SkeletonTest, AReplacedAnimationStillFiresButAClearedOneDoesNot) {
  crane.Play(0, "raise", false)->time = 0.45f;
  crane.Play(1, "raise", false)->time = 0.95f;
  // One step brings the times to about 0.467 and 0.967, so that both are replaced or cleared while
  // under way.
  Step();
  crane.Play(0, "sag", true);
  crane.ClearTrack(1);
  RunFor(1);
  EXPECT_THAT(events, ElementsAre("middle"));
}

TEST_F(SkeletonTest, ALowerTrackHasASlotOnlyOnceTheHigherOneLetsGo) {
  crane.Play(0, "raise", false);
  crane.Play(1, "sag", true);
  RunFor(0.8f);
  // The lower animation has already switched the slot to the flag, but the higher track holds it
  // until it is cleared.
  EXPECT_EQ(crane.Piece("jib"), "jib");
  crane.ClearTrack(1);
  RunFor(0.1f);
  EXPECT_EQ(crane.Piece("jib"), "flag");
}

TEST_F(SkeletonTest, AWrongNameIsAnErrorThatChangesNothing) {
  crane.Play(0, "sag", true);
  // Play returns an entry that can be written to even for an unknown name, and writing to it must
  // not touch the one that is playing.
  crane.Play(0, "dance", true)->timeScale = 2;
  crane.SetSkin("pink");
  crane.SetPiece("jib", "anchor");
  crane.SetFigure("heron");
  expectedErrors = 4;
  EXPECT_EQ(crane.Current(0)->animation, "sag");
  EXPECT_EQ(crane.Piece("jib"), "jib");
}

TEST_F(SkeletonTest, SlotsShowTheirSkinTintedWithRoomForASpriteBetweenThem) {
  // Half a spacing back, the disc lies behind the jib's slot and in front of the mast's.
  Make<SpriteRenderer>("SpriteRenderer", R"({"sprite": "disc"})", {0, 2, crane.zSpacing / 2});
  crane.SetSkin("blue");
  Shoot();
  EXPECT_EQ(At(0, 1), kRed);
  EXPECT_EQ(At(0, 1.65f), kWhite);
  EXPECT_EQ(At(0.2f, 2), kBlue);

  crane.SetPiece("jib", "flag");
  crane.color = {0, 1, 1};
  crane.addColor = {0, 0, 0.2f, 0};
  crane.Object().scale.x = -1;
  Shoot();
  // The tint removes red, and the added 0.2 of blue gives 51 (33). The mirrored figure has its jib
  // on the left.
  EXPECT_EQ(At(-1.5f, 2), "00ff33");
  EXPECT_EQ(At(-0.8f, 2), kBlack);
  EXPECT_LT(glm::length(Sprite::Find("flag")->bounds.Center()), 1e-4);

  crane.SetPiece("mast", "");
  Shoot();
  EXPECT_EQ(At(-1.5f, 2), kBlack) << "the jib's slot is on the mast's";
}

}  // namespace
