// The truck's drive, its breakdowns and its wreck.
#include "actors/truck.h"

#include "actors/cues.h"
#include "actors/enemy.h"
#include "actors/player.h"
#include "engine/particles/particle_system.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/depth.h"
#include "toolkit/g.h"
#include "toolkit/motion_effects.h"

namespace {

constexpr float kCruiseEaseRate = 13;
// The cruise speed at which rattle and trails reach full strength. Any faster changes nothing.
constexpr float kFullCruise = 5;

// Lies between the standing view of 5 and the cruising view of 8, so the truck drifts only once
// the view has widened enough.
constexpr float kViewForDrifting = 7;  // half its height
// Units a second toward the edge of the view: slow enough to fight from the bed, and the same at every frame rate.
constexpr float kDriftSpeed = 125.0f / 60;

constexpr float kNearKerb = -6;
constexpr float kFarKerb = -0.11f;

constexpr float kRattleSpeed = 20;
constexpr float kBodyRattle = 0.01f;
constexpr float kWheelRattle = 0.006f;
// Multiplies the rattle while broken down: the body's 0.01 becomes 0.03.
constexpr float kBrokenRattle = 3;

constexpr Vec3 kBonnet{3, 2, -5};
constexpr std::string_view kSmoke = "peffs/TruckSmokeDarkSoft";

// Starts still. ShowSpeed sets the strength on every frame.
JxBobble& AddRattle(SpriteRenderer& part) {
  auto& rattle = part.Object().Add<JxBobble>();
  rattle.amp = 0;
  rattle.speed = kRattleSpeed;
  return rattle;
}

}  // namespace

void Truck::OnCreate() {
  Vehicle::OnCreate();
  instance = this;
  Object().name = "truck";
  depth = &Object().Add<Depth>();
  basepart = &Object().Child("basepart").Require<SpriteRenderer>();
  wheel_front = &Object().Child("wheel_front").Require<SpriteRenderer>();
  wheel_back = &Object().Child("wheel_back").Require<SpriteRenderer>();
  bobble1 = &AddRattle(*basepart);
  bobble2 = &AddRattle(*wheel_front);
  bobble3 = &AddRattle(*wheel_back);
  // The order matters: MinimalColliders keeps the first box and switches off the others.
  for (BoxCollider* box : Object().GetAll<BoxCollider>()) boxes.emplace_back(box);
  // Must happen before the first ShowSpeed, which overwrites the speeds that are saved here.
  for (ParticleSystem* trail : Trails()) AddSavedPeff(trail);
}

// The steering limit follows the sideways drive, and ShowSpeed comes after Cruise so that it shows
// this frame's speed.
void Truck::OnFrame() {
  DriveSideways();
  CheckVelocity();  // also when the player has lost control in mid-turn
  ShowBreakdown();
  Cruise(kCruiseEaseRate);
  ShowSpeed();
}

void Truck::OnContactBegin(Collider& other) {
  if (Enemy* enemy = other.Object().Get<Enemy>()) enemy->Instagib();
}

void Truck::OnDestroyNow() {
  Vehicle::OnDestroyNow();
  if (instance == this) instance = nullptr;
}

const MethodTable& Truck::Methods() const {
  // Built once, on top of the base's table. The names must match the strings that Die passes to
  // CallAfter.
  static const MethodTable table(
      Vehicle::Methods(),
      {{"Explode1", &Truck::Explode1}, {"Explode2", &Truck::Explode2}, {"Explode3", &Truck::Explode3}});
  return table;
}

void Truck::CheckVelocity() {
  rigid->velocity.y = HeldWithin(rigid->velocity.y, Object().position.y, kNearKerb, kFarKerb);
}

void Truck::MinimalColliders() {
  for (std::size_t i = 1; i < boxes.size(); ++i) boxes[i]->SetEnabled(false);
}

