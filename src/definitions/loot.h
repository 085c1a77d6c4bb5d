// What comes out of chests, and the rewards that are not collectables of their own.
#pragma once

#include <array>

#include "toolkit/gen_type.h"

namespace G {

enum class Loot { Money, Gun, Hat, Avatar, Perk };

// Chests work through this cycle.
inline constexpr std::array lootsOrder{
    Loot::Hat, Loot::Avatar, Loot::Gun, Loot::Money, Loot::Hat,  Loot::Perk,
    Loot::Gun, Loot::Money,  Loot::Hat, Loot::Money, Loot::Perk,
};

extern const GenType gen_lootbox;

// Their `amount` is set just before they are shown.
extern GenType gen_coins;
extern GenType gen_stars;

// Negative when a is to be offered before b. Never 0.
int SortByLootPriority(const GenType& a, const GenType& b);

}  // namespace G
