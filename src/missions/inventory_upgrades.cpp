// The panel under the ring: an item's level, and the sale of its next one.
#include <fmt/core.h>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/icon_amount.h"
#include "missions/inventory.h"
#include "missions/inventory_button.h"
#include "missions/menu_parts.h"
#include "shell/game.h"
#include "toolkit/motion_effects.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/sprite_array.h"

namespace {

// Shows the level of the chosen weapon or hat and sells its next one. ShowData fills the panel and
// adds the arrow while there is a level left to buy. The arrow leads to Offer, which shows the
// price with Yes and No, and Yes leads to Purchase. Offer leaves coincost and cappedUpgrade for
// Purchase to judge by, and both work on the item of currSelected.
constexpr int kStarPrice = 1;
constexpr Color kAffordable{0, 1, 0, 1};
constexpr Color kTooDear{1, 0, 0, 1};
constexpr Vec2 kAnswerPosition{7, -2.5f};

// Where a weapon or a hat stands on its way up.
struct Ladder {
  // Refers to the level inside the save, so raising it through a Ladder raises the saved level.
  int& level;
  int top;
  int perkCap;
  const char* capNotice;
};

Ladder LadderOf(const G::GenType& item) {
  SaveData& save = *SaveData::instance;
  if (const auto* gun = dynamic_cast<const G::GunType*>(&item)) {
    return {save.SavedGun(gun)->level, save.MaxGunLevel(), G::perk_gunsmith.CalcIota(),
            "(Upgrade Gunsmith Perk To Upgrade This Weapon)"};
  }
  // Whatever is not a weapon must be a hat. The cast to a reference throws std::bad_cast for any
  // other kind.
  return {save.SavedHat(&dynamic_cast<const G::HatType&>(item))->level, save.MaxHatLevel(),
          G::perk_hatupgrade.CalcIota(), "(Upgrade Tailor Perk To Upgrade This Hat)"};
}

void ShowPrice(IconAmount& price, int amount, bool affordable) {
  price.Object().SetActive(true);
  price.SetAmount(amount);
  price.SetColor(affordable ? kAffordable : kTooDear);
}

void Shake(const Component& widget) { G::SingleComponent<JxShake>(widget.Object()).VeryQuickSmallHorizontal(); }

void Remove(Ref<InventoryButton>& button) {
  G::SafeDestroyObject(button);
  button = nullptr;
}

// False when stars are not in use, so callers need not ask about that first.
bool LacksStar(const Game& game) { return G::jx_starcurrency && !game.CanAffordStars(kStarPrice); }

}  // namespace

void Inventory::ShowGunData(const G::GunType* gun) { ShowData(gun); }

void Inventory::ShowHatData(const G::HatType* hat) {
  ShowData(hat);
  // Comes after ShowData, which clears this line.
  if (hat) SetCaption(*label2, hat->Desc());
}

void Inventory::ShowData(const G::GenType* item) {
  // Ends an offer under way. Otherwise Yes could buy the newly chosen item at the price worked out
  // for the last one.
  Remove(b_yes);
  Remove(b_no);
  HideCommon();
  SetCaption(*label1, item ? item->name : "");
  label2->ClearLines();
  if (!item) return Remove(b_upgrade);

  const Ladder ladder = LadderOf(*item);
  stars->Object().SetActive(true);
  stars->SetN(ladder.top);
  stars->SetEmpty(ladder.top);
  // A saved level above the top, say 6 of 5, fills 5 pips.
  stars->SetFilled(std::min(ladder.level, ladder.top));
  stars->SetTinted(ladder.perkCap);
  stars->Recenter();
  if (ladder.level < ladder.top) {
    CreateUpgradeButton();
  } else {
    Remove(b_upgrade);
  }
}

InventoryButton& Inventory::CreateAnswerButton(const InventoryOption& option, float x) {
  InventoryButton& button = CreateOption(option);
  button.Object().position = {0, kAnswerPosition.y, 0};
  button.FlyTo({x, kAnswerPosition.y, 0});
  return button;
}

void Inventory::CreateUpgradeButton() {
  // An arrow that is there already stays, so going from one item to another does not fly it in
  // again.
  if (!b_upgrade) b_upgrade = &CreateAnswerButton(InventoryOption::Upgrade(), kAnswerPosition.x);
}

void Inventory::CreateYesButton() {
  if (b_yes) return;
  b_yes = &CreateAnswerButton({.label = "Yes", .spritePath = "ui/Icon_Right", .cyan = true}, kAnswerPosition.x);
}

void Inventory::CreateNoButton() {
  if (b_no) return;
  // Mirrors Yes, which stands at x 7 in the arrow's old place.
  b_no = &CreateAnswerButton({.label = "No", .spritePath = "ui/Icon_Wrong", .cyan = true}, -kAnswerPosition.x);
}

void Inventory::Offer() {
  // currSelected is set here, because the arrow is made only for an item whose button MarkInUse
  // has found.
  const G::GenType& item = *currSelected->genType;
  const Ladder ladder = LadderOf(item);
  coincost = SaveData::instance->CoinCost(&item);
  // With a perkCap of 3 an item at level 3 is capped and one at level 2 is not. The cap is not
  // applied in a zone that has restrictUpgradesAndLoot.
  cappedUpgrade = ladder.level >= ladder.perkCap && !game->zone->restrictUpgradesAndLoot;

  const bool hasCoins = game->CanAffordCoins(coincost);
  ShowPrice(*amount2, coincost, hasCoins);
  if (G::jx_starcurrency) ShowPrice(*amount1, kStarPrice, !LacksStar(*game));
  SetCaption(*label1,
             cappedUpgrade ? ladder.capNotice : fmt::format("Upgrade {} to level {}?", item.name, ladder.level + 1));
  label2->ClearLines();

  Remove(b_upgrade);
  CreateYesButton();
  CreateNoButton();
  // Grey is only a look and does not stop a tap. Purchase tests the same conditions and shakes
  // what is in the way.
  b_yes->SetBlackAndWhite(cappedUpgrade || !hasCoins || LacksStar(*game));
  PlaySound(&JxAudio::scifiSelect);
}

// Shakes whatever stands in the way. False when nothing does.
bool Inventory::RefusePurchase() {
  const bool lacksCoins = !game->CanAffordCoins(coincost);
  if (lacksCoins) Shake(*amount2);
  if (LacksStar(*game)) Shake(*amount1);
  if (cappedUpgrade) {
    PlaySound(&JxAudio::cannotAfford);
    Shake(*label1);
  }
  return lacksCoins || LacksStar(*game) || cappedUpgrade;
}

void Inventory::Purchase() {
  if (RefusePurchase()) return;
  PlaySound(&JxAudio::upgrade);
  // The level and the stars change before the coins, because the call that spends the coins is the
  // one told to save.
  const int level = ++LadderOf(*currSelected->genType).level;
  if (G::jx_starcurrency) game->SpendStars(kStarPrice);
  game->SpendCoins(coincost, /*save=*/true);

  // Redraws the panel at the new level first, so that the effects below land on the new pip: a
  // rise from 2 to 3 sparkles at index 2.
  Select(*currSelected);
  stars->SpasmLastFilled();
  SparkleAtPip(*stars, level - 1, 0.5f);
}
