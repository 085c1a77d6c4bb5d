// The three towns, and the two pages of the mission map.
#include "definitions/zones.h"

namespace G {
namespace {

// clang-format off
const Zone kCity{.index = 0, .bg = "city1", .name = "Chapter 1", .life0 = 5,
                 .xoffset = kFirstTownCentre, .camRestrictX = 15, .restrictUpgradesAndLoot = true};
const Zone kForest{.index = 1, .bg = "forest1", .name = "Chapter 2", .life0 = 5,
                   .camRestrictX = 10, .enemyRunMod = 1.25f, .restrictUpgradesAndLoot = true};
const Zone kSafeHouse{.index = 2, .bg = "safehouse1", .name = "The Safe House", .lab = true,
                      .camRestrictX = 20, .enemyRunMod = 1.25f, .dream = true};
const Zone kFirstPage{.index = 3, .name = "Chapter 3", .coinsReward = 200, .camRestrictX = 10};
const Zone kSecondPage{.index = 4, .name = "(in development)", .coinsReward = 200, .camRestrictX = 10};
// clang-format on

}  // namespace

const std::array<const Zone*, 5> zones{&kCity, &kForest, &kSafeHouse, &kFirstPage, &kSecondPage};

}  // namespace G
