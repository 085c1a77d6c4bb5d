// What a frame sees of fingers and keys, and the shapes that the view may take.
#include "engine/platform/input.h"

#include <gmock/gmock.h>

#include "engine/platform/window.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public EngineTest {
 protected:
  // Runs one frame and returns the phases it shows, in the order in which the fingers came down:
  // finger 7 is listed before finger 3.
  std::vector<TouchPhase> NextPhases() {
    Step();
    std::vector<TouchPhase> phases;
    for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
    return phases;
  }
};

TEST_F(InputTest, EachFingerGoesThroughItsOwnPhases) {
  Input::FingerDown(7, {10, 10});
  EXPECT_THAT(NextPhases(), ElementsAre(Began));
  Input::FingerDown(3, {50, 50});
  EXPECT_THAT(NextPhases(), ElementsAre(Stationary, Began));
  Input::FingerMove(3, {60, 50});
  Input::FingerUp(7);
  EXPECT_THAT(NextPhases(), ElementsAre(Ended, Moved));
  Input::CancelFingers();
  EXPECT_THAT(NextPhases(), ElementsAre(Canceled));
  // An ended or cancelled finger is shown for one frame and then dropped.
  EXPECT_THAT(NextPhases(), ElementsAre());
}

TEST_F(InputTest, AClickOrAKeyStrokeBetweenTwoFramesIsNotLost) {
  // Press, move and release arrive within one frame. The first frame shows the press where it
  // happened, at (10, 10), and holds the rest back for the next; the key is likewise held for one
  // frame.
  Input::FingerDown(Input::kMouseFinger, {10, 10});
  Input::FingerMove(Input::kMouseFinger, {90, 90});
  Input::FingerUp(Input::kMouseFinger);
  Input::SetKey(Key::Space, true);
  Input::SetKey(Key::Space, false);

  EXPECT_THAT(NextPhases(), ElementsAre(Began));
  EXPECT_EQ(Input::MousePosition(), Vec2(10, 10));
  EXPECT_TRUE(Input::MouseWentDown() && Input::KeyWentDown(Key::Space) && Input::KeyHeld(Key::Space));
  EXPECT_THAT(NextPhases(), ElementsAre(Ended));
  EXPECT_FALSE(Input::MouseHeld() || Input::KeyHeld(Key::Space));
}

TEST(WindowTest, TheViewStaysBetweenSixteenToTenAndTwoToOne) {
  // 1920 × 1080 lies between the limits and is kept. 1024 × 768 is too tall, so the height becomes
  // 1024 / 1.6 = 640; 3440 × 1440 is too wide, so the width becomes 2 × 1440 = 2880.
  EXPECT_EQ(Window::ViewSizeFor({1920, 1080}), Vec2(1920, 1080));
  EXPECT_EQ(Window::ViewSizeFor({1024, 768}), Vec2(1024, 640));
  EXPECT_EQ(Window::ViewSizeFor({3440, 1440}), Vec2(2880, 1440));
}

}  // namespace
