// The rules of ownership, equipment, prices and progress.
#include "definitions/save_data.h"

#include <algorithm>
#include <cmath>

#include "definitions/catalogue.h"
#include "definitions/upcalls.h"
#include "engine/core/log.h"
#include "toolkit/numbers.h"
#include "toolkit/random_draws.h"

namespace {

// Answers questions about what the player owns, wears, can afford and has finished, and changes
// that state. Everything lives in the SavedState base as tables of records, and a definition's
// index finds its record, so the const definitions never change during play. Most methods go
// through RecordOf or ItemOf, which turn a null definition into a null record. Totals such as the
// remaining skill points are worked out on demand. The upgrade limits and the loot also depend on
// the current town.
constexpr int kStartingSkillPoints = 2;
constexpr int kBaseWeaponSlots = 2;
constexpr int kRestrictedGunLevel = 3;
constexpr int kRestrictedHatLevel = 1;

// What the first and the last upgrade cost; UpgradeCost spreads the steps between them.
constexpr float kFirstUpgradeCost = 50;
constexpr float kLastUpgradeCost = 8000;

constexpr int kLeastChestCoins = 50;
constexpr int kMostChestCoins = 300;
constexpr int kChestCoinsStep = 25;

constexpr int kBaseExp = 1000;
constexpr int kExpPerLevel = 500;

// Serves const and mutable tables alike, as the pointer takes its constness from records. A null
// row gives null, while the index of any other row is checked by at().
auto* RecordOf(auto& records, const auto* row) { return row ? &records.at(row->index) : nullptr; }

auto& OptionAt(auto& options, auto key) { return options.at(static_cast<size_t>(key)); }

// The record of a weapon, a hat or a costume; null for anything else.
auto* ItemOf(auto& state, const G::GenType* thing) {
  // A null thing fails each cast and ends as null through RecordOf. All three returns must have
  // one pointer type, so the tables of guns, hats and skins need the same kind of record.
  if (const auto* gun = dynamic_cast<const G::GunType*>(thing)) return RecordOf(state.guns, gun);
  if (const auto* hat = dynamic_cast<const G::HatType*>(thing)) return RecordOf(state.hats, hat);
  return RecordOf(state.skins, dynamic_cast<const G::SkinType*>(thing));
}

// Being in no town counts as unrestricted.
bool InRestrictedTown() {
  const G::Zone* town = G::CurrentTown();
  return town && town->restrictUpgradesAndLoot;
}

// The last upgrade starts from topLevel - 1, hence that upper end. With a top level of 5, level 1
// costs 50 and level 4 costs 8000.
int UpgradeCost(int level, int topLevel) {
  const float t = G::CalcT(static_cast<float>(level), 1, static_cast<float>(topLevel - 1), true);
  return G::RoundTo10(static_cast<int>(G::Lerp(kFirstUpgradeCost, kLastUpgradeCost, t)));
}

}  // namespace

// The newest object takes over instance, even when another one is still alive.
SaveData::SaveData() {
  if (instance)
    Log::Print("WARN: recreating SaveData is unsafe because some components will have a bad instance reference!");
  instance = this;
}

// Clears instance only if it is still this object; otherwise destroying an older one would cut off
// its successor.
SaveData::~SaveData() {
  if (instance == this) instance = nullptr;
}

// Assigns just the base part, so the object stays where it is and instance remains valid.
void SaveData::Reset() { SavedState::operator=(NewGame()); }

// Positive skillPoints mark a save that is already set up, so a second call changes nothing.
// Otherwise it grants 2 points and puts both into Life, so none of them is left to spend.
void SaveData::Patch() {
  if (skillPoints > 0) return;
  skillPoints = kStartingSkillPoints;
  SavedPerk(&G::perk_life)->lvl = kStartingSkillPoints;
  for (const G::PerkType* perk : {&G::perk_life, &G::perk_gunsmith, &G::perk_runspeed, &G::perk_ammo}) Unlock(perk);
}

std::optional<bool> SaveData::BoolValue(EBoolValue key) const { return OptionAt(bools, key); }
std::optional<int> SaveData::IntValue(EIntValue key) const { return OptionAt(ints, key); }
std::optional<float> SaveData::FloatValue(EFloatValue key) const { return OptionAt(floats, key); }
// An empty optional clears the entry again.
void SaveData::SetBool(EBoolValue key, std::optional<bool> value) { OptionAt(bools, key) = value; }
void SaveData::SetInt(EIntValue key, std::optional<int> value) { OptionAt(ints, key) = value; }
void SaveData::SetFloat(EFloatValue key, std::optional<float> value) { OptionAt(floats, key) = value; }

// These return pointers into the live state, so writing through them changes the save.
SaveData::Gun* SaveData::SavedGun(const G::GunType* gun) { return RecordOf(guns, gun); }
SaveData::Hat* SaveData::SavedHat(const G::HatType* hat) { return RecordOf(hats, hat); }
SaveData::Skin* SaveData::SavedSkin(const G::SkinType* skin) { return RecordOf(skins, skin); }
SaveData::NPC* SaveData::SavedNPC(const G::NPCType* npc) { return RecordOf(npcs, npc); }
SaveData::Perk* SaveData::SavedPerk(const G::PerkType* perk) { return RecordOf(perks, perk); }
SaveData::Quest* SaveData::SavedQuest(const G::QuestType* quest) { return RecordOf(quests, quest); }

bool SaveData::QuestCompleted(const G::QuestType* quest) const { return QuestCompletedTimes(quest) > 0; }
int SaveData::QuestCompletedTimes(const G::QuestType* quest) const { return quest ? RecordOf(quests, quest)->won : 0; }

