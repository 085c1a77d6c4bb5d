// Grants a reward, and shows it off with fireworks until a tap.
#include "missions/reward_announce.h"

#include <fmt/core.h>

#include <array>

#include "actors/player.h"
#include "definitions/catalogue.h"
#include "definitions/save_data.h"
#include "missions/menu_parts.h"
#include "shell/game.h"
#include "toolkit/black_fade.h"
#include "toolkit/buttons.h"
#include "toolkit/g.h"
#include "toolkit/jx_anim.h"
#include "toolkit/multi_line_text.h"

namespace {

constexpr std::array kFireworks{"peffs/FireworkBlue", "peffs/FireworkGreen", "peffs/FireworkPurple",
                                "peffs/FireworkRed", "peffs/FireworkYellow"};
constexpr float kFireworkScale = 1.5f;

// A step of the firework display. The method is called by name, so it must match an entry in
// RewardAnnounce::Methods(), and the time is in seconds from the first frame.
struct Cue {
  std::string_view method;
  float time;
};
constexpr std::array kDisplay{Cue{"Firework", 0.25f}, Cue{"FireworkCluster", 0.7f}, Cue{"FireworkCluster", 1},
                              Cue{"Firework", 1.3f},  Cue{"FireworkCluster", 1.6f}, Cue{"Firework", 2.1f}};

constexpr float kShortestStay = 1;
constexpr float kDimmerDepth = -50;
constexpr Vec2 kTapArea{50, 50};
constexpr float kIconAngle = 20;
constexpr float kIconScale = 1.5f;  // of all but weapons, which are large enough
constexpr float kAuraDepth = 10;

// Weapons are announced by their class, hats and perks by their kind. Coins, stars, skins and
// anything else get an empty headline.
std::string HeadlineFor(const G::GenType& reward) {
  if (const auto* gun = dynamic_cast<const G::GunType*>(&reward)) {
    return fmt::format("New {} Unlocked!", G::gunClassNames.at(static_cast<std::size_t>(gun->gunClass)));
  }
  if (dynamic_cast<const G::HatType*>(&reward)) return "New Hat Unlocked!";
  if (dynamic_cast<const G::PerkType*>(&reward)) return "New Perk Unlocked!";
  return {};
}

// Coins and stars are two particular rows, recognised by address, and they alone show a number. A
// row named "Star" gives "1 Star!" for 1 and "3 Stars!" for 3. A skin gets no name at all.
std::string NameFor(const G::GenType& reward, int amount) {
  if (&reward == &G::gen_coins || &reward == &G::gen_stars) {
    return fmt::format("{} {}{}!", amount, reward.name, amount > 1 ? "s" : "");
  }
  return dynamic_cast<const G::SkinType*>(&reward) ? "" : reward.name;
}

}  // namespace

// The reward is filled in only after Instantiate has returned, so OnCreate must not read lootType.
// Whatever depends on it waits for OnFirstFrame.
RewardAnnounce& RewardAnnounce::Create(const G::GenType& reward) {
  RewardAnnounce& announcement = Instantiate("prefabs/rewardannounce").Require<RewardAnnounce>();
  announcement.lootType = &reward;
  return announcement;
}

const MethodTable& RewardAnnounce::Methods() const {
  static const MethodTable table(Comp::Methods(), {{"Firework", &RewardAnnounce::Firework},
                                                   {"FireworkCluster", &RewardAnnounce::FireworkCluster}});
  return table;
}

void RewardAnnounce::OnCreate() {
  Comp::OnCreate();
  player = game->player;
  // Held until OnDestroyNow, which gives the controls back however the announcement comes to be
  // destroyed.
  player->canUseControls = false;
  nextCanTap = Time::Now() + kShortestStay;
  instance = this;
  PlaySound(&JxAudio::reward2);
}

// Grant comes before CreateLabels because it sets the amount that the second label prints. It also
// means that the reward is already handed over before the player can tap the screen away.
void RewardAnnounce::OnFirstFrame() {
  Object().position = {0, 0, kScreenDepth};
  Object().layer = G::layer_noeffects;
  CreateDimmer();
  Grant();
  CreateIcon();
  CreateLabels();
  Celebrate();
}

