// The player's progress and options, exactly as the save file holds them.
#pragma once

#include <array>
#include <optional>

// A plain value, with none of the rules. Each record lies at the `index` of its row in the catalogue.
struct SavedState {
  struct Quest {
    int index = 0;
    int attempted = 0;
    int won = 0;
    bool operator==(const Quest&) const = default;
  };

  // Weapons, costumes and hats are all saved alike.
  struct Item {
    int index = 0;
    int level = 0;  // 0 while not owned
    bool operator==(const Item&) const = default;
  };
  using Gun = Item;
  using Skin = Item;
  using Hat = Item;

  struct NPC {
    int index = 0;
    int missions = 0;  // won for this character
    bool operator==(const NPC&) const = default;
  };

  struct Perk {
    int index = 0;
    int lvl = 0;  // the rank bought
    bool unlocked = false;
    bool operator==(const Perk&) const = default;
  };

  static constexpr int version0 = 38390;

  // An empty weapon slot, or a bare head.
  static constexpr int kNothing = -1;

  int version = 0;
  int nsaved = 0;  // writes so far
  std::array<Quest, 1024> quests{};
  std::array<Gun, 1024> guns{};
  std::array<Skin, 1024> skins{};
  std::array<Hat, 1024> hats{};
  std::array<NPC, 256> npcs{};
  std::array<Perk, 256> perks{};
  std::array<int, 16> gunsEquipped{};  // the first four are the weapon buttons
  int skinIndex = 0;
  int hatIndex = 0;
  int starsTotal = 0;
  int stars = 0;
  int coins = 0;
  int lootIndex = 0;  // the next chest's place in G::lootsOrder
  bool playedIntro = false;
  bool beatIntro = false;
  int zone = 0;
  float expT = 0;  // progress to the next level, 0 to 1
  int lvl = 0;
  int skillPoints = 0;  // ever granted, spent or not
  std::array<std::optional<bool>, 256> bools{};
  std::array<std::optional<int>, 256> ints{};
  std::array<std::optional<float>, 256> floats{};

  static SavedState NewGame();

  // Brings every value into range, and changes none that is sound.
  void Repair();

  bool operator==(const SavedState&) const = default;
};
