// The bot in the inventory, on the perks board and at the mission map.
#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/inventory.h"
#include "missions/inventory_button.h"
#include "missions/missions.h"
#include "missions/perks.h"
#include "missions/stage_button.h"
#include "pilot/bot/bot.h"
#include "shell/game.h"
#include "toolkit/buttons.h"

namespace {

// For a ring of buttons to fly into place.
constexpr float kSettleSeconds = 0.7f;

// Picks the inventory's button for a weapon category. A value outside the four cases gives null,
// which Choose turns into a BotFailure.
const InventoryButton* CategoryButton(const Inventory& inventory, G::WeaponSlot category) {
  switch (category) {
    case G::WeaponSlot::BigGuns: return inventory.b_bigguns;
    case G::WeaponSlot::SmallGuns: return inventory.b_smallguns;
    case G::WeaponSlot::Melee: return inventory.b_melee;
    case G::WeaponSlot::Special: return inventory.b_special;
  }
  return nullptr;
}

}  // namespace

// In a laboratory the keeper opens it; elsewhere a tap on the player does.
void Bot::OpenInventory(const G::NPCType& keeper) {
  if (Game::instance->zone->lab) {
    Greet(keeper);
  } else {
    TapPlayer();
  }
  // Waits until the inventory is up and the player has stopped running. If it does not open, the
  // patience check in Step ends the wait.
  WaitUntil([] { return Inventory::instance && !Game::instance->player->runningToDest; });
  Wait(kSettleSeconds);
  Photograph(Game::instance->zone->lab ? "inventory of " + keeper.name : "inventory");
}

// Callers may pass null for a button that is not there. It fails here, with a message, before it
// is dereferenced. The wait afterwards lets the next ring settle before another tap.
void Bot::Choose(const InventoryButton* button) {
  if (!button) throw BotFailure("a button of the inventory is missing");
  Tap(*button);
  Wait(kSettleSeconds);
}

// Looks through the live buttons for the one that stands for this very object, by address. If none
// does, the null goes on to the other overload, which throws.
void Bot::Choose(const G::GenType& thing) {
  const InventoryButton* found = nullptr;
  for (const InventoryButton& button : InventoryButton::all) {
    if (button.genType == &thing) found = &button;
  }
  Choose(found);
  Photograph("inventory " + thing.name);
}

void Bot::Equip(int slot, const G::GunType& gun, bool upgrade) {
  OpenInventory(G::npc_labguy1);
  const Ref<Inventory> inventory = Inventory::instance;
  // The slot counts from 0 to 3 and is not checked, so the caller must keep to that range.
  Choose(std::array{inventory->b_gun1, inventory->b_gun2, inventory->b_gun3, inventory->b_gun4}[slot]);
  Photograph("inventory categories");
  Choose(CategoryButton(*inventory, gun.slot));
  Choose(gun);
  // Read before the upgrade, so that the check at the end can ask for exactly one level more.
  const int level = gun.Level();
  if (upgrade) {
    Choose(inventory->b_upgrade);
    Photograph("inventory upgrade");
    Choose(inventory->b_yes);
  }
  PlayUntilFree();
  // Checked after PlayUntilFree has closed the inventory, and against the save data rather than
  // the screen, so a tap that had no effect is noticed.
  if (SaveData::instance->GunEquipped(slot) != &gun) throw BotFailure(gun.name + " was not equipped");
  if (upgrade && gun.Level() != level + 1) throw BotFailure(gun.name + " was not upgraded");
}

void Bot::Wear(const G::HatType& hat) {
  OpenInventory(G::npc_labguy4);
  Choose(Inventory::instance->b_hats);
  Choose(hat);
  PlayUntilFree();
  if (SaveData::instance->EquippedHat() != &hat) throw BotFailure(hat.name + " was not put on");
}

void Bot::TapPerk(const G::PerkType& perk) {
  const auto& slots = Perks::instance->rounds;
  // Compares addresses, so the perk must be the catalogue's own object and not a copy.
  const auto slot = std::ranges::find_if(slots, [&](const MaskedRoundButton* any) { return any->GenType() == &perk; });
  if (slot == slots.end()) throw BotFailure(perk.name + " is not on the board");
  Tap(**slot);
  Wait(kSettleSeconds);
  Photograph("perks " + perk.name);
}

void Bot::MovePerkPoint(const G::PerkType& from, const G::PerkType& to) {
  // Looks the rank up anew at each call, so the same lambda serves before and after the change.
  const auto rank = [&to] { return SaveData::instance->SavedPerk(&to)->lvl; };
  const int before = rank();
  Greet(G::npc_labguy2);
  Wait(kSettleSeconds);
  TapPerk(from);
  Choose(Perks::instance->b_downgrade);
  TapPerk(to);
  Choose(Perks::instance->b_upgrade);
  PlayUntilFree();
  // Judged by the receiving perk alone: if it stood at 2, it must now stand at 3. The rank that
  // `from` gave up is not checked.
  if (rank() != before + 1) throw BotFailure(to.name + " did not gain a rank");
}

void Bot::PickOnMap(const G::QuestType& mission) {
  Greet(G::npc_labguy3);
  Wait(kSettleSeconds);
  Photograph("map");
  for (const StageButton* stage : Missions::instance->stages) {
    // Missions are told apart by address, since several can share a name.
    if (stage->quest != &mission) continue;
    if (stage->Locked()) throw BotFailure(mission.name + " is locked");
    // Ends with the tap and, unlike the other menu methods, does not call PlayUntilFree, which
    // would accept the briefing and play the mission.
    return Tap(*stage);
  }
  throw BotFailure(mission.name + " is not on the map");
}
