// The rows that stand for chests, coins and stars.
#include "definitions/loot.h"

#include "definitions/constants.h"

namespace G {
namespace {

// Fills only the shared display fields; the rest keep the defaults of GenType.
GenType Token(const char* name, const char* sprite, float scaleForButton, Color tint = Color::White()) {
  GenType token;
  token.name = name;
  token.sprite = sprite;
  token.scaleForButton = scaleForButton;
  token.tint = tint;
  return token;
}

}  // namespace

const GenType gen_lootbox = Token("Loot Box", "chests/01", 0.15f);
// Not const, unlike the loot box, because the amount changes at run time.
GenType gen_coins = Token("Coin", "ui/coin", 0.6f);
GenType gen_stars = Token("Star", "ui/Icon_Star2b", 0.6f, cyantint);

// Equal priorities give 1 in either order, so neither counts as earlier.
int SortByLootPriority(const GenType& a, const GenType& b) { return a.lootPriority < b.lootPriority ? -1 : 1; }

}  // namespace G
