// A projectile's launch, flight and explosion.
#include "actors/proj.h"

#include "actors/cues.h"
#include "actors/enemy.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "shell/game.h"
#include "toolkit/g.h"

using enum G::ProjFlags;

namespace {

constexpr float kDefaultRadius = 0.1f;
// Applied to the longer side: a sprite of 0.8 by 0.4 gets a radius of 0.2.
constexpr float kRadiusPerSpriteSize = 0.25f;

}  // namespace

Proj& Proj::Create(Vec3 from, Vec3 dest, const G::ProjType& row, std::shared_ptr<Damage> damage) {
  SceneObject& object = SceneObject::Create("proj " + row.prefabName);
  object.layer = G::layer_ignoreRayCast;
  Proj& proj = object.Add<Proj>();
  proj.dmg = std::move(damage);
  proj.SetTypeByDest(row, from, dest);
  if (proj.dmg) {
    // `sign` and `y` are written through a shared pointer, so any other holder of the same Damage
    // sees them change, here and during the flight.
    proj.dmg->sign = static_cast<float>(G::Sign(dest.x - from.x));
    proj.dmg->y = from.y;
  }
  return proj;
}

void Proj::OnCreate() {
  Comp::OnCreate();
  rigid = &Object().Add<RigidBody>();
  // The flight is computed in Advance and set through MoveTo, so forces must not move the body.
  rigid->type = BodyType::Kinematic;
  all.Add(this);
}

// The order matters: Advance computes the new position, Turn still uses the direction of the
// previous step, and Arrive then moves and measures the new one before CheckColl looks for hits. A
// projectile that dies stays for one more frame, so that its last position can be seen, and is
// destroyed at the start of the next.
void Proj::OnFrame() {
  if (beingDestroyed) return;
  if (dieNextFrame) {
    G::SafeDestroy(Object());
    return;
  }
  Advance();
  if (explodeTime > 0 && explodeTime < Time::Now()) {
    Explode(Object().position);
    die = true;
  }
  Turn();
  Arrive();
  CheckColl();
  // A projectile that dies in a collision is put back at the point of impact, since its step may
  // have carried it beyond.
  if (die && lastCollidePos_b) MoveTo(lastCollidePos);
  if (type.update) type.update(*this, type);
  if (!Has(NoBounds) && IsFarFromCamera()) die = true;
  dieNextFrame = die;
  age += Time::Delta();
}

void Proj::OnContactBegin(Collider& /*other*/) { Log::Print("enter"); }

void Proj::OnContactEnd(Collider& /*other*/) { Log::Print("exit"); }

void Proj::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
}

// Whatever the amount of damage, one hit sets the projectile off and destroys it, without the
// extra frame that OnFrame grants.
void Proj::ApplyDamage(Damage& /*damage*/, bool /*red*/) {
  Explode(Object().position);
  G::SafeDestroy(Object());
}

// The steps build on each other: SetDest needs baseSpeed, while the bend and the spin need the
// `diff` that SetDest works out.
void Proj::SetTypeByDest(const G::ProjType& row, Vec3 from, Vec3 dest) {
  // A copy of its own lets this projectile's type be changed without touching the shared row.
  type = row.ShallowCopy();
  easing = type.easing;
  baseSpeed = G::RandomRange(type.speed0, type.speed1);
  faceAng = G::RandomRange(type.faceAng0, type.faceAng1) + type.faceAngAdd;
  SetDest(from, Scatter(from, dest));
  CalcBend();
  dspin = G::RandomRange(type.spin0, type.spin1) * static_cast<float>(G::Sign(diff.x));
  // The fuse is set only if both ends of the range are positive; otherwise explodeTime keeps its
  // value.
  if (type.explodeTime0 > 0 && type.explodeTime1 > 0) {
    explodeTime = Time::Now() + G::RandomRange(type.explodeTime0, type.explodeTime1);
  }

  // A hit in the very first frame needs to know the way it came from.
  diffFrameN = dir;
  newpos = prevpos = from;
  CreateBody();
  MoveTo(from);
  Object().angle = faceAng;
  Resize();

  if (!Has(SeekTarget) || seekTarget) return;
  // The search measures from the object's position, so it has to wait until MoveTo has placed the
  // projectile.
  if (Enemy* quarry = FindSeekTarget()) SetSeekTarget(*quarry);
}

void Proj::SetDest(Vec3 from, Vec3 to) {
  p0 = G::SetZ(from, 0);
  p1 = G::SetZ(to, 0);
  diff = p1 - p0;
  t = 0;
  const float length = glm::length(diff);
  dir = length > kTiny ? diff / length : Vec3(1, 0, 0);
  // Progress per second along the path: a speed of 6 over a distance of 3 gives 2, so `t` reaches
  // 1 after half a second. Without any distance the path points right and lasts one second.
  td = length > kTiny ? baseSpeed / length : 1;
}

void Proj::CalcBend() {
  bend = G::RandomRange(type.bend0, type.bend1);
  // Perpendicular to the path and scaled with its length: a diff of (4, 0) and a bend of 0.25 give
  // (0, -1). Advance multiplies it by a sine that is zero at both ends, so the curve still starts
  // and ends on the path.
  vbend = Vec3(diff.y, -diff.x, 0) * bend;
}

Enemy* Proj::FindSeekTarget() const {
  return Enemy::ClosestValidTarget(Object().position, [this](Enemy& enemy) { return IsValidSeekTarget(enemy); });
}

