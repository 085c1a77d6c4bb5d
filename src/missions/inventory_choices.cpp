// What a tap on an inventory button does, and the marks on the items in use.
#include "actors/player.h"
#include "definitions/hats.h"
#include "definitions/skins.h"
#include "missions/inventory.h"
#include "missions/inventory_button.h"
#include "toolkit/sounds.h"

// Turns a tap into a change of screen, a trial of an item on the player, or a step of a sale.
// Select compares the button with the named members first and then goes by the weapon, hat or
// costume it carries; a locked button does nothing. Equip and Wear change the player at once but
// leave the save alone, which is written as the player goes back. The Check methods then move the
// marks, and for weapons and hats they also set currSelected and refresh the panel.
void Inventory::Select(InventoryButton& button) {
  if (button.Locked()) return;

  const InventoryButton* chosen = &button;
  if (chosen == b_gun1) return EditSlot(0);
  if (chosen == b_gun2) return EditSlot(1);
  if (chosen == b_gun3) return EditSlot(2);
  if (chosen == b_gun4) return EditSlot(3);
  if (chosen == b_bigguns) return ShowWeapons(G::WeaponSlot::BigGuns);
  if (chosen == b_smallguns) return ShowWeapons(G::WeaponSlot::SmallGuns);
  if (chosen == b_special) return ShowWeapons(G::WeaponSlot::Special);
  if (chosen == b_melee) return ShowWeapons(G::WeaponSlot::Melee);
  if (chosen == b_appearance) return ShowSkins();
  if (chosen == b_hats) return ShowHats();
  if (chosen == b_upgrade) return Offer();
  if (chosen == b_yes) return Purchase();
  // Choosing the item again redraws its panel, which takes the Yes and No buttons away and brings
  // the arrow back.
  if (chosen == b_no) return Select(*currSelected);

  if (const auto* gun = dynamic_cast<const G::GunType*>(button.genType)) return Equip(*gun);
  if (const auto* hat = dynamic_cast<const G::HatType*>(button.genType)) return Wear(*hat);
  if (button.skin) Wear(*button.skin);
}

void Inventory::EditSlot(int slot) {
  // Set before the screen is drawn, since CreateCategoryButton reads it to mark the category of
  // this slot's weapon.
  weaponSlotIndex = slot;
  ShowWeaponCategories(lastweaponslot);
  player->SetGun(slot);
}

void Inventory::Equip(const G::GunType& gun) {
  // A weapon already in the slot is not bound again, but the check below still runs, because No
  // and Purchase select the same button just to refresh the panel.
  if (&gun != player->gunStatuses.at(weaponSlotIndex).gunType) {
    PlaySound(&JxAudio::equip2);
    player->BindGun(&gun, weaponSlotIndex, Human::kSavedLevel);
    player->SetGun(weaponSlotIndex);
    selectedAWeapon = true;
    ShowOff();
  }
  CheckWeaponSelection();
}

void Inventory::Wear(const G::HatType& hat) {
  if (&hat != player->hatType) {
    PlaySound(&JxAudio::equip1);
    player->GiveHat(&hat);
    ShowOff();
  }
  CheckHatSelection();
}

void Inventory::Wear(const G::SkinType& skin) {
  if (&skin == player->skin) return;
  PlaySound(&JxAudio::armor);
  player->SetSkin(skin);
  ShowOff();
  CheckSkin();
}

void Inventory::ShowOff() {
  player->Spasm();
  player->SparkleQuick();
}

// When no button shows the weapon in hand the panel is emptied, whereas CheckHatSelection leaves
// it as it is.
void Inventory::CheckWeaponSelection() { ShowGunData(MarkInUse(player->gunType) ? player->gunType : nullptr); }

void Inventory::CheckHatSelection() {
  if (MarkInUse(player->hatType)) ShowHatData(player->hatType);
}

// False when no button shows the item.
bool Inventory::MarkInUse(const G::GenType* item) {
  currSelected = nullptr;
  for (InventoryButton& button : InventoryButton::all) {
    // Without this a null item would match the arrow and the answer buttons, which carry no item.
    if (!button.genType) continue;
    button.SetSelected(button.genType == item);
    if (button.Selected()) currSelected = &button;
  }
  return currSelected != nullptr;
}

void Inventory::CheckSkin() {
  for (InventoryButton& button : InventoryButton::all) {
    if (button.skin) button.SetSelected(button.skin == player->skin);
  }
}
