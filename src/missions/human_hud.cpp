// Builds the heads-up display, and redraws what changes.
#include "missions/human_hud.h"

#include <algorithm>

#include "definitions/guns.h"
#include "missions/human_hud_parts.h"
#include "missions/menu_parts.h"
#include "toolkit/g.h"
#include "toolkit/jx_anim.h"
#include "toolkit/sprite_array.h"

namespace {

// Builds the display from two rows of pips, a charge bar and a round weapon icon, then redraws a
// part when a new value is pushed in. Hearts are redrawn at once, while bullet counts are stored
// and drawn by OnFrame at a limited rate unless the caller forces them. The charge bar and the
// bullets take turns: Charge empties the row and shows the bar, and the next NumBullets hides it.
// Weapon pictures are created on first use and kept by type, with only the current one active.
struct Row {
  Vec3 position;
  int pips;
  float gap;
  const char* full;
  const char* empty;
};
constexpr Row kHearts{{1.15f, 0.357f, -1}, 16, 0.45f, "ui/humanhud/heart1", "ui/humanhud/heart1b"};
constexpr Row kBullets{{1.157f, -0.09f, -1}, 50, 0.16f, "ui/humanhud/headbullet1", "ui/humanhud/headbullet1b"};

constexpr Vec3 kChargeBarPosition{2.258f, -0.121f, 0};
constexpr float kBulletRedrawInterval = 0.1f;
constexpr float kIconSize = 1.25f;  // in widths of its frame, times the weapon's own `scaleForButton`
// A long gun's `scaleForButton` suits the buttons, but here it would reach over the rim: no picture is wider than its
// frame.
constexpr float kWidestIcon = 1;
constexpr float kIconAngle = 30;
constexpr Vec3 kAway{0, 5, 0};

SceneObject& CreatePart(SceneObject& hud, Vec3 position) {
  SceneObject& part = SceneObject::Create();
  part.SetParent(&hud, Keep::Local);
  part.position = position;
  return part;
}

SpriteArray& CreateRow(SceneObject& hud, const Row& layout) {
  SpriteArray& row = CreatePart(hud, layout.position).Add<SpriteArray>();
  row.spritePathFilled = layout.full;
  row.spritePathEmpty = layout.empty;
  row.gap = layout.gap;
  row.SetN(layout.pips);
  row.ForceStart();
  return row;
}

}  // namespace

void HumanHud::OnCreate() {
  Comp::OnCreate();
  instance = this;
  Object().name = "humanhud";
  // Keeps the resting place in pos0 as well, since GoAway and ComeBack both slide relative to it.
  // With a screen_ex of 9, x is -8, one unit in from the left edge.
  Object().position = pos0 = {1 - G::screen_ex, G::screen_ey - 1, kScreenDepth};
  roundIcon = &Object().Child("headcircle").Require<SpriteRenderer>();
  hearts = &CreateRow(Object(), kHearts);
  bullets = &CreateRow(Object(), kBullets);

  humanProgBar = &CreatePart(Object(), kChargeBarPosition).Add<HumanHudProgBar>();
  humanProgBar->SetT(0.5f);
  humanProgBar->Object().SetActive(false);
  G::SetLayer_r(Object(), G::layer_noeffects);
}

// Something to show until the player's first update.
void HumanHud::OnFirstFrame() {
  NumBullets(5, 0);
  NumHearts(1, 1);
  SetCurrGenTypeForIcon(&G::gun_dagger);
}

void HumanHud::OnFrame() {
  // After a redraw at 2.0 seconds, a change at 2.03 waits until the time has passed 2.1. Changes
  // in between merge, because only the last values given are drawn.
  if (!updateBullets || nextBullets >= Time::Now()) return;
  NumBullets_Final();
  updateBullets = false;
  nextBullets = Time::Now() + kBulletRedrawInterval;
}

void HumanHud::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
}

void HumanHud::NumHearts(int n, int max, bool force) {
  if (n == prevNumHearts && max == prevMaxHearts && !force) return;
  prevNumHearts = n;
  prevMaxHearts = max;
  NumHearts_Final();
}

void HumanHud::NumHearts_Final() {
  hearts->SetFilled(prevNumHearts);
  hearts->SetEmpty(prevMaxHearts);
}

void HumanHud::NumBullets(int n, int max, bool force) {
  // Comes before the early return, so that the bar goes away even when the count is the same as
  // before.
  humanProgBar->Object().SetActive(false);
  if (n == prevNumBullets && max == prevMaxBullets && !force) return;
  prevNumBullets = n;
  prevMaxBullets = max;
  if (force) {
    NumBullets_Final();
  } else {
    updateBullets = true;
  }
}

void HumanHud::NumBullets_Final() {
  bullets->SetEmpty(prevMaxBullets);
  bullets->SetFilled(prevNumBullets);
}

void HumanHud::Charge(float t) {
  // Must come before the bar is shown, because NumBullets hides it. Storing 0 and 0 also makes the
  // next real count differ, so the row is drawn again after the charge.
  NumBullets(0, 0, /*force=*/true);
  humanProgBar->Object().SetActive(true);
  humanProgBar->SetT(t);
}

void HumanHud::SetCurrGenTypeForIcon(const G::GenType* type) {
  if (type == currgentype_) return;
  currgentype_ = type;
  // The old picture is only switched off, so returning to that weapon finds it in genTypes_ again.
  if (currgentypeIcon) currgentypeIcon->Object().SetActive(false);
  if (!type) return;

  currgentypeIcon = &IconOf(*type);
  SceneObject& picture = currgentypeIcon->Object();
  const SceneObject& frame = roundIcon->Object();
  // A scaleForButton of 0.7 gives 0.875 of the frame's width, while 1.2 would give 1.5 and is held
  // at 1.
  const float span = std::min(type->scaleForButton * kIconSize, kWidestIcon) * frame.scale.x * SpanOf(*roundIcon);
  picture.SetActive(true);
  FitPicture(*currgentypeIcon, span, kIconAngle, frame.position + Vec3(0, 0, -5));
  JxAnim::Apply(picture, "Reveal");
}

SpriteRenderer& HumanHud::IconOf(const G::GenType& type) {
  // A reference into the map, where a new type starts with an empty entry, so the assignment below
  // is what stores the picture for next time.
  Ref<SpriteRenderer>& icon = genTypes_[&type];
  if (!icon) {
    SceneObject& picture = CreateSpriteAsChildObject(type.sprite);
    picture.name = "humanHudIcon";
    // Set here because the picture is made after OnCreate has given the other parts their layer.
    picture.layer = G::layer_noeffects;
    icon = &picture.Require<SpriteRenderer>();
  }
  return *icon;
}

// Pips count from 0, so with three hearts filled the burst is at pip 2.
void HumanHud::PeffLastHeart() { SparkleAtPip(*hearts, hearts->Filled() - 1, 0.6f); }

void HumanHud::GoAway() { SlideOut(Object(), pos0 + kAway); }

void HumanHud::ComeBack() { SlideIn(Object(), pos0); }
