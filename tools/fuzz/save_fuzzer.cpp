// A libFuzzer target: no bytes may harm the reader, and whatever it accepts must be fit to play and to save.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "definitions/save_file.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

bool Within(int value, int low, size_t end) { return value >= low && value < static_cast<int>(end); }

void CheckFitToPlay(const SavedState& state) {
  Require(Within(state.skinIndex, 0, G::skins.size()));
  Require(Within(state.hatIndex, SavedState::kNothing, G::hats.size()));
  Require(Within(state.lootIndex, 0, G::lootsOrder.size()));
  Require(Within(state.zone, 0, G::zones.size()));
  Require(state.coins >= 0 && state.lvl >= 1 && state.expT >= 0 && state.expT <= 1);
  for (const int gun : state.gunsEquipped) Require(Within(gun, SavedState::kNothing, G::guns.size()));
  for (const auto& gun : state.guns) Require(Within(gun.level, 0, G::MaxWeaponLevel + 1));
  for (const auto& hat : state.hats) Require(Within(hat.level, 0, G::MaxHatLevel + 1));
  for (const auto& skin : state.skins) Require(skin.level == 0 || skin.level == 1);  // owned or not
  for (const auto& quest : state.quests) Require(quest.won >= 0 && quest.attempted >= 0);
  for (const auto& npc : state.npcs) Require(npc.missions >= 0);
  for (const G::PerkType* perk : G::perks) Require(Within(state.perks[perk->index].lvl, 0, perk->maxrank + 1));
  for (const auto& option : state.floats) Require(!option || !std::isnan(*option));
  for (const auto key : {SaveData::EFloatValue::Music, SaveData::EFloatValue::SoundEffects}) {
    const auto& volume = state.floats[static_cast<size_t>(key)];
    Require(!volume || (*volume >= 0 && *volume <= 1));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto state = DecodeSave({reinterpret_cast<const char*>(data), size});
  if (!state) return 0;
  CheckFitToPlay(*state);
  // A round trip costs a hundred times what the rest does, so only a sample of the inputs take one. What the game
  // writes must load exactly, with nothing to repair.
  if (size % 16 == 0) {
    std::string repairs;
    Require(DecodeSave(EncodeSave(*state), &repairs) == state && repairs.empty());
  }
  return 0;
}
