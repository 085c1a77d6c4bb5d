// The caps, colours and switches that hold across the game.
#pragma once

#include "engine/core/color.h"

namespace G {

// The colour of stars.
inline constexpr Color cyantint{0, 226 / 255.0f, 1, 1};

inline constexpr int MaxWeaponLevel = 12;
inline constexpr int MaxHatLevel = 5;

inline constexpr float projDepth = -45;

// Seconds between two looks at an advertisement that is loading.
inline constexpr float slowCheckDelay = 0.1f;

// Hat and perk descriptions shout the word.
inline constexpr bool zombiesAllCaps = true;

inline bool jx_ads = true;
inline bool jx_twoEnemiesForDemo = false;  // two enemies stand beside the player, and no more come
inline bool jx_deadlyHumans = false;       // every hit on an enemy kills
inline bool jx_starcurrency = false;       // stars are won and spent like coins

}  // namespace G
