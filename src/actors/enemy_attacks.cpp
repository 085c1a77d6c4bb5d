// The moments at which an enemy's animations do harm.
#include "actors/cues.h"
#include "actors/enemy.h"
#include "actors/player.h"
#include "actors/proj.h"
#include "actors/scooter.h"
#include "actors/wall.h"
#include "engine/physics/queries.h"
#include "shell/game.h"
#include "toolkit/screen_metrics.h"

namespace {

constexpr float kAimlessThrow = 0.5f;  // in view widths
constexpr Vec2 kHeadlessSize{2.833219f, 2.7f};
constexpr Vec2 kHeadlessOffset{0, 1.2f};

}  // namespace

// A wall shields the humans behind it.
void Enemy::ev_meleeCheck() {
  if (!IsAlive()) return;
  const bool atWall = !wallPiecesTouching.Empty();
  for (const CastHit& hit : Physics::LineCast(Vec2(Center()), Vec2(WorldPositionOf(*muzzle)))) {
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
