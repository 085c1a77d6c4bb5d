// Fills the perks board, and moves skill points between it and the player.
#include "missions/perks.h"

#include <fmt/core.h>

#include <array>

#include "actors/player.h"
#include "definitions/constants.h"
#include "definitions/perks.h"
#include "definitions/save_data.h"
#include "missions/icon_amount.h"
#include "missions/inventory_button.h"
#include "missions/menu_parts.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/buttons.h"
#include "toolkit/jx_anim.h"
#include "toolkit/multi_line_text.h"  // IWYU pragma: keep
#include "toolkit/screen_metrics.h"
#include "toolkit/sprite_array.h"

namespace {

// In the order of the template's slots.
constexpr std::array kBoard{
    &G::perk_gunsmith, &G::perk_maxequip, &G::perk_melee,       &G::perk_hatupgrade, &G::perk_reload,
    &G::perk_ammo,     &G::perk_drive,    &G::perk_magnet,      &G::perk_runspeed,   &G::perk_life,
    &G::perk_accuracy, &G::perk_evade,    &G::perk_runAfterHit, &G::perk_ally,       &G::perk_critical,
    &G::perk_coins,    &G::perk_shopping, &G::perk_bosskill,
};

constexpr float kDimmerDepth = -95;
constexpr Color kLockedTint = Color::White(0.5f);
constexpr Vec2 kArrowPosition{5, -2.1f};

// Holds only for slots that went through AddSlot, which gives each one its perk; a reference cast
// throws on another type.
const G::PerkType& PerkOn(const MaskedRoundButton& slot) { return dynamic_cast<const G::PerkType&>(*slot.GenType()); }

// A reference into the save data, so a change to its rank changes the save data directly.
SaveData::Perk& RecordOf(const G::PerkType& perk) { return *SaveData::instance->SavedPerk(&perk); }

void ShowArrow(const InventoryButton& arrow, bool show) {
  arrow.Object().SetActive(show);
  if (show) JxAnim::Apply(arrow.Object(), "JellyTap");
}

}  // namespace

void Perks::OnCreate() {
  Comp::OnCreate();
  instance = this;
}

// Builds the whole board before the closing call to Check, which writes to the slots, the readouts
// and both arrows and so needs them to exist.
void Perks::OnFirstFrame() {
  PlaySound(&JxAudio::perk_open);
  Object().position = {0, 0, kScreenDepth};
  blackFade = &BlackFade::Create(kDimmerDepth);
  for (const G::PerkType* perk : kBoard) AddSlot(*perk);
  closebutton = &Object().Child("btnclose").Add<Tapper>();
  closebutton->ontapfunc = [this](Tapper& tapper) { TapClose(tapper); };
  CreateReadouts();
  CreateUpgradeButton();
  CreateDownButton();
  EnterFullScreenMenu(*game);
  Check();
}

void Perks::AddSlot(const G::PerkType& perk) {
  // The number of slots so far names the next one: the first perk of kBoard goes to "perk (0)",
  // the second to "perk (1)". The board's template must have a child for each perk.
  MaskedRoundButton& slot = Object().Child(fmt::format("perk ({})", rounds.size())).Require<MaskedRoundButton>();
  rounds.emplace_back(&slot);
  slot.ontap = [this](Comp& tapped) { OnTapRound(tapped); };
  // Set for locked perks too, since tapping or refreshing a slot looks up its perk.
  slot.SetGenType(&perk);
  if (RecordOf(perk).unlocked) return;
  ShowLock(slot);
  slot.rend->color = kLockedTint;
  slot.basecircle->color = kLockedTint;
}

void Perks::CreateReadouts() {
  stars = &CreateStarRow("perksstars", 8, 0.6f, 0.4f, -2.8f);
  label1 = &CreateCaption(-2.4f, kHeadlineSize);
  label2 = &CreateCaption(-3.8f, 1, kDescriptionGrey);
  amount1 = &IconAmount::Create(kStarSprite, 0.8f - G::screen_ex, G::screen_ey - 0.7f, 0.8f, 0.7f, 1.5f);
  amount1->icon->color = G::cyantint;
  // As a child it goes away with the board, which is why OnDestroyNow does not list it. The star
  // row and the captions have no such parent.
  amount1->Object().SetParent(&Object(), Keep::Local);
}

