// Spins three chests into view, bursts the chosen one, and passes its loot to the next screen.
#include "missions/reward_boxes.h"

#include <fmt/core.h>

#include <numeric>

#include "actors/player.h"
#include "definitions/save_data.h"
#include "missions/menu_parts.h"
#include "missions/reward_announce.h"
#include "missions/reward_choices.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/g.h"
#include "toolkit/jx_anim.h"
#include "toolkit/jx_interp.h"

namespace {

constexpr int kChestPictures = 10;
constexpr float kPictureScale = 0.8f;
constexpr float kChestScale = 0.3f;
constexpr float kTapRadius = 2.5f;
// The ring is fully open after 1 / 1.7, about 0.6 s, but spins for 1 / 0.7, about 1.4 s. A chest
// can thus be tapped while the last of the spin is slowing down.
constexpr float kTimeToReady = 1;

constexpr float kDimmerDepth = -80;
constexpr float kClosedRadius = 0.8f;
constexpr float kOpenRadius = 2.8f;
constexpr float kOpeningRate = 1.7f;
constexpr float kSpin = 12;  // radians
constexpr float kSpinRate = 0.7f;
constexpr float kDriftRate = 0.2f;  // radians a second

// The chest reaches the centre 0.9 s after the tap, trembles at 1.1 s, and bursts 0.2 s after
// that, at 1.3 s.
constexpr float kTimeToCentre = 0.9f;
constexpr float kTimeToTremble = 1.1f;
constexpr float kTimeToBurst = 0.2f;
constexpr std::size_t kMostChoices = 3;

}  // namespace

const MethodTable& RewardBox::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"Ready", &RewardBox::Ready}});
  return table;
}

void RewardBox::OnFirstFrame() {
  // The number is padded to two digits, so box 7 uses "chests/07" and box 10 uses "chests/10".
  SceneObject& picture = CreateSpriteAsChildObject(fmt::format("chests/{:02}", box));
  picture.scale = {kPictureScale, kPictureScale, 1};
  rend = &picture.Require<SpriteRenderer>();
  Object().scale = {kChestScale, kChestScale, 1};
  G::SetLayer_r(Object(), G::layer_noeffects);
  CallAfter("Ready", kTimeToReady);
}

// Until the collider exists the chest has nothing to tap, which is what keeps the player from
// choosing during the opening.
void RewardBox::Ready() {
  coll = &Object().Add<CircleCollider>();
  coll->radius = kTapRadius;
  coll->trigger = true;
}

void RewardBox::OnTap(Touch /*touch*/) {
  if (RewardBoxes::instance) RewardBoxes::instance->Select(*this);
}

const MethodTable& RewardBoxes::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"ExplodeSelect", &RewardBoxes::ExplodeSelect},
                                                   {"ExplodeSelect2", &RewardBoxes::ExplodeSelect2}});
  return table;
}

void RewardBoxes::OnCreate() {
  Comp::OnCreate();
  instance = this;
  PlaySound(&JxAudio::reward3);
  player = game->player;
  if (player) player->canUseControls = false;

  Object().position = {0, 0, kScreenDepth};
  rang = G::RandomAngle();
  CreateChests();
  // Places the chests on the ring at once, so that they do not start at its centre.
  TurnRing();
  fadeRend = &BlackFade::Create(kDimmerDepth);
  chargeblue = &Instantiate("peffs/RewardChargeBlue", &Object());
  chargeblue->position = {0, 0, 10};
  // The chests have no pictures yet. Each one sets the layer again in its own first frame, after
  // creating its picture.
  G::SetLayer_r(Object(), G::layer_noeffects);
}

// Pick takes the number it returns out of the list, so no two chests share a picture. The list
// must hold at least nboxes numbers.
void RewardBoxes::CreateChests() {
  std::vector<int> pictures(kChestPictures);
  std::iota(pictures.begin(), pictures.end(), 1);
  for (int i = 0; i < nboxes; ++i) {
    RewardBox& chest = SceneObject::Create("chest").Add<RewardBox>();
    chest.box = G::Pick(pictures);
    chest.Object().SetParent(&Object(), Keep::Local);
    rews.emplace_back(&chest);
  }
}

void RewardBoxes::OnFrame() {
  if (!selected) TurnRing();
  age += Time::Delta();
}

// Works out the whole ring afresh from its progress and age. Both progress values stop at 1, after
// which the radius stays at 2.8 and only the slow drift of 0.2 radians a second goes on. The
// chests are a third of a turn apart.
void RewardBoxes::TurnRing() {
  radt = G::Saturate(radt + Time::Delta() * kOpeningRate);
  angt = G::Saturate(angt + Time::Delta() * kSpinRate);
  const float radius = G::Lerp(kClosedRadius, kOpenRadius, Easing::CubicIn(radt));
  float angle = rang + age * kDriftRate + kSpin * Easing::QuarticInOut(angt);
  for (const Ref<RewardBox>& chest : rews) {
    chest->Object().position = G::Direction(angle, radius);
    angle += 2 * kPi / nboxes;
  }
}

void RewardBoxes::Select(RewardBox& chest) {
  if (selected) return;
  // Besides refusing a second choice, this stops OnFrame from turning the ring. TurnRing would
  // pull the chosen chest back from its way to the centre, and would reach the destroyed chests,
  // which are still listed in rews.
  selected = true;
  selectedrew = &chest;
  PlaySound(&JxAudio::metal3);
  for (RewardBox* other : rews) {
    if (other != &chest) G::SafeDestroyObject(other);
  }
  // The target is the origin of the ring, as chests are placed relative to this object.
  G::SingleComponent<JxInterp>(chest.Object()).Set({}, kTimeToCentre, Easing::CubicInOut);
  JxAnim::Apply(chest.Object(), "JellyTap");
  CallAfter("ExplodeSelect", kTimeToTremble);
}

void RewardBoxes::ExplodeSelect() {
  JxAnim::Apply(selectedrew->Object(), "JellyTap");
  CallAfter("ExplodeSelect2", kTimeToBurst);
}

void RewardBoxes::ExplodeSelect2() {
  ShowMenuEffect("peffs/RewardBlueRingImpact", {0, 0, G::peffDepth});
  PlaySound(&JxAudio::boom2);
  PlaySound(&JxAudio::popup4);
  // The next screen is created before this one is destroyed, so the player goes straight from one
  // to the other.
  ShowLoot();
  G::SafeDestroy(Object());
}

// Falls back to coins when there is no loot to offer, writing the amount into the shared row,
// where RewardAnnounce picks it up. Longer lists are cut at random to three. A single item is
// announced directly, since there is nothing to choose.
void RewardBoxes::ShowLoot() {
  std::vector<const G::GenType*> loot = game->LootOptions();
  if (loot.empty()) {
    G::gen_coins.amount = SaveData::instance->CoinReward();
    loot = {&G::gen_coins};
  }
  while (loot.size() > kMostChoices) G::Pick(loot);

  if (loot.size() == 1) {
    RewardAnnounce::Create(*loot.front());
  } else {
    RewardChoices::Create(std::move(loot));
  }
}

void RewardBoxes::OnDestroyNow() {
  Comp::OnDestroyNow();
  // A newer screen may already have registered itself, and its entry must not be cleared.
  if (instance == this) instance = nullptr;
  if (fadeRend) fadeRend->Close();

  // The screen that follows gives the controls back.
  if (player) player->canUseControls = false;
}