// The null test comes first because ntimes is read from quest. For quest9, with an ntimes of 3,
// two wins are not enough.
bool SaveData::QuestCompletedAll(const G::QuestType* quest) const {
  return quest && QuestCompletedTimes(quest) >= quest->ntimes;
}

// Never negative, even if the record counts more missions than the character offers.
int SaveData::StarsLeft(const G::NPCType* npc) const {
  return npc ? std::max(0, npc->missions - RecordOf(npcs, npc)->missions) : 0;
}

// Gives 1 once every mission listed has all its wins, which for quest9 means three, and 0 until
// then.
int SaveData::MissionIndexUnlocked() const {
  constexpr std::array kFirstPage{&G::quest10a, &G::quest9b, &G::quest9, &G::quest9c, &G::quest9d,
                                  &G::quest8,   &G::quest8b, &G::quest7, &G::quest8c, &G::quest10b};
  const auto completed = [this](const G::QuestType* quest) { return QuestCompletedAll(quest); };
  return std::ranges::all_of(kFirstPage, completed) ? 1 : 0;
}

// Weapons, hats and costumes are unlocked from level 1 up, while perks have a flag of their own.
// Null is never unlocked.
bool SaveData::IsUnlocked(const G::GenType* thing) const {
  if (const Item* item = ItemOf(*this, thing)) return item->level > 0;
  const Perk* perk = RecordOf(perks, dynamic_cast<const G::PerkType*>(thing));
  return perk && perk->unlocked;
}

// Keeps the higher level, so unlocking a weapon again at level 4 does not put it back to 1.
void SaveData::Unlock(const G::GenType* thing) {
  if (Item* item = ItemOf(*this, thing)) item->level = std::max(item->level, 1);
  if (Perk* perk = SavedPerk(dynamic_cast<const G::PerkType*>(thing))) perk->unlocked = true;
}

// Empties the gun's old slot before filling the new one, so no gun sits in two slots: moving one
// from slot 0 to slot 1 leaves 0 empty. The other order would wipe the slot just filled. A null
// gun empties the slot.
void SaveData::EquipGun(int slot, const G::GunType* gun) {
  if (gun) std::ranges::replace(gunsEquipped, gun->index, kNothing);
  gunsEquipped.at(slot) = gun ? gun->index : kNothing;
}

const G::GunType* SaveData::GunEquipped(int slot) const {
  const int index = gunsEquipped.at(slot);
  return index < 0 ? nullptr : G::guns.at(index);
}

void SaveData::EquipHat(const G::HatType* hat) { hatIndex = hat ? hat->index : kNothing; }
const G::HatType* SaveData::EquippedHat() const { return hatIndex < 0 ? nullptr : G::hats.at(hatIndex); }
void SaveData::SetPlayerSkin(const G::SkinType& skin) { skinIndex = skin.index; }
// There is no bare state as with hats: skinIndex must always name a costume, since a reference is
// returned.
const G::SkinType& SaveData::PlayerSkin() const { return *G::skins.at(skinIndex); }

// From 2 slots without the perk to 4 at its rank 2.
int SaveData::NumGunsCanBeEquipped() const {
  return kBaseWeaponSlots + G::perk_maxequip.CalcIota(perks.at(G::perk_maxequip.index).lvl);
}

// Limits what the town allows, without lowering levels already saved.
int SaveData::MaxGunLevel() const { return InRestrictedTown() ? kRestrictedGunLevel : G::MaxWeaponLevel; }
int SaveData::MaxHatLevel() const { return InRestrictedTown() ? kRestrictedHatLevel : G::MaxHatLevel; }

// The successful cast also guarantees that ItemOf finds a record, so it needs no null test.
// Costumes, perks and null cost 0.
int SaveData::CoinCost(const G::GenType* thing) const {
  if (dynamic_cast<const G::GunType*>(thing)) return UpgradeCost(ItemOf(*this, thing)->level, G::MaxWeaponLevel);
  if (dynamic_cast<const G::HatType*>(thing)) return UpgradeCost(ItemOf(*this, thing)->level, G::MaxHatLevel);
  return 0;
}

// Every rank counts as one point spent: 5 points with ranks 2 and 1 leave 2.
int SaveData::SkillPointsRemaining() const {
  int remaining = skillPoints;
  for (const Perk& perk : perks) remaining -= perk.lvl;
  return std::max(0, remaining);
}

// Raising the rank is the whole payment, since SkillPointsRemaining subtracts ranks from the
// total.
void SaveData::BuySkillPoint(const G::PerkType* perk) {
  if (perk) ++SavedPerk(perk)->lvl;
}

// Progress starts again from 0; nothing beyond the old level is carried over.
void SaveData::LevelUp() {
  ++lvl;
  expT = 0;
  ++skillPoints;
}

// Passing -1 means the current level. Level 1 needs 1500 and level 3 needs 2500.
int SaveData::ExpNeeded(int level) const { return kExpPerLevel * (level == -1 ? lvl : level) + kBaseExp; }
// expT is a share of the level: 0.5 at level 2 is half of 2000, so 1000.
int SaveData::Exp() const { return static_cast<int>(std::floor(expT * static_cast<float>(ExpNeeded(lvl)))); }

// The place in the order moves on and wraps before the town is considered, so a perk turned into
// money in a restricted town has used up its turn.
G::Loot SaveData::NextLoot() {
  const G::Loot kind = G::lootsOrder.at(lootIndex);
  lootIndex = (lootIndex + 1) % static_cast<int>(G::lootsOrder.size());
  return kind == G::Loot::Perk && InRestrictedTown() ? G::Loot::Money : kind;
}

// Draws between 50 and 300 and rounds to a step of 25, so 130 becomes 125.
int SaveData::CoinReward() const {
  return G::RoundToN(G::RandomInt(kLeastChestCoins, kMostChestCoins), kChestCoinsStep);
}
