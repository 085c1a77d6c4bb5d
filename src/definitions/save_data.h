// The current game's state, and the rules for asking and changing it.
#pragma once

#include <optional>

#include "definitions/loot.h"
#include "definitions/saved_state.h"

namespace G {
struct GunType;
struct HatType;
struct NPCType;
struct PerkType;
struct QuestType;
struct SkinType;
}  // namespace G

// Loading and resetting both fill the object in place, so a reference to it or to a record stays good.
// A null row has a null record, and is neither owned nor won.
class SaveData : public SavedState {
 public:
  enum class EBoolValue { None, BloodMode, WeatherEffects, LargeJoystick, LargeButtons, ScreenEffects };
  enum class EIntValue { None };
  enum class EFloatValue { None, Music, SoundEffects };

  // The one made last, for as long as it lives.
  static inline SaveData* instance = nullptr;

  // Blank until Reset or a load.
  SaveData();
  ~SaveData();
  SaveData(const SaveData&) = delete;
  SaveData& operator=(const SaveData&) = delete;

  void Reset();
  // Grants the starting perks to a game that has none. Follows every load and every new game.
  void Patch();

  static std::optional<bool> Default(EBoolValue key);
  static std::optional<float> Default(EFloatValue key);
  std::optional<bool> BoolValue(EBoolValue key) const;
  std::optional<int> IntValue(EIntValue key) const;
  std::optional<float> FloatValue(EFloatValue key) const;
  void SetBool(EBoolValue key, std::optional<bool> value);
  void SetInt(EIntValue key, std::optional<int> value);
  void SetFloat(EFloatValue key, std::optional<float> value);

  Gun* SavedGun(const G::GunType* gun);
  Hat* SavedHat(const G::HatType* hat);
  Skin* SavedSkin(const G::SkinType* skin);
  NPC* SavedNPC(const G::NPCType* npc);
  Perk* SavedPerk(const G::PerkType* perk);
  Quest* SavedQuest(const G::QuestType* quest);
  Quest* GetQuest(const G::QuestType* quest) { return SavedQuest(quest); }

  bool QuestCompleted(const G::QuestType* quest) const;
  int QuestCompletedTimes(const G::QuestType* quest) const;
  bool QuestCompletedAll(const G::QuestType* quest) const;
  int StarsLeft(const G::NPCType* npc) const;
  // 1 once the map's first page is complete, else 0.
  int MissionIndexUnlocked() const;

  // These take a weapon, a hat, a costume or a perk; nothing else can be owned.
  bool IsUnlocked(const G::GenType* thing) const;
  void Unlock(const G::GenType* thing);

  // Takes the weapon out of any other slot. Null empties the slot.
  void EquipGun(int slot, const G::GunType* gun);
  const G::GunType* GunEquipped(int slot) const;
  void EquipHat(const G::HatType* hat);
  const G::HatType* EquippedHat() const;
  void SetPlayerSkin(const G::SkinType& skin);
  const G::SkinType& PlayerSkin() const;
  int NumGunsCanBeEquipped() const;
  int NumWeaponsCanBeEquipped() const { return NumGunsCanBeEquipped(); }

  // The highest levels on sale in the current town.
  int MaxGunLevel() const;
  int MaxHatLevel() const;
  // The price of a weapon's or a hat's next level; 0 for anything else.
  int CoinCost(const G::GenType* thing) const;

  int SkillPointsRemaining() const;
  int TotalSkillPoints() const { return skillPoints; }
  void BuySkillPoint(const G::PerkType* perk);
  void LevelUp();
  // -1 stands for the player's level.
  int ExpNeeded(int level) const;
  int Exp() const;

  // The next chest's kind. Moves the cycle on.
  G::Loot NextLoot();
  // A chest's worth of coins, at random.
  int CoinReward() const;
};
