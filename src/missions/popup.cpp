// Fills in the offer card.
#include "missions/popup.h"

#include <algorithm>
#include <iterator>

#include "definitions/catalogue.h"
#include "engine/render/text.h"
#include "missions/reward_button.h"
#include "toolkit/numbers.h"
#include "toolkit/sounds.h"

namespace {

// Fills in the card that offers a mission. The card finds its text objects when it is created, so
// that the setters can write to them; AddRewards then picks the tall or the short card and adds a
// button for each reward it shows. The buttons are kept in `rewbuttons`, because the card destroys
// them itself when it goes.
constexpr std::size_t kMostAtFullGap = 3;
constexpr float kGap = 2.5f;
constexpr float kCrowdedGap = 2.1f;
constexpr float kRewardY = -0.85f;
constexpr float kRewardDepth = -50;
constexpr float kRewardScale = 0.8f;
constexpr float kRewardLabelSize = 0.9f;

// Shows one thing for each reward, the first that matches in this order: a reward with both a gun
// and 50 coins appears as the gun. Amounts are set only for coins and stars.
void Depict(const G::Reward& reward, RewardButton& button) {
  if (reward.gunType) {
    button.lootType = reward.gunType;
  } else if (reward.hatType) {
    button.lootType = reward.hatType;
  } else if (reward.coins > 0) {
    button.lootType = &G::gen_coins;
    button.amount = reward.coins;
  } else if (reward.stars > 0) {
    button.lootType = &G::gen_stars;
    button.amount = reward.stars;
  } else if (reward.lootbox) {
    button.lootType = &G::gen_lootbox;
  }
}

}  // namespace

void Popup::OnCreate() {
  Comp::OnCreate();
  // Lets other code reach the open card; OnDestroyNow clears it again.
  instance = this;
  PlaySound(&JxAudio::popup4);
  canvas = &Object().Child("Canvas");
  title = &canvas->Child("title");
  subtitle = &canvas->Child("subtitle");
  subtitle2 = &canvas->Child("subtitle2");
  desc = &canvas->Child("Panel/desc");
}

void Popup::Title(const std::string& text) { title->Require<Text>().text = text; }

void Popup::SubTitle(const std::string& text) { subtitle->Require<Text>().text = text; }

void Popup::Desc(const std::string& text) { desc->Require<Text>().text = text; }

void Popup::AddRewards(std::span<const G::Reward> rews) {
  std::vector<G::Reward> shown;
  std::ranges::copy_if(rews, std::back_inserter(shown),
                       [](const G::Reward& reward) { return G::jx_starcurrency || reward.stars < 1; });

  // The card's lower half is only there for the rewards.
  subtitle2->SetActive(!shown.empty());
  canvas->Child("card").SetActive(!shown.empty());
  canvas->Child("shortCard").SetActive(shown.empty());

  const int count = static_cast<int>(shown.size());
  const std::vector<float> xs = G::CenterDistribute(0, rews.size() <= kMostAtFullGap ? kGap : kCrowdedGap, count);
  // Rewards and positions are paired by index, so `xs` needs an entry for each shown reward.
  for (int i = 0; i < count; ++i) AddReward(shown[i], xs[i]);
}

void Popup::AddReward(const G::Reward& reward, float x) {
  SceneObject& object = Instantiate("prefabs/RewardButton", &Object());
  object.position = {x, kRewardY, kRewardDepth};
  // With its collider off the button is only a picture and takes no taps.
  object.Require<CircleCollider>().SetEnabled(false);

  RewardButton& button = object.Require<RewardButton>();
  Depict(reward, button);
  button.scale = kRewardScale;
  // Multiplies the button's own label size, making it a tenth smaller.
  button.labelLineSize *= kRewardLabelSize;
  button.dropLabelAnim = false;
  button.layer = Object().layer;
  rewbuttons.emplace_back(&button);
}

// Only starts the destruction; the buttons and `instance` are dealt with in OnDestroyNow.
void Popup::Close() { G::SafeDestroy(Object()); }

// Also reached when a change of scene takes the card away.
void Popup::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
  for (RewardButton* button : rewbuttons) G::SafeDestroyObject(button);
}
