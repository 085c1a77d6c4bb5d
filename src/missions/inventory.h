// The menu in which the player equips and upgrades weapons, hats and costumes.
#pragma once

#include <stack>

#include "definitions/guns.h"
#include "toolkit/comp.h"

class BlackFade;
class IconAmount;
class InventoryButton;
class MultiLineText;
class Player;
class SpriteArray;
struct InventoryOption;

namespace G {
struct HatType;
struct SkinType;
}  // namespace G

class Inventory : public Comp {
 public:
  enum class Menu { Main, Skins, Weapons, Hats, WeaponsCategories };
  enum class Display { All, Weapons, Costumes };

  static inline Ref<Inventory> instance;

  // Shows the first screen, unless an inventory is open already.
  static void Open(Display display);

  Display display = Display::All;
  std::stack<Menu> menus;
  Ref<Player> player;

  Ref<BlackFade> fade;
  Ref<MultiLineText> label1;  // the name line
  Ref<MultiLineText> label2;  // the description line
  Ref<SpriteArray> stars;     // the level
  Ref<IconAmount> amount1;    // the price in stars
  Ref<IconAmount> amount2;    // the price in coins

  // Each is null while its screen is not shown.
  Ref<InventoryButton> b_appearance, b_hats, b_gun1, b_gun2, b_gun3, b_gun4;
  Ref<InventoryButton> b_bigguns, b_smallguns, b_special, b_melee;
  Ref<InventoryButton> b_upgrade, b_yes, b_no;

  Ref<InventoryButton> currSelected;  // the weapon or hat whose data is shown
  int weaponSlotIndex = 0;
  G::WeaponSlot lastweaponslot = G::WeaponSlot::BigGuns;
  bool selectedAWeapon = false;  // and it is not saved into its slot yet
  int coincost = 0;
  bool cappedUpgrade = false;

  // Goes back one screen, and closes the inventory from the first.
  void GoBack(bool save);
  void ShowMenu(Menu menu);
  void DumpMenus() const;

  // Lifts the player out of the dimmed world, and puts it back.
  void Begin();
  void End();

  void Clear();
  void HideCommon();
  void CircleOut(float radius);
  InventoryButton& CreateOption(const InventoryOption& option);

  // inventory_screens.cpp
  void ShowMainOptions();
  void ShowSkins();
  void ShowHats();
  void ShowWeaponCategories(G::WeaponSlot category);
  void ShowWeapons(G::WeaponSlot category);

  // inventory_choices.cpp
  void Select(InventoryButton& button);
  void CheckWeaponSelection();
  void CheckHatSelection();
  void CheckSkin();

  // inventory_upgrades.cpp
  void ShowGunData(const G::GunType* gun);
  void ShowHatData(const G::HatType* hat);
  void CreateUpgradeButton();
  void CreateYesButton();
  void CreateNoButton();

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroyNow() override;

 private:
  void SaveChoices(Menu left);
  void BindSavedWeapon(int slot);

  void ClearScreen();
  void ShowRing(Menu menu, float radius);
  InventoryButton& CreateSlotButton(int slot);
  InventoryButton& CreateCategoryButton(const char* label, const char* icon, G::WeaponSlot category);
  void SaveHeldWeapon();

  void EditSlot(int slot);
  void Equip(const G::GunType& gun);
  void Wear(const G::HatType& hat);
  void Wear(const G::SkinType& skin);
  void ShowOff();
  bool MarkInUse(const G::GenType* item);

  void ShowData(const G::GenType* item);
  InventoryButton& CreateAnswerButton(const InventoryOption& option, float x);
  void Offer();
  bool RefusePurchase();
  void Purchase();
};
