// The inventory's screens, each a ring of buttons round the player.
#include <fmt/core.h>

#include "actors/player.h"
#include "definitions/hats.h"
#include "definitions/save_data.h"
#include "definitions/skins.h"
#include "missions/inventory.h"
#include "missions/inventory_button.h"
#include "missions/menu_parts.h"
#include "shell/controls.h"
#include "toolkit/collections.h"
#include "toolkit/multi_line_text.h"

namespace {

// Draws the inventory's screens, each from scratch. A Show method first calls ClearScreen, then
// creates its buttons, then calls ShowRing, which spreads them, records the screen in menus and
// puts up the hint. On the hats and weapons screens the choice in use is selected after that, as
// its details replace the hint. Locks and pictures come from the save, while the marks on items
// follow what the player has on.
constexpr float kMainRadius = 2.75f;
constexpr float kSkinsRadius = 3.3f;
constexpr float kHatsRadius = 2.65f;
constexpr float kWeaponsRadius = 2.5f;
constexpr float kWeaponAngle = 30;
constexpr float kHatAngle = 5;
constexpr float kCategoryIconScale = 0.5f;

}  // namespace

// The captions, level row and prices are made once in OnCreate and outlive a change of screen, so
// they are emptied here. This must come before any new button is made, because Clear destroys
// every InventoryButton.
void Inventory::ClearScreen() {
  HideCommon();
  label1->ClearLines();
  label2->ClearLines();
  Clear();
  Begin();
}

void Inventory::ShowRing(Menu menu, float radius) {
  // Takes in every button that exists at this moment. The upgrade arrow is made later, by
  // ShowData, and so keeps its own place outside the ring.
  CircleOut(radius);
  G::PushIfNotOnTop(menus, menu);

  // No button leads out, so the way is spelt out until an item's details need the room.
  SetCaption(*label2, menu == Menu::Main ? "(Tap Your Character To Close)" : "(Tap Your Character To Go Back)");
}

void Inventory::ShowMainOptions() {
  PlaySound(&JxAudio::inventory1);
  ClearScreen();
  // If this stayed true, opening another slot would make ShowWeaponCategories save the weapon in
  // hand into that slot.
  selectedAWeapon = false;

  const SaveData& save = *SaveData::instance;
  if (display != Display::Weapons) b_appearance = &CreateOption({.label = "Costume", .skin = &save.PlayerSkin()});
  if (display != Display::Costumes) {
    b_gun4 = &CreateSlotButton(3);
    b_gun3 = &CreateSlotButton(2);
    b_gun2 = &CreateSlotButton(1);
    b_gun1 = &CreateSlotButton(0);
  }
  if (display != Display::Weapons) {
    b_hats = &CreateOption({.label = "Hat", .genType = save.EquippedHat(), .angle = kHatAngle});
  }
  ShowRing(Menu::Main, kMainRadius);
}

InventoryButton& Inventory::CreateSlotButton(int slot) {
  const SaveData& save = *SaveData::instance;
  InventoryButton& button = CreateOption(
      {.label = fmt::format("Weapon {}", slot + 1), .genType = save.GunEquipped(slot), .angle = kWeaponAngle});
  // If two weapons can be equipped, slots 0 and 1 are open and slots 2 and 3 are locked.
  button.SetLocked(slot >= save.NumWeaponsCanBeEquipped());
  return button;
}

void Inventory::ShowSkins() {
  PlaySound(&JxAudio::inventory2);
  ClearScreen();
  for (const G::SkinType* skin : G::skins) {
    CreateOption({.skin = skin}).SetLocked(!SaveData::instance->IsUnlocked(skin));
  }
  ShowRing(Menu::Skins, kSkinsRadius);
  CheckSkin();
}

void Inventory::ShowHats() {
  PlaySound(&JxAudio::inventory2);
  ClearScreen();
  InventoryButton* saved = nullptr;
  for (const G::HatType* hat : G::hats) {
    InventoryButton& button = CreateOption({.genType = hat, .angle = kHatAngle});
    button.SetLocked(!SaveData::instance->IsUnlocked(hat));
    if (hat == SaveData::instance->EquippedHat()) saved = &button;
  }
  ShowRing(Menu::Hats, kHatsRadius);
  // Selecting the saved hat also puts it back on a player who has another one on. If no button
  // carries the saved hat, the check below still marks the one that is worn.
  if (saved) Select(*saved);
  CheckHatSelection();
}

void Inventory::ShowWeaponCategories(G::WeaponSlot category) {
  lastweaponslot = category;
  PlaySound(&JxAudio::inventory2);
  ClearScreen();
  // Done before the category buttons are made, since they read the slot's saved weapon to decide
  // which of them is marked.
  if (selectedAWeapon) SaveHeldWeapon();

  b_bigguns = &CreateCategoryButton("Big Guns", "ui/guns/shotgun", G::WeaponSlot::BigGuns);
  b_smallguns = &CreateCategoryButton("Small Guns", "ui/guns/Icon_Gun2", G::WeaponSlot::SmallGuns);
  b_special = &CreateCategoryButton("Special", "ui/guns/ICON_Health", G::WeaponSlot::Special);
  b_melee = &CreateCategoryButton("Melee", "ui/guns/Icon_Sword1", G::WeaponSlot::Melee);
  ShowRing(Menu::WeaponsCategories, kWeaponsRadius);
}

InventoryButton& Inventory::CreateCategoryButton(const char* label, const char* icon, G::WeaponSlot category) {
  InventoryButton& button = CreateOption({.label = label, .spritePath = icon});
  // The picture exists already, because CreateOption runs StartNow and a category is given a path.
  button.icon->Object().scale = {kCategoryIconScale, kCategoryIconScale, 1};
  const G::GunType* equipped = SaveData::instance->GunEquipped(weaponSlotIndex);
  button.SetSelected(equipped && equipped->slot == category);
  return button;
}

// Every slot is bound again, since the weapon may have left another. Binding makes each slot the current one in turn,
// so the slot in hand is taken up again, or whatever ends the menu next would leave the weapon drawing on the last
// slot's magazine.
void Inventory::SaveHeldWeapon() {
  // Saved before the loop, which changes the weapon in hand and would otherwise bind this slot to
  // its old weapon again.
  SaveData::instance->EquipGun(weaponSlotIndex, player->gunType);
  for (int slot = 0; slot < Controls::kButtons; ++slot) BindSavedWeapon(slot);
  player->SetGun(weaponSlotIndex);
}

void Inventory::ShowWeapons(G::WeaponSlot category) {
  lastweaponslot = category;
  PlaySound(&JxAudio::inventory3);
  ClearScreen();
  // Reset before the Select below, which can set it again through Equip when the player's slot
  // holds something other than the saved weapon.
  selectedAWeapon = false;

  InventoryButton* saved = nullptr;
  for (const G::GunType* gun : G::guns) {
    if (gun->slot != category) continue;
    InventoryButton& button = CreateOption({.genType = gun});
    button.SetLocked(!SaveData::instance->IsUnlocked(gun));
    button.Object().SetParent(&Object(), Keep::Local);
    if (gun == SaveData::instance->GunEquipped(weaponSlotIndex)) saved = &button;
  }
  ShowRing(Menu::Weapons, kWeaponsRadius);
  // Opens the panel of the slot's saved weapon. When that weapon belongs to another category, or
  // there is none, nothing is marked and the hint stays.
  if (saved) Select(*saved);
}
