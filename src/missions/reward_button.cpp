// Builds a reward's button, flies it in, and reports the tap that picks it.
#include "missions/reward_button.h"

#include <fmt/core.h>

#include <algorithm>

#include "definitions/hats.h"
#include "definitions/loot.h"
#include "definitions/perks.h"
#include "definitions/skins.h"
#include "missions/menu_parts.h"
#include "missions/reward_choices.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"
#include "toolkit/multi_line_text.h"

namespace {

constexpr float kFlightTime = 0.4f;
// Leaves time for the wobble to be seen before the choice is reported.
constexpr float kTimeToReact = 0.15f;

// The label's distance below the button: fixed, or at the start and the end of its slide.
constexpr float kLabelBelow = 1.1f;
constexpr float kSlideFrom = 0.5f;
constexpr float kSlideTo = 1.4f;
constexpr float kSlideTime = 0.7f;
constexpr float kLabelDepth = -250;

// In widths of the backdrop. A taller picture would reach into the label.
constexpr float kTallestPicture = 1.05f;

struct Pose {
  float size;  // in widths of the backdrop
  float angle;
};

// Gives the size and tilt for each kind of loot. CreateIcon multiplies the size by scaleForButton,
// so the division for the loot box cancels out and leaves 0.7. Whatever matches no case, weapons
// included, is drawn large and tilted.
Pose PoseOf(const G::GenType* loot) {
  if (dynamic_cast<const G::SkinType*>(loot)) return {0.8f, 0};
  if (dynamic_cast<const G::HatType*>(loot)) return {1, 10};
  if (dynamic_cast<const G::PerkType*>(loot)) return {0.7f, 0};
  if (loot == &G::gen_lootbox) return {0.7f / loot->scaleForButton, 0};  // whose own scale would make a speck of it
  return {1.6f, 20};
}

}  // namespace

const MethodTable& RewardButton::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"Trigger", &RewardButton::Trigger}});
  return table;
}

// Only records the flight. It must be called before the first frame, which is when the button
// decides whether to fly.
void RewardButton::ToDest(Vec3 pos, float delay) {
  todest = true;
  dest = pos;
  todestdelay = delay;
}

void RewardButton::OnFirstFrame() {
  button = &Object().Require<SpriteRenderer>();
  if (lootType) {
    CreateIcon();
    if (todest) {
      Fly();
    } else {
      // A button that stays put gets its label now. One that flies gets it in Arrived, because the
      // label is placed from the button's position at that moment.
      DropLabel();
    }
  }
  Object().scale = {scale, scale, 1};
  // Comes after CreateIcon so that the icon is moved to the layer too. The label sets its own.
  G::SetLayer_r(Object(), layer);
}

void RewardButton::CreateIcon() {
  icon = &CreateSpriteAsChildObject(lootType->sprite).Require<SpriteRenderer>();
  icon->Object().name = "RewardButton icon";
  icon->color = lootType->tint;
  // Without a sprite there is no height to divide by below.
  if (!icon->sprite) return;
  const Pose pose = PoseOf(lootType);
  // The cap turns the height limit into a limit on the span. For a picture with a span of 2 and a
  // height of 4 it is 1.05 * 2 / 4 = 0.525, so a pose of 1.6 shrinks to 0.525 and the height comes
  // to 1.05 backdrop widths.
  const float size =
      std::min(pose.size * lootType->scaleForButton, kTallestPicture * SpanOf(*icon) / icon->sprite->Size().y);
  FitPicture(*icon, size * SpanOf(*button), pose.angle, {0, 0, -1});
}

// Taps are refused until the flight ends, when Arrived allows them again.
void RewardButton::Fly() {
  canTap = false;
  JxInterp& flight = G::SingleComponent<JxInterp>(Object());
  flight.onfinish = [this](JxInterp& terp) { Arrived(terp); };
  flight.Set(dest, kFlightTime, Easing::CubicOut, false, todestdelay);
}

void RewardButton::Arrived(JxInterp& /*terp*/) {
  DropLabel();
  canTap = true;
}

void RewardButton::Prepare() { DropLabel(); }

// Skins go without a label. With dropLabelAnim the label starts 0.5 below the button and slides to
// 1.4; otherwise it stays at 1.1.
void RewardButton::DropLabel() {
  if (dynamic_cast<const G::SkinType*>(lootType)) return;

  const Vec3 place = Object().position;
  label1 = &CreateCaption(place.y - (dropLabelAnim ? kSlideFrom : kLabelBelow), labelLineSize);
  label1->Object().layer = layer;
  label1->x0 = place.x;
  label1->z = kLabelDepth;
  // An amount below 1 means that the loot is not counted, and the name stands alone. For a row
  // named "Coin", 0 gives "Coin", 1 gives "1 Coin" and 5 gives "5 Coins".
  SetCaption(*label1,
             amount < 1 ? lootType->name : fmt::format("{} {}{}", amount, lootType->name, amount > 1 ? "s" : ""));
  if (dropLabelAnim) {
    G::SingleComponent<JxInterp>(label1->Object()).Set(place - Vec3(0, kSlideTo, 0), kSlideTime, Easing::CubicOut);
  }
}

void RewardButton::OnTap(Touch /*touch*/) {
  if (!canTap) return;
  // Not set again here, so a button reports at most one tap once it has settled.
  canTap = false;
  PlaySound(&JxAudio::popup);
  JxAnim::Apply(Object(), "JellyTap");
  ReInvoke("Trigger", kTimeToReact);
}

void RewardButton::Trigger() {
  // The screen of choices may have gone during the short delay after the tap.
  if (RewardChoices::instance) RewardChoices::instance->Selected(*this);
}

void RewardButton::OnDestroyNow() {
  Comp::OnDestroyNow();
  G::SafeDestroyObject(label1);
}
