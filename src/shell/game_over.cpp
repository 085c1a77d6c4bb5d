// Two lines slide in over a failing picture, and any touch leads back to town.
#include "shell/game_over.h"

#include "definitions/save_data.h"
#include "shell/game.h"
#include "shell/options.h"
#include "toolkit/jx_interp.h"
#include "toolkit/layers.h"
#include "toolkit/multi_line_text.h"

namespace {

// On creation the screen turns on the topmost camera, sends a headline down and a prompt up into
// view, and starts the old-television fade. OnFrame then waits until the lock has run out and a
// finger is down, sends the player to town and destroys its own object. OnDestroyNow takes back
// the camera and the fade, so both end with the screen however it is removed.
constexpr float kBeyondEdge = 3;
constexpr float kLabelDepth = -150;
constexpr float kHeadlineScale = 2.5f;
constexpr float kHeadlineY = 0.7f;
constexpr float kPromptY = -3.2f;
constexpr float kSlideDelay = 1;
constexpr float kSlideTime = 1;
// Shorter than the slide, which starts after 1 second and ends after 2, so a touch counts half a
// second before the lines come to rest.
constexpr float kLockTime = 1.5f;

MultiLineText& SlideIn(std::string text, float scale, float fromY, float toY) {
  MultiLineText& label = MultiLineText::Create();
  G::SetLayer_r(label.Object(), G::layer_topmost);
  label.text = std::move(text);
  label.y0 = fromY;
  label.z = kLabelDepth;
  label.lineSize *= scale;
  label.Shadow();
  label.Apply();
  G::SingleComponent<JxInterp>(label.Object()).Set({0, toY, 0}, kSlideTime, Easing::CubicOut, false, kSlideDelay);
  return label;
}

}  // namespace

void GameOver::OnCreate() {
  Comp::OnCreate();
  instance = this;
  Object().layer = G::layer_topmost;
  game->camTopMost->SetEnabled(true);

  // The view is taller during a ride.
  const float offScreenY = game->camsize + kBeyondEdge;
  // With a camsize of 5 the headline starts at 8 and the prompt at -8.
  label1 = &SlideIn("Congratulations!\nYou Died!", kHeadlineScale, offScreenY, kHeadlineY);
  label3 = &SlideIn("(Tap To Continue)", 1, -offScreenY, kPromptY);
  game->FadeInOldTV();
  nextCanTap = Time::Now() + kLockTime;

  // Or the prompt would lie over the button that resets the game.
  if (Options::instance) Options::instance->Close();
}

void GameOver::OnFrame() {
  // Any touch counts, not just a new one, so a finger held down since the fight leaves as soon as
  // the lock ends.
  if (Time::Now() <= nextCanTap || Input::Touches().empty()) return;
  game->EndRain();
  // An empty name makes SetBackground do nothing on arrival, which leaves the town's own scenery
  // in place.
  game->nextbg.clear();
  game->nextzone = SaveData::instance->zone;
  game->GoBackToTown(-1);
  G::SafeDestroy(Object());
}

void GameOver::OnDestroyNow() {
  Comp::OnDestroyNow();
  game->camTopMost->SetEnabled(false);
  game->FadeOutOldTV();
  instance = nullptr;
}