void RewardAnnounce::CreateDimmer() {
  fade = &BlackFade::Create(kDimmerDepth);

  // The dimmer stands where the world's camera is, while taps come through the interface's, which never moves.
  // So the target is on the announcement itself, which also puts it in front of the controls.
  BoxCollider& target = Object().Add<BoxCollider>();
  target.trigger = true;
  target.size = kTapArea;
  Object().Add<Tapper>().ontapfunc = [this](Tapper& tapper) { OnTapBlackFade(tapper); };
}

// Every reward goes through Unlock, and coins and stars are then added to the player's totals as
// well. The amount is copied from the shared row first, so the label shows the number that was
// granted even if the row is changed later.
void RewardAnnounce::Grant() {
  amount = lootType->amount;
  SaveData::instance->Unlock(lootType);
  if (lootType == &G::gen_coins) game->GiveCoins(amount, /*save=*/false);
  if (lootType == &G::gen_stars) game->GiveStars(amount, /*save=*/false);
}

void RewardAnnounce::CreateIcon() {
  SceneObject& picture = CreateSpriteAsChildObject(lootType->sprite);
  picture.name = "RewardAnnounce icon";
  picture.layer = G::layer_noeffects;
  picture.position = {0, 0, -10};
  picture.angle = kIconAngle;
  // The cast fails for everything but a weapon, so hats, perks, skins, coins and stars are
  // enlarged by half.
  if (!dynamic_cast<const G::GunType*>(lootType)) picture.scale = {kIconScale, kIconScale, 1};
  JxAnim::Apply(picture, "Unlock");

  icon = &picture.Require<SpriteRenderer>();
  // Stars borrow their colour from the star weapon's row; other pictures keep the colour they were
  // created with.
  if (lootType == &G::gen_stars) icon->color = G::gun_star.color;
}

void RewardAnnounce::CreateLabels() {
  label1 = &CreateCaption(2.7f, kHeadlineSize);
  label2 = &CreateCaption(-2.7f, kHeadlineSize);
  label3 = &CreateCaption(-3.2f);
  SetCaption(*label1, HeadlineFor(*lootType));
  SetCaption(*label2, NameFor(*lootType, amount));
  SetCaption(*label3, "(Tap To Continue)");
}

// Starts the two lasting effects, which OnDestroyNow removes, and schedules the whole display at
// once. Each cue has its own timer, so their order in the table does not matter.
void RewardAnnounce::Celebrate() {
  dustSphere = &ShowMenuEffect("peffs/DustCalmSphere", {0, 0, G::peffDepth});
  unlockAura = &ShowMenuEffect("peffs/UnlockAura", {0, 0, kAuraDepth});
  for (const Cue& cue : kDisplay) CallAfter(cue.method, cue.time);
}

void RewardAnnounce::Firework() { Launch(""); }

void RewardAnnounce::FireworkCluster() { Launch("Cluster"); }

// The variant is a suffix to the effect's path: "peffs/FireworkBlue" with "Cluster" becomes
// "peffs/FireworkBlueCluster". A colour added to the list therefore needs both effects.
void RewardAnnounce::Launch(std::string_view variant) {
  PlaySound(&JxAudio::firework);
  const std::string path = fmt::format("{}{}", G::RandomElement(kFireworks), variant);
  const Vec3 position{G::RandomRange(-2, 2), G::RandomRange(-1, 3), G::peffDepth};
  ShowMenuEffect(path, position).scale = {kFireworkScale, kFireworkScale, 1};
}

// A tap within the first second is dropped, not remembered, so a tap left over from the previous
// screen does not skip the reward.
void RewardAnnounce::OnTapBlackFade(Tapper& /*tapper*/) {
  if (Time::Now() > nextCanTap) Close();
}

// The flag makes further calls do nothing, so repeated taps ask for the destruction only once.
void RewardAnnounce::Close() {
  if (closed) return;
  closed = true;
  G::SafeDestroy(Object());
}

// The clean-up is here and not in Close, so that it also runs when something else destroys the
// announcement. The dimmer, labels and effects are each held by reference and ended one by one.
void RewardAnnounce::OnDestroyNow() {
  Comp::OnDestroyNow();
  if (fade) fade->Close(1);
  for (MultiLineText* label : {label1, label2, label3}) G::SafeDestroyObject(label);
  G::SafeDestroy(unlockAura);
  G::SafeDestroy(dustSphere);
  player->canUseControls = true;
  instance = nullptr;
}
