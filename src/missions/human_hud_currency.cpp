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

constexpr Vec3 kAway{-5, 0, 0};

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
  UpdateAmounts();
  Check();
}

void HumanHudCurrency::Adopt(IconAmount& amount) {
  amount.Object().SetParent(&Object(), Keep::Local);
  amount.Object().name = "humanHudCurrency.amount";
  amount.line->Object().name = "humanHudCurrency.text";
}

void HumanHudCurrency::OnFirstFrame() { pos0 = Object().position; }

void HumanHudCurrency::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
}

void HumanHudCurrency::UpdateAmounts() {
  if (!amount1 || !SaveData::instance) return;
  amount1->SetAmount(SaveData::instance->stars);
  amount2->SetAmount(SaveData::instance->coins);
}

void HumanHudCurrency::Check() { amount1->Object().SetActive(!game->zone || !game->zone->restrictUpgradesAndLoot); }

void HumanHudCurrency::GoAway() {
  SlideOut(Object(), pos0 + kAway);
  Check();
}

void HumanHudCurrency::ComeBack() {
  SlideIn(Object(), pos0);
  Check();
}
