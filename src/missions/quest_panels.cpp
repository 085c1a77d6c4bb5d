// A mission in panels: the view is locked until it is cleared, and then follows the player to the next.
#include <algorithm>

#include "actors/enemy.h"
#include "actors/player.h"
#include "definitions/quests.h"
#include "missions/quest.h"
#include "missions/staging.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/upcalls.h"

namespace {

constexpr float kPanelStride = 0.75f;  // view widths

// The camera gets a head start on a player who is this near to the right edge.
constexpr float kLongestLead = 5;

}  // namespace

void Quest::BeginPanel() {
  ++currpanel;
  numZombiesLeftForThisPart = Hurried() ? 1 : type->maxZombiesPerPanel;
  focusObject = &Staging::FocusCameraAt(*game, player->Object().position);
  SolidifyPanel(G::MainCameraPosition().x);
}

void Quest::SolidifyPanel(float x) {
  game->camRestrict = true;
  game->camRestrictHumans = true;
  game->camRestrict_x0 = x - G::screen_ex;
  game->camRestrict_x1 = x + G::screen_ex;
}

void Quest::CheckPanel() {
  if (goingToNextPanel || numZombiesLeftForThisPart > 0 || Enemy::NumAlive() > 0) return;
  if (currpanel < type->npanels) {
    GoToNextPanel();
  } else {
    Win();
  }
}

void Quest::GoToNextPanel() {
  Alert::instanceTopRight->ChangeText("Continue ->", /*delay=*/0.5f, -1, /*anim=*/true, /*fade=*/false);
  goingToNextPanel = true;
  playerx0 = player->Object().position.x;
  focusx0 = focusObject->position.x;
  focusOffsetx = 0;
  nextPanelXCenter = focusx0 + kPanelStride * G::screen_width;
  Staging::FreeCamera(*game);
}

void Quest::FollowToNextPanel() {
  const float lead = std::clamp(playerx0 - (focusx0 + G::screen_ex - kLongestLead), 0.0f, kLongestLead);
  focusOffsetx = std::max(focusOffsetx, lead + player->Object().position.x - playerx0);

  const float x = focusx0 + focusOffsetx;
  if (x > nextPanelXCenter) {
    goingToNextPanel = false;
    BeginPanel();
    Alert::instanceTopRight->ChangeText("");
  }
  focusObject->position.x = std::min(x, nextPanelXCenter);
}
