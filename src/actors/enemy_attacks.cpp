// An enemy's swing, and the witch's throw.
#include "actors/enemy.h"
#include "actors/player.h"  // IWYU pragma: keep (Player::instance is used as one of its bases)
#include "actors/proj.h"
#include "actors/scooter.h"
#include "actors/wall.h"
#include "definitions/creatures.h"
#include "engine/physics/queries.h"
#include "shell/game.h"
#include "toolkit/random_draws.h"
#include "toolkit/screen_metrics.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kMuzzleReach = 2.6f;  // of every figure, once it is scaled
constexpr float kLevelWithin = 1;     // up or down the street
constexpr float kLean = 0.45f;        // the share of the way there that the muzzle goes

constexpr float kAimlessThrow = 0.5f;  // in view widths
constexpr Vec2 kHeadlessSize{2.833219f, 2.7f};
constexpr Vec2 kHeadlessOffset{0, 1.2f};

}  // namespace

// A level swing would pass over or under a target that stands up or down the street, so the muzzle leans its way.
void Enemy::StartSwing(Vec2 gap) {
  const bool level = std::abs(gap.y) < kLevelWithin || !wallPiecesTouching.Empty();
  muzzle->stanceShift = level ? Vec2() : Vec2(kMuzzleReach - std::abs(gap.x), gap.y * kLean) / type->scale0;
  SetAnim(trackIndex_attack, "attack1", false, type->attackSpeedMod);
  nextAttack = Time::Now() + G::RandomRange(type->attackDelay0, type->attackDelay1);
}

// The check comes a frame after its moment, by which time a swing may have passed through its target. So it also
// sweeps the way that the tip has come since the pose before. The three lines are cast together, before any blow:
// a blow changes nothing but its own target, which the swing strikes only once.
void Enemy::ev_meleeCheck() {
  if (!IsAlive()) return;
  const Vec2 body(Center());
  const Vec2 tip(WorldPositionOf(*muzzle));
  const std::array<Physics::Line, 3> lines{{{body, tip}, {muzzleBefore_, tip}, {body, muzzleBefore_}}};
  // A wall shields the humans behind it, also once this very swing has broken it.
  const bool atWall = !wallPiecesTouching.Empty();
  for (const std::vector<CastHit>& hits : Physics::LineCasts(lines)) Strike(hits, atWall);
}

void Enemy::Strike(const std::vector<CastHit>& hits, bool atWall) {
  for (const CastHit& hit : hits) {
    const SceneObject& struck = hit.collider->Object();
    if (atWall) {
      WallPiece* piece = struck.Get<WallPiece>();
      if (hitsThisMelee.Strikes(piece)) piece->ApplyDamage(currDamage);
    } else {
      Human* human = struck.Get<Scooter>() ? game->player.Get() : struck.Get<Human>();
      if (hitsThisMelee.Strikes(human)) human->ApplyDamage(currDamage, true);
    }
  }
}

void Enemy::ev_witch_pluck() { PlaySound(&JxAudio::gore7); }

void Enemy::ev_witch_throw() { PlaySound(&JxAudio::woosh1); }

void Enemy::ev_throwHead() {
  if (!IsAlive()) return;
  hasHeadToThrow = false;
  hasHead = false;
  box_->size = kHeadlessSize;
  box_->offset = kHeadlessOffset;

  const auto side = static_cast<float>(face);
  const Vec3 dest =
      target ? target->LocalPosition() : Object().position + Vec3(kAimlessThrow * G::screen_width * side, 0, 0);
  Proj& head = Proj::Create(WorldPositionOf("witchHeadBone"), dest, G::proj_witchHead, std::make_shared<Damage>());
  head.Mirror(-side);
  head.depth = Object().position.z;
  head.OnFrame();
}
