// Deals the rewards out in a row, and hands on the one that is picked.
#include "missions/reward_choices.h"

#include "actors/player.h"
#include "definitions/guns.h"
#include "definitions/hats.h"
#include "definitions/skins.h"
#include "engine/core/log.h"
#include "missions/menu_parts.h"
#include "missions/reward_announce.h"
#include "missions/reward_button.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/g.h"
#include "toolkit/jx_interp.h"
#include "toolkit/motion_effects.h"
#include "toolkit/multi_line_text.h"

namespace {

// Builds the screen in stages. Create adds the component, whose OnCreate takes the controls from
// the player and sends the title sliding in, and then stores the rewards. The first frame lays out
// one button per reward and settles the title. A pick arrives through Selected, which closes the
// screen, and OnDestroyNow removes the buttons, title and dimmer and gives the controls back.
constexpr float kDimmerDepth = -50;
constexpr Vec3 kTitlePosition{0, 3, 0};
constexpr int kCrowd = 6;
constexpr float kGap = 5;
constexpr float kCrowdedGap = 2.7f;

std::string TitleFor(const G::GenType* loot, const std::string& otherwise) {
  if (dynamic_cast<const G::SkinType*>(loot)) return "Choose a New Costume!";
  if (dynamic_cast<const G::GunType*>(loot)) return "Choose a New Weapon!";
  if (dynamic_cast<const G::HatType*>(loot)) return "Choose a New Hat!";
  return otherwise;
}

}  // namespace

RewardChoices& RewardChoices::Create(std::vector<const G::GenType*> loots) {
  RewardChoices& choices = SceneObject::Create().Add<RewardChoices>();
  choices.loots = std::move(loots);
  if (choices.loots.empty()) {
    Log::Print("RewardChoices cannot have less than 1");
    G::SafeDestroy(choices.Object());
  }
  return choices;
}

void RewardChoices::OnCreate() {
  Comp::OnCreate();
  Object().name = "rewardChoices";
  Object().position = {0, 0, kScreenDepth};
  player = game->player;
  // Saved before it is cleared, so that closing restores the earlier state even if the controls
  // were already off.
  playerCanUseControls0 = player->canUseControls;
  player->canUseControls = false;
  instance = this;

  // With a screen height of 10 the title starts at 7.5 and slides down to 3.
  const float aboveTheView = G::screen_height * 0.75f;
  label1 = &CreateCaption(aboveTheView, kHeadlineSize);
  SetCaption(*label1, "Choose a Reward!");
  JxInterp& slide = G::SingleComponent<JxInterp>(label1->Object());
  slide.Set(kTitlePosition, 1, Easing::CubicOut);
  slide.onfinish = [this](JxInterp& terp) { TerpFinish(terp); };
}

void RewardChoices::TerpFinish(JxInterp& /*terp*/) { G::SingleComponent<JxBobble>(Object()); }

void RewardChoices::OnFirstFrame() {
  // A screen created without rewards gets this far only to be skipped, as loots.front() below
  // needs at least one.
  if (beingDestroyed) return;
  fade = &BlackFade::Create(kDimmerDepth);

  const int count = static_cast<int>(loots.size());
  // Up to five rewards stand 5 apart. Six stand 2.7 apart, and so take 13.5 from first to last
  // instead of 25.
  const std::vector<float> xs = G::CenterDistribute(0, count < kCrowd ? kGap : kCrowdedGap, count);
  for (int i = 0; i < count; ++i) AddButton(*loots[i], xs[i]);
  // The first reward decides the title for the whole row. If it is no skin, gun or hat, the
  // general text set in OnCreate stays.
  SetCaption(*label1, TitleFor(loots.front(), label1->text));
}

void RewardChoices::AddButton(const G::GenType& loot, float x) {
  SceneObject& object = Instantiate("prefabs/rewardbutton");
  RewardButton& button = object.Require<RewardButton>();
  button.lootType = &loot;
  button.ToDest({x, 0, 0}, 0);
  buttons.emplace_back(&button);

  SceneObject& halo = Instantiate("peffs/RewardRegenerateBlue", &object);
  halo.position = {0, 0, 10};
  halo.scale = {1, 1, 1};
}

void RewardChoices::Selected(RewardButton& sel) {
  // Only the first pick counts, so a second tap can neither replace the reward nor announce
  // another.
  if (selected) return;
  selected = true;
  lastRewardChosen = sel.lootType;

  // In this order, so that an announcement has the last word on the player's controls.
  G::SafeDestroy(Object());
  if (announce) RewardAnnounce::Create(*sel.lootType);
}

void RewardChoices::OnDestroyNow() {
  Comp::OnDestroyNow();
  instance = nullptr;
  for (RewardButton* button : buttons) G::SafeDestroyObject(button);
  player->canUseControls = playerCanUseControls0;
  // There is no dimmer yet if the screen closes before its first frame.
  if (fade) fade->Close();
  G::SafeDestroyObject(label1);
}
