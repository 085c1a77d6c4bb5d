// Opens and closes the inventory, and walks back through its screens.
#include "missions/inventory.h"

#include <array>

#include "actors/player.h"
#include "definitions/constants.h"
#include "definitions/save_data.h"
#include "engine/core/log.h"
#include "missions/human_hud.h"
#include "missions/icon_amount.h"
#include "missions/inventory_button.h"
#include "missions/menu_parts.h"
#include "shell/controls.h"
#include "shell/game.h"
#include "toolkit/alert.h"
#include "toolkit/black_fade.h"
#include "toolkit/g.h"
#include "toolkit/multi_line_text.h"
#include "toolkit/sprite_array.h"

namespace {

// Runs the life of the one open inventory, from what it hides as it opens to what it saves and
// restores as it closes. Open creates the component and shows the first screen in the same call,
// while the fade and the hiding of the controls wait for OnFirstFrame. Each screen puts itself on
// the menus stack, and GoBack saves the top one's choice if asked, pops it and draws the one
// beneath. Closing is the destruction of the object, so the clean-up sits in OnDestroyNow.
constexpr std::array kMenuNames{"Main", "Skins", "Weapons", "Hats", "WeaponsCategories"};
constexpr Vec3 kRingCentre{0, 1, 0};
constexpr float kPlayerY = -0.5f;
constexpr float kPriceY = -4.5f;

void ShowStarsText(const Game& game, bool show) {
  if (game.starsText) game.starsText->Object().SetActive(show);
}

}  // namespace

void Inventory::Open(Display display) {
  if (instance) return;
  auto& inventory = SceneObject::Create().Add<Inventory>();
  // Set after OnCreate has run and before ShowMainOptions, which reads it to decide which buttons
  // to make.
  inventory.display = display;
  inventory.ShowMainOptions();
}

void Inventory::OnCreate() {
  Comp::OnCreate();
  instance = this;
  Object().name = "inventory";
  Object().layer = G::layer_noeffects;
  player = game->player;
  Alert::instanceBottom->Fade();
  Alert::instanceTopRight->Fade();
  ShowStarsText(*game, false);

  label1 = &CreateCaption(-2.9f, 1.1f);
  label2 = &CreateCaption(-4.2f, 1, kDescriptionGrey);
  stars = &CreateStarRow("inventorystars", 20, 0.6f, 0.4f, -3.3f);
  amount1 = &IconAmount::Stars(-1.5f, kPriceY);
  // With stars in use the two prices share the row at -1.5 and 0.5. Without them the coins stand
  // alone, nearer the middle.
  amount2 = &IconAmount::Coins(G::jx_starcurrency ? 0.5f : -0.4f, kPriceY);
  HideCommon();
}

void Inventory::OnFirstFrame() {
  if (beingDestroyed) return;
  fade = &BlackFade::Create(kScreenDepth);
  Controls::instance->Hide();

  // A long row of bullets would run through the top of the ring.
  HumanHud::instance->GoAway();

  // A tap on the player goes back, so the player must stand inside the ring and under none of its buttons.
  const float parentX = player->Object().WorldPosition().x - player->Object().position.x;
  player->RunTo({game->maincam->Object().position.x - parentX, kPlayerY});
}

void Inventory::OnDestroyNow() {
  Comp::OnDestroyNow();
  game->SaveGame(/*instant=*/false, /*announce=*/false);
  PlaySound(&JxAudio::closeInventory1);
  // Null if the inventory closes before its first frame, which is what makes the fade.
  if (fade) fade->Close();
  End();
  Clear();
  instance = nullptr;
  Controls::instance->AsWeapons();
  HumanHud::instance->ComeBack();
  // The prices are root objects of their own, so they would outlive the inventory if they were not
  // destroyed here.
  for (Comp* part : std::initializer_list<Comp*>{label1, label2, stars, amount1, amount2}) G::SafeDestroyObject(part);
  ShowStarsText(*game, true);
}

void Inventory::Begin() { player->ChangeLayer(G::layer_noeffectsworld); }

void Inventory::End() { player->ChangeLayer(G::layer_default); }

void Inventory::GoBack(bool save) {
  if (menus.empty() || menus.top() == Menu::Main) return G::SafeDestroy(Object());
  // Saved before the pop, while the player still has on what was chosen; drawing the hats screen,
  // for one, puts the saved hat back.
  if (save) SaveChoices(menus.top());
  menus.pop();
  ShowMenu(menus.empty() ? Menu::Main : menus.top());
}

void Inventory::SaveChoices(Menu left) {
  SaveData& save = *SaveData::instance;
  switch (left) {
    case Menu::Skins:
      save.SetPlayerSkin(*player->skin);
      game->SaveGame(/*instant=*/false, /*announce=*/false);
      break;
    case Menu::WeaponsCategories:
      // SaveHeldWeapon has put any new choice into the save by now, so the slot is bound from
      // there.
      BindSavedWeapon(weaponSlotIndex);
      player->SetGun(weaponSlotIndex);
      game->SaveGame(/*instant=*/false, /*announce=*/false);
      break;
    // Changes only the save in memory; the SaveGame in OnDestroyNow follows when the inventory
    // closes.
    case Menu::Hats: save.EquipHat(player->hatType); break;
    case Menu::Main:
    case Menu::Weapons: break;  // the category screen saves a chosen weapon as it comes back
  }
}

void Inventory::BindSavedWeapon(int slot) {
  player->BindGun(SaveData::instance->GunEquipped(slot), slot, Human::kSavedLevel);
}

void Inventory::ShowMenu(Menu menu) {
  switch (menu) {
    case Menu::Main: ShowMainOptions(); break;
    case Menu::Skins: ShowSkins(); break;
    case Menu::Hats: ShowHats(); break;
    case Menu::Weapons: ShowWeapons(lastweaponslot); break;
    case Menu::WeaponsCategories: ShowWeaponCategories(lastweaponslot); break;
  }
}

void Inventory::DumpMenus() const {
  Log::Print("->");
  for (std::stack<Menu> rest = menus; !rest.empty(); rest.pop()) {
    // The names are indexed by the value of Menu, so kMenuNames must keep the enum's order. at()
    // throws for a value that has no name.
    Log::Print(kMenuNames.at(static_cast<std::size_t>(rest.top())));
  }
}

InventoryButton& Inventory::CreateOption(const InventoryOption& option) {
  InventoryButton& button = InventoryButton::Create(option);
  button.StartNow();
  return button;
}

void Inventory::Clear() {
  InventoryButton::DestroyAll();
  // Select tells buttons apart by these members, and the Create methods of the sale test them
  // before making a button, so none may keep its old value.
  b_appearance = b_hats = b_gun1 = b_gun2 = b_gun3 = b_gun4 = nullptr;
  b_bigguns = b_smallguns = b_special = b_melee = nullptr;
  b_upgrade = b_yes = b_no = currSelected = nullptr;
}

void Inventory::HideCommon() {
  amount1->Object().SetActive(false);
  amount2->Object().SetActive(false);
  stars->Object().SetActive(false);
}

void Inventory::CircleOut(float radius) {
  // Shares a full turn among all the buttons in the registry, so a ring's buttons must exist
  // before this runs. Eight stand pi / 4 apart, and the lower bound of 1 avoids dividing by zero
  // when there are none.
  const float step = 2 * kPi / static_cast<float>(std::max(InventoryButton::all.Count(), 1));
  float angle = 0;
  for (InventoryButton& button : InventoryButton::all) {
    button.Object().position = kRingCentre;
    button.FlyTo(kRingCentre + G::Direction(angle, radius));
    angle += step;
  }
}