// Goes down through the children, too. One without a particle system gives null, which ends that
// branch.
void Truck::AddSavedPeff(ParticleSystem* sys) {
  if (!sys) return;
  peffForSpeedAdjustments.push_back({sys, sys->speed.least, sys->speed.most});
  for (const SceneObject* child : sys->Object().Children()) AddSavedPeff(child->Get<ParticleSystem>());
}

// The two smokes are not kept in the smoke field, so ShowBreakdown, which stops that one once the
// side is 0, leaves them burning. The goal of 0 lets the truck roll to a halt instead of stopping
// dead.
void Truck::Die() {
  game->player->Die();
  Attach(kSmoke, {-1.5f, 1.3f, G::peffDepth});
  Attach(kSmoke, {1.8f, 1.3f, G::peffDepth});
  CallAfter("Explode1");
  CallAfter("Explode2", 0.7f);
  CallAfter("Explode3", 2.5f);
  cruise1 = 0;
  side = 0;
  game->objForCamToFocusOn = &Object();
}

void Truck::Explode1() {
  PlaySound(&JxAudio::booms);
  ShowFireball(-1);
}

void Truck::Explode2() {
  PlaySound(&JxAudio::booms);
  ShowFireball(1);
}

void Truck::Explode3() {
  PlaySound(&JxAudio::bigbooms);
  ShowFireball(0);
}

void Truck::DriveSideways() {
  if (game->maincam->halfHeight <= kViewForDrifting) return;
  float& drift = rigid->velocity.x;
  if (side != 0) {
    const auto way = static_cast<float>(side);
    // Multiplying by the direction lets one test serve both edges: at x = -8 heading left, the
    // product is 8.
    const bool atEdge = Object().position.x * way >= G::screen_ex_curr;
    drift = atEdge ? 0 : kDriftSpeed * way;
  }
  // Once the quest is decided, this overrules the drift set above.
  if (Quest::instance && (Quest::instance->won || Quest::instance->lost)) drift = 0;
}

void Truck::ShowBreakdown() {
  if (side <= 0) {
    if (smoke) smoke->Stop();
    // Forgotten as well as stopped, so that the next breakdown attaches fresh smoke.
    smoke = nullptr;
    return;
  }
  // True on the first frame of a breakdown, and again if the smoke ever runs out. While it plays,
  // the blast is not repeated.
  if (!smoke || !smoke->IsPlaying()) {
    PlaySound(&JxAudio::booms);
    Attach("peffs/TallExplosionFire", kBonnet);
    if (!smoke) smoke = Attach(kSmoke, kBonnet);
    smoke->Play();
  }
  // The time starts at 0, so the first breakdown sparks without delay, then every 1 to 2.5
  // seconds.
  if (nextSpark < Time::Now()) {
    PlaySound(&JxAudio::spark);
    Attach("peffs/SparksYellow", G::SetZ(kBonnet, G::peffDepth));
    nextSpark = Time::Now() + G::RandomRange(1, 2.5f);
  }
}

// At a cruise of 2.5 the pace is 0.5. Broken down, the roughness is then 1.5, which gives the body
// 0.015 and the wheels 0.009.
void Truck::ShowSpeed() {
  const float pace = G::Saturate(cruise / kFullCruise);
  const float roughness = pace * (side > 0 ? kBrokenRattle : 1);
  bobble1->amp = kBodyRattle * roughness;
  bobble2->amp = bobble3->amp = kWheelRattle * roughness;
  // Scaled from the saved speeds, not the current ones, which would shrink further with each
  // frame.
  for (const Peff& peff : peffForSpeedAdjustments) peff.sys->speed = {pace * peff.speed0, pace * peff.speed1};
}

// The truck is the parent, so the place is relative to it and the effect moves along.
ParticleSystem* Truck::Attach(std::string_view effect, Vec3 at) {
  return CreateExplodePeff(effect, at.x, at.y, at.z, 1, &Object());
}

// Placed in the world, not on the truck.
void Truck::ShowFireball(float offsetX) const {
  ShowEffect("peffs/NukeExplosionFire", Vec2(Object().position) + Vec2(offsetX, 0.5f));
}
