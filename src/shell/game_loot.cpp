// Coins and stars, and what a chest offers.
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/human_hud_currency.h"
#include "shell/game.h"
#include "toolkit/random_draws.h"

namespace {

using Things = std::vector<const G::GenType*>;

// The most that a chest offers of guns, hats, avatars or perks. Coins come as a single offer.
constexpr std::size_t kChoices = 2;

// Keeps the order of the table, which decides between guns of equal priority in the stable sort of
// MostUrgent.
template <class Table>
Things StillToFind(const Table& table) {
  Things things;
  for (const G::GenType* thing : table) {
    if (thing->discoverable && !SaveData::instance->IsUnlocked(thing)) things.push_back(thing);
  }
  return things;
}

Things MostUrgent(Things things) {
  std::ranges::stable_sort(things, [](auto* a, auto* b) { return G::SortByLootPriority(*a, *b) < 0; });
  // Taking the smaller size keeps resize from padding the list with null pointers when fewer than
  // two guns are left.
  things.resize(std::min(things.size(), kChoices));
  return things;
}

// The list is tested before each draw, so Pick is never handed an empty one, and nothing left to
// find means nothing offered.
Things AtRandom(Things things) {
  Things picked;
  while (!things.empty() && picked.size() < kChoices) picked.push_back(G::Pick(things));
  return picked;
}

}  // namespace

bool Game::CanAffordCoins(int n) const { return saveData_->coins >= n; }

// While the star currency is off this is false even for a price of 0.
bool Game::CanAffordStars(int n) const { return G::jx_starcurrency && saveData_->stars >= n; }

void Game::GiveCoins(int n, bool save) {
  saveData_->coins += n;
  CurrencyChanged(save);
}

void Game::GiveStars(int n, bool save) {
  saveData_->stars += n;
  CurrencyChanged(save);
}

void Game::SpendCoins(int n, bool save) {
  saveData_->coins -= n;
  // A price above the balance empties the purse instead of leaving a debt: 3 coins less 5 gives
  // -2, which is raised to 0 before the display and the save see it.
  if (saveData_->coins < 0) {
    ForcedPrint("coins are less than zero");
    saveData_->coins = 0;
  }
  CurrencyChanged(save);
}

void Game::SpendStars(int n) {
  saveData_->stars -= n;
  CurrencyChanged(true);
}

void Game::CurrencyChanged(bool save) {
  hudcurr->UpdateAmounts();
  if (save) SaveGame(false, false);
}

Things Game::LootOptions() {
  switch (saveData_->NextLoot()) {
    // The amount is written into the one shared coin entry, so it holds only until the next coin
    // reward overwrites it.
    case G::Loot::Money: G::gen_coins.amount = saveData_->CoinReward(); return {&G::gen_coins};
    case G::Loot::Gun: return MostUrgent(StillToFind(G::guns));
    case G::Loot::Hat: return AtRandom(StillToFind(G::hats));
    case G::Loot::Avatar: return AtRandom(StillToFind(G::skins));
    case G::Loot::Perk: return AtRandom(StillToFind(G::perks));
  }
  return {};
}
