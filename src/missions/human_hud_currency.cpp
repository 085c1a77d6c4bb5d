// Shows the saved stars and coins.
#include "missions/human_hud_currency.h"

#include "definitions/save_data.h"
#include "definitions/zones.h"
#include "engine/render/text.h"
#include "missions/human_hud_parts.h"
#include "missions/icon_amount.h"
#include "shell/game.h"
#include "toolkit/g.h"

namespace {

// Places the star and coin amounts under one parent, so that both slide off to the left and back
// together. The numbers are copied from the save data only when UpdateAmounts is called, so a
// change to the savings needs that call to show. Check decides whether the stars are visible, and
// runs at creation and at each slide.
constexpr Vec3 kAway{-5, 0, 0};

// A dark band from the screen's edge under each amount, so that a name label passing behind it cannot be read into
// the number.
constexpr std::string_view kShade = "ui/humanhud/shade";
constexpr Vec3 kShadeAt{-0.5f, 0, 0.2f};
constexpr Vec3 kShadeScale{0.5f, 0.66f, 1};

}  // namespace

void HumanHudCurrency::OnCreate() {
  Comp::OnCreate();
  instance = this;
  Object().name = "humanHudCurrency";
  Object().layer = G::layer_noeffects;

  const float x = 0.5f - G::screen_ex;
  amount1 = &IconAmount::Stars(x, G::screen_ey - 2.55f);
  amount2 = &IconAmount::Coins(x, G::screen_ey - 3.25f);
  Adopt(*amount1);
  Adopt(*amount2);
  // Both amounts must exist by now, as UpdateAmounts and Check use them.
  UpdateAmounts();
  Check();
}

void HumanHudCurrency::Adopt(IconAmount& amount) {
  // Keeping the local position makes the coordinates given above count from this object.
  amount.Object().SetParent(&Object(), Keep::Local);
  amount.Object().name = "humanHudCurrency.amount";
  amount.line->Object().name = "humanHudCurrency.text";
  SceneObject& shade = amount.CreateSpriteAsChildObject(kShade);
  shade.position = kShadeAt;
  shade.scale = kShadeScale;
  shade.layer = G::layer_noeffects;
}

// Taken at the first frame and not in OnCreate, so a position set in between becomes the resting
// place of the slides.
void HumanHudCurrency::OnFirstFrame() { pos0 = Object().position; }

void HumanHudCurrency::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
}

void HumanHudCurrency::UpdateAmounts() {
  // Testing the first amount is enough for both, since OnCreate sets them together.
  if (!amount1 || !SaveData::instance) return;
  amount1->SetAmount(SaveData::instance->stars);
  amount2->SetAmount(SaveData::instance->coins);
}

// Hides only the stars, in a zone that restricts upgrades and loot. Without a zone they show, and
// the coins are never affected.
void HumanHudCurrency::Check() { amount1->Object().SetActive(!game->zone || !game->zone->restrictUpgradesAndLoot); }

void HumanHudCurrency::GoAway() {
  SlideOut(Object(), pos0 + kAway);
  Check();
}

void HumanHudCurrency::ComeBack() {
  SlideIn(Object(), pos0);
  Check();
}