InventoryButton& Perks::CreateOption(const InventoryOption& option) {
  InventoryButton& button = InventoryButton::Create(option);
  // Both arrows share this handler, which tells them apart by address.
  button.ontap = [this](Comp& tapped) { OnTapOption(tapped); };
  return button;
}

void Perks::CreateUpgradeButton() {
  b_upgrade = &CreateOption(InventoryOption::Upgrade());
  b_upgrade->Object().name = "bupgrade";
  b_upgrade->Object().position = {kArrowPosition, kCaptionDepth};
}

void Perks::CreateDownButton() {
  b_downgrade = &CreateOption({.label = "Downgrade", .spritePath = std::string(kArrowSprite), .cyan = true});
  b_downgrade->Object().name = "bdowngrade";
  // Mirrors the upgrade arrow: 5 to the left of the middle instead of 5 to the right.
  b_downgrade->Object().position = {-kArrowPosition.x, kArrowPosition.y, kCaptionDepth};
}

// Redraws everything from the save data rather than adjusting what is on screen, so it can be
// called after any change. With no slot selected it shows the hint and hides the arrows.
void Perks::Check() {
  amount1->SetAmount(SaveData::instance->SkillPointsRemaining());
  Object().Child("hint").SetActive(!currmask);
  if (currmask) {
    ShowPerk(PerkOn(*currmask));
  } else {
    ShowArrow(*b_upgrade, false);
    ShowArrow(*b_downgrade, false);
  }
  for (const Ref<MaskedRoundButton>& slot : rounds) {
    const int rank = RecordOf(PerkOn(*slot)).lvl;
    // Rank 0 shows no digit.
    slot->digits->text = rank > 0 ? std::to_string(rank) : "";
  }

  // A change of rank made on the board is followed by Check, so the player's guns, life and run
  // speed are worked out again here.
  game->player->RebindGuns();
  game->player->RecalcLife();
  game->player->RecalcRunSpeed();
}

void Perks::ShowPerk(const G::PerkType& perk) {
  const SaveData::Perk& record = RecordOf(perk);
  const bool hasPoints = SaveData::instance->SkillPointsRemaining() > 0;
  // These two conditions keep the rank between 0 and maxrank, as OnTapOption does not test the
  // range itself. At rank 3 of 3 only the downgrade arrow shows, however many points are left.
  ShowArrow(*b_upgrade, record.unlocked && hasPoints && record.lvl < perk.maxrank);
  ShowArrow(*b_downgrade, record.unlocked && record.lvl > 0);
  SetCaption(*label1, record.unlocked ? perk.name : "Locked");
  // A locked perk gives away neither its name nor its description.
  SetCaption(*label2, record.unlocked ? perk.Desc(record.lvl) : "");
  stars->Object().SetActive(record.unlocked);
  stars->SetFilled(record.lvl);
  // The outlines stand for the highest rank and the filled stars for the present one, such as 2
  // filled out of 5.
  stars->SetEmpty(perk.maxrank);
}

void Perks::OnTapRound(Comp& slot) {
  PlaySound(&JxAudio::perk_tap);
  currmask = &dynamic_cast<MaskedRoundButton&>(slot);
  // Goes through every slot, so the marks of the one selected before are cleared.
  for (const Ref<MaskedRoundButton>& round : rounds) SetSelected(*round, round.Get() == currmask);
  Check();
}

void Perks::OnTapOption(Comp& button) {
  if (!currmask) return;
  const bool up = &button == b_upgrade;
  PlaySound(up ? &JxAudio::perk_tap2 : &JxAudio::unequip1);
  // Only the rank is changed; no count of points is kept here, and Check asks the save data for
  // what remains.
  RecordOf(PerkOn(*currmask)).lvl += up ? 1 : -1;
  Check();
  // Comes after Check, which has just filled the star that is to jump.
  if (up) stars->SpasmLastFilled();

  // The game may be quit with the board still open.
  game->SaveGame(/*instant=*/false, /*announce=*/false);
}

void Perks::TapClose(Tapper& /*tapper*/) {
  PlaySound(&JxAudio::closeInventory1);
  G::SafeDestroy(Object());
}

void Perks::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
  // These parts are separate objects that would outlive the board, so each is destroyed by hand.
  for (Comp* part : std::initializer_list<Comp*>{blackFade, label1, label2, stars, b_upgrade, b_downgrade}) {
    G::SafeDestroyObject(part);
  }
  LeaveFullScreenMenu(*game);
  game->SaveGame(/*instant=*/false, /*announce=*/false);
}
