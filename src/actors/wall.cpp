// A piece of the wall wears down, and bursts.
#include "actors/wall.h"

#include "actors/enemy.h"
#include "engine/scene/fields.h"
#include "toolkit/jx_anim.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kFullLife = 100;
constexpr float kBlastScale = 2;

}  // namespace

void WallPiece::Load(Fields& fields) { fields.Read("LifeMod", LifeMod); }

void WallPiece::OnCreate() {
  Comp::OnCreate();
  // LifeMod must be loaded by now. A value of 0.5 gives 50 life.
  life = LifeMod * kFullLife;
  coll2d = &Object().Require<Collider>();
  rigid = Object().Get<RigidBody>();
  // The piece joins the registry only after this loop, so it never meets itself, and each pair is
  // handled once, by the later piece.
  for (const WallPiece& other : all) coll2d->Ignore(*other.coll2d);
  all.Add(this);
}

void WallPiece::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
  // Enemies must let go of the piece before it is gone.
  for (Enemy& enemy : Enemy::all) enemy.RemoveWallPiece(*this);
}

void WallPiece::ApplyDamage(const Damage& damage) {
  // Even a piece with no life left wobbles.
  JxAnim::Apply(Object(), "JellyTap");
  if (life <= 0) return;
  PlaySound(&JxAudio::metals);
  life -= damage.amount;
  if (life <= 0) Die();
}

void WallPiece::Die() {
  // Sounds and blast happen once, however often this is called.
  if (dead) return;
  dead = true;
  PlaySound(&JxAudio::bigbooms);
  PlaySound(&JxAudio::metalbooms);
  G::SafeDestroy(Object());
  const Vec3 at = Object().WorldPosition();
  CreateExplodePeff("peffs/TallExplosionFire", at.x, at.y, at.z, kBlastScale);
}