bool Proj::SetSeekTarget(Enemy& en) {
  const float distance = G::Magnitude2D(en.Object().position - p0);
  // A target at the starting point is refused, which avoids dividing by zero below, and any
  // earlier target is dropped with it.
  seekTarget = distance > kTiny ? &en : nullptr;
  if (seekTarget) seektd = baseSpeed / distance;
  return seekTarget != nullptr;
}

// Keeps the projectile from turning back to the enemy it has just hit.
bool Proj::IsValidSeekTarget(const Enemy& en) const { return &en != lastCollide; }

void Proj::Mirror(float sign) {
  // Kept in a field because Resize writes the whole scale anew on each frame.
  facex = sign;
  Resize();
}

void Proj::Explode(Vec3 pos) {
  if (exploded) return;
  // Set before the callback and the damage, so that neither can set off a second explosion.
  exploded = true;
  if (type.exploded) type.exploded(*this, type);
  if (!type.explodePrefab.empty()) ShowEffect(type.explodePrefab, Vec2(pos));
  if (type.radiusDamageR > 0) DealRadiusDamage();
}

// Where a shot that is aimed at `dest` really goes.
Vec3 Proj::Scatter(Vec3 from, Vec3 dest) const {
  float turn = type.fixedDirAng + G::RandomRange(type.dirAng0, type.dirAng1);
  const float stray = G::RandomRange(0, type.dirAngMod);
  turn += stray * G::RandomSign();
  if (std::abs(turn) > kTiny) dest = from + G::Rotate2D(dest - from, Radians(turn));
  return dest + G::RandomDirection(G::RandomRange(0, type.spread));
}

void Proj::CreateBody() {
  float radius = type.circRad > 0 ? type.circRad : kDefaultRadius;
  if (!type.spriteName.empty()) {
    // A sprite that loads overrides circRad as the source of the radius.
    spriteObj = &CreateSpriteAsChildObject(G::Path(type.spriteName));
    if (const Sprite* sprite = spriteObj->Require<SpriteRenderer>().sprite) {
      radius = std::max(sprite->Size().x, sprite->Size().y) * kRadiusPerSpriteSize;
    }
  }
  if (!type.prefabName.empty()) Instantiate(type.prefabName, &Object());

  // It finds its own hits, so physics need only know of one that others must find.
  rigid->simulated = IsValidTarget();
  if (coll) return;
  coll2d = coll = &Object().Add<CircleCollider>();
  coll->radius = radius;
  coll->trigger = true;
}

// Works out `newpos`.
void Proj::Advance() {
  const float dt = Time::Delta();
  prevpos = newpos;
  t += td * dt;
  // A Continuous projectile flies on past its destination with `t` above 1; the others stop there
  // and die.
  if (t >= 1 && !Has(Continuous)) {
    t = 1;
    die = true;
  }
  Resize();

  const float eased = easing(t);
  newpos = p0 + diff * eased + vbend * std::sin(kPi * eased);
  if (seekTarget) {
    seekt += seektd * dt;
    const Vec3 aim = ClampedLerp(p0, seekTarget->Object().position, easing(seekt));
    // The homing path gains weight gradually: none at the start, about 0.71 when seekt is 0.5, and
    // all of it at 1. It follows the target's present position, so the aim moves along with the
    // target.
    newpos = ClampedLerp(newpos, aim, std::sin(seekt * kPi / 2));
  }
  addvel += addacc * dt;
  addpos += addvel * dt;
  // The added drift goes on after the homing, so it shifts the projectile even when the target has
  // full weight.
  newpos = {Vec2(newpos) + addpos, Has(DepthFront) ? G::projDepth : depth};
  if (dmg) dmg->sign = static_cast<float>(G::Sign(diffFrameN.x));
}

void Proj::Turn() {
  addang += addangvel * Time::Delta();
  spin += dspin * Time::Delta();
  // The heading is in degrees, like the other angles that are summed here.
  const float heading = Has(FacesDir) ? Degrees(std::atan2(diffFrameN.y, diffFrameN.x)) : 0;
  if (setz) Object().angle = addang + heading + spin;
}

// Moves to `newpos`, and measures the step.
void Proj::Arrive() {
  MoveTo(newpos);
  if (dmg) dmg->y = newpos.y;
  // This is the distance covered in one frame, not divided by the frame time.
  framevel = diffFrame = G::SetZ(newpos - prevpos, 0);
  diffFrameMag = glm::length(diffFrame);
  // A step too short to normalise safely is kept as it is, so diffFrameN is not always of length
  // 1.
  diffFrameN = diffFrameMag > kTiny ? diffFrame / diffFrameMag : diffFrame;
}

void Proj::Resize() {
  // Growing from 1 to 3, the size is 2 halfway. A negative facex mirrors x alone.
  const float size = ClampedLerp(type.scale0, type.scale1, t);
  Object().scale = {size * facex, size, size};
}

bool Proj::IsFarFromCamera() const {
  const Vec3 away = newpos - game->maincam->Object().position;
  return std::abs(away.x) > G::screen_width_curr || std::abs(away.y) > G::screen_height_curr;
}

void Proj::DealRadiusDamage() {
  // Needs a damage: a type with a radiusDamageR above zero must be launched with one. Scaling the
  // copy leaves the amount of a direct hit unchanged.
  Damage blast = dmg->ShallowCopy();
  blast.amount *= type.radiusDamageMod;
  for (Enemy& enemy : Enemy::all) {
    // The distance only decides who is hit; the blast is not weakened towards its edge.
    if (enemy.IsValidTarget() && Dist2D(enemy) < type.radiusDamageR) enemy.ApplyDamage(blast, true);
  }
}
