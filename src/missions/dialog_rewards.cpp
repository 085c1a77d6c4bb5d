// The steps that promise a reward or hand one over.
#include <cmath>

#include "actors/player.h"
#include "definitions/loot.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "definitions/skins.h"
#include "definitions/zones.h"
#include "missions/dialog.h"
#include "missions/menu_parts.h"
#include "missions/popup.h"
#include "missions/reward_announce.h"
#include "missions/reward_boxes.h"
#include "missions/reward_choices.h"
#include "shell/game.h"
#include "toolkit/jx_anim.h"
#include "toolkit/numbers.h"

namespace {

// Carries out the script steps that promise, announce or hand over a reward. The coins on the
// offer card and in the coin announcement go through the same replay reduction, so a mission won
// before shows its smaller pay in both. Steps that put something on show end by starting one of
// the dialogue's waiting routines by name. A toss with nobody to throw it moves the script on
// directly.
constexpr int kReplayPercent = 40;

int LessForReplay(const G::QuestType& quest, int coins) {
  // Multiplies before dividing, since kReplayPercent / 100 alone is 0 in whole numbers: 135 coins
  // give 5400 / 100 = 54, which then goes to RoundTo10. A mission not yet completed keeps its full
  // amount, unrounded.
  return SaveData::instance->QuestCompletedAll(&quest) ? G::RoundTo10(coins * kReplayPercent / 100) : coins;
}

// A mission of the map promises no coins of its own, and pays by its chapter.
int CoinsFor(const G::QuestType& quest, const G::Zone& chapter) {
  int coins = quest.NumCoinsReward();
  if (coins < 1) {
    // With a coinRewardMod of 1.5 and a chapter worth 50, this rounds 75 to tens. The replay
    // reduction comes after that, on the rounded sum.
    coins = G::RoundTo10(static_cast<int>(std::lrint(quest.coinRewardMod * static_cast<float>(chapter.coinsReward))));
  }
  return LessForReplay(quest, coins);
}

// What a win would bring this time.
std::vector<G::Reward> RewardsOnOffer(const G::QuestType& quest) {
  // Works on a copy, so that the reduction never reaches the quest's own definition.
  std::vector<G::Reward> rewards = quest.rewards;
  for (G::Reward& reward : rewards) reward.coins = LessForReplay(quest, reward.coins);
  return rewards;
}

}  // namespace

void Dialog::ShowOffer() {
  SceneObject& card = Instantiate("prefabs/popup");
  card.position = {0, 0, kCaptionDepth};
  JxAnim::Apply(card, "JellyAppear");

  Popup& popup = card.Require<Popup>();
  popup.Title("New Mission!");
  // Without a current quest the card still appears, with its title alone.
  if (const G::QuestType* quest = game->currQuestType) {
    popup.SubTitle(quest->name);
    popup.Desc(quest->Desc());
    popup.AddRewards(RewardsOnOffer(*quest));
  }
}

void Dialog::Announce(const G::GenType& reward) {
  RewardAnnounce::Create(reward);
  StartRoutine("WaitForNoSpecials");
}

void Dialog::AnnounceCoins() {
  // Needs a current quest. The amount is written into the shared gen_coins, so it has to be set
  // before the announcement is made from that object.
  G::gen_coins.amount = CoinsFor(*game->currQuestType, game->questzone ? *game->questzone : *game->zone);
  Announce(G::gen_coins);
}

void Dialog::AnnounceStars() {
  G::gen_stars.amount = game->currQuestType->NumStarsReward();
  Announce(G::gen_stars);
}

void Dialog::OpenChests() {
  SceneObject::Create("rewardBoxes").Add<RewardBoxes>();
  StartRoutine("WaitForNoSpecials");
}

void Dialog::OfferChoices(const Sequence& step) {
  RewardChoices& choices = RewardChoices::Create(step.gens);
  SetCaption(*choices.label1, step.L);
  choices.announce = false;
  PlaySound(&JxAudio::reward3);
  StartRoutine("WaitForNoSpecials");
}

void Dialog::WearLastChoice() {
  // The cast gives null both when nothing was chosen and when the choice is no skin, and then only
  // the save below happens.
  if (const auto* costume = dynamic_cast<const G::SkinType*>(RewardChoices::lastRewardChosen)) {
    SaveData::instance->Unlock(costume);
    SaveData::instance->SetPlayerSkin(*costume);
    game->player->SetSkin(*costume);
  }
  game->SaveGame(/*instant=*/false, /*announce=*/false);
}

void Dialog::TossToPlayer(const G::GenType* gift) {
  // Nobody can toss, so no wait is started and the script has to be moved on here.
  if (!focus) return Proc();
  focus->SetTossItemThenToss(gift, *game->player);
  StartRoutine("WaitForNoTosses");
}
