// What a new game holds, and what a stored one is allowed to.
#include "definitions/saved_state.h"

#include <algorithm>
#include <cmath>

#include "definitions/catalogue.h"
#include "definitions/save_data.h"

namespace {

using BoolKey = SaveData::EBoolValue;
using FloatKey = SaveData::EFloatValue;

// None is left out, so NewGame gives its slot no value.
constexpr std::array kSwitches{BoolKey::BloodMode, BoolKey::WeatherEffects, BoolKey::LargeJoystick,
                               BoolKey::LargeButtons, BoolKey::ScreenEffects};
constexpr std::array kVolumes{FloatKey::Music, FloatKey::SoundEffects};

// Beyond anything that play can reach, yet far enough from overflow to go on counting.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMaxPlayerLevel = 1'000'000;

void Limit(int& value, int low, int high) { value = std::clamp(value, low, high); }

// The test for not a number comes first because std::clamp would hand such a value back unchanged.
// Infinity needs no test: it clamps to 1, and minus infinity to 0.
void LimitFraction(float& value, float ifNotANumber) {
  value = std::isnan(value) ? ifNotANumber : std::clamp(value, 0.0f, 1.0f);
}

// The nearest row would be an arbitrary gift, so a bad index gets a fallback.
void RepairIndex(int& index, const auto& table, int fallback) {
  if (index < 0 || index >= std::ssize(table)) index = fallback;
}

void RepairRecords(SavedState& state) {
  for (auto& quest : state.quests) {
    Limit(quest.attempted, 0, kMaxCount);
    Limit(quest.won, 0, kMaxCount);
  }
  for (auto& gun : state.guns) Limit(gun.level, 0, G::MaxWeaponLevel);
  for (auto& skin : state.skins) Limit(skin.level, 0, 1);
  for (auto& hat : state.hats) Limit(hat.level, 0, G::MaxHatLevel);
  for (auto& npc : state.npcs) Limit(npc.missions, 0, kMaxCount);

  // Stands in for rows past the end of the perk table, so that a record without a catalogue entry
  // is still held to the default maxrank.
  const G::PerkType unlisted;
  for (size_t i = 0; i < state.perks.size(); ++i) {
    Limit(state.perks[i].lvl, 0, i < G::perks.size() ? G::perks[i]->maxrank : unlisted.maxrank);
  }
}

void RepairEquipment(SavedState& state) {
  auto& slots = state.gunsEquipped;
  // Searches only the slots before this one, so the first slot to name a weapon keeps it. Slots
  // holding 3, 3 and an index past the table end as 3, kNothing, kNothing.
  for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
    RepairIndex(*slot, G::guns, SavedState::kNothing);
    if (std::find(slots.begin(), slot, *slot) != slot) *slot = SavedState::kNothing;
  }
  // A costume must always be worn, so a bad index falls back to a real row, whereas a hat may be
  // absent.
  RepairIndex(state.skinIndex, G::skins, G::skin_yellow.index);
  RepairIndex(state.hatIndex, G::hats, SavedState::kNothing);
}

}  // namespace

std::optional<bool> SaveData::Default(EBoolValue key) {
  switch (key) {
    case EBoolValue::BloodMode:
    case EBoolValue::WeatherEffects:
    case EBoolValue::ScreenEffects: return true;
    case EBoolValue::LargeJoystick:
    case EBoolValue::LargeButtons: return false;
    default: return std::nullopt;
  }
}

std::optional<float> SaveData::Default(EFloatValue key) {
  if (key == EFloatValue::Music || key == EFloatValue::SoundEffects) return 1.0f;
  return std::nullopt;
}

// Also the base for every load: StateIn decodes over this state, so whatever is set here survives
// where the file lacks a member.
SavedState SavedState::NewGame() {
  SavedState state{.version = version0, .skinIndex = G::skin_yellow.index, .hatIndex = kNothing, .lvl = 1};
  for (int i = 0; i < std::ssize(state.npcs); ++i) state.npcs[i].index = i;
  state.gunsEquipped.fill(kNothing);
  state.gunsEquipped[0] = G::gun_pistol.index;
  state.guns.at(G::gun_pistol.index).level = 1;
  for (const BoolKey key : kSwitches) state.bools[static_cast<size_t>(key)] = SaveData::Default(key);
  for (const FloatKey key : kVolumes) state.floats[static_cast<size_t>(key)] = SaveData::Default(key);
  return state;
}

// Must leave a valid state exactly as it is. StateIn compares the state before and after, and a
// difference gets the file reported as repaired and a copy of it kept.
void SavedState::Repair() {
  RepairRecords(*this);
  RepairEquipment(*this);
  RepairIndex(lootIndex, G::lootsOrder, 0);
  RepairIndex(zone, G::zones, 0);
  for (int* count : {&nsaved, &starsTotal, &coins, &skillPoints}) Limit(*count, 0, kMaxCount);
  Limit(stars, -kMaxCount, kMaxCount);  // stars can be overspent
  Limit(lvl, 1, kMaxPlayerLevel);
  LimitFraction(expT, 0);
  // Runs before the loop below, which would empty a volume that is not a number instead of giving
  // it its default. A stored 1.7 becomes 1, and an empty option stays empty.
  for (const FloatKey key : kVolumes) {
    if (auto& volume = floats[static_cast<size_t>(key)]) LimitFraction(*volume, *SaveData::Default(key));
  }
  // Not a number never equals itself, so one left here would make the state differ from its own
  // copy.
  for (auto& option : floats) {
    if (option && std::isnan(*option)) option.reset();
  }
}
