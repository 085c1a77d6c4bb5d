// What a projectile met during this frame, and what follows from it.
#include "actors/enemy.h"
#include "actors/human.h"
#include "actors/proj.h"
#include "engine/physics/queries.h"
#include "toolkit/g.h"

using enum G::ProjFlags;

namespace {

// In one frame. Any further, and it could pass clean through a body.
constexpr float kLongestStepByTouch = 1.1f;
// How far off the destination lies after a bounce in a random direction.
constexpr float kRandomBounceRange = 100;

}  // namespace

// Needs this frame's motion to be worked out already. A projectile that collides only downwards
// skips everything here while it rises or flies level, the ground included. Other projectiles are
// candidates too, as far as their own IsValidTarget allows it.
void Proj::CheckColl() {
  if (Has(CollidesDownwards) && diffFrameN.y >= 0) return;
  if (Has(CollidesEnemies)) {
    CheckCollList(Enemy::all);
    CheckCollList(Proj::all);
  }
  if (Has(CollidesHumans)) CheckCollList(Human::all);
  if (Object().position.y < groundy) MeetGround();
}

// The pointer leads into the vector and is good only until another entry is added.
Proj::Target* Proj::GetTarget(const Comp& thing) {
  const auto found = std::ranges::find(targets, &thing, [](const Target& entry) { return entry.cr.Get(); });
  return found == targets.end() ? nullptr : &*found;
}

// Leaving out the last thing hit keeps a projectile from striking it again at once, while it still
// overlaps it after a bounce or a chain.
bool Proj::IsValidCollideTarget(const Comp& candidate) const {
  return &candidate != lastCollide && &candidate != this && !candidate.beingDestroyed && candidate.IsValidTarget();
}

// A negative limit means no limit. With a limit of 2, it holds at counts 0 and 1.
bool Proj::CanBounce() const {
  return Has(BounceQuad | BounceEllipse | BounceRandom) && (type.maxbounces < 0 || nbounces < type.maxbounces);
}

bool Proj::CanChain() const { return Has(Chains | ChainsUnique) && (type.maxchains < 0 || nchains < type.maxchains); }

// The normal must have unit length for the reflection. A motion of (3, -1) against (-1, 0, 0)
// turns into (-3, -1).
void Proj::Bounce(Vec3 normal) {
  const Vec3 here = Object().position;
  const Vec3 motion = G::SetZ(here - prevpos, 0);
  SetDest(here, here + (Has(BounceRandom) ? G::RandomDirection(kRandomBounceRange) : glm::reflect(motion, normal)));
  seekTarget = nullptr;
  seekt = 0;
  // The type is this projectile's own copy, so others from the same row go on seeking. Without
  // this, seeking could pull it off its new course.
  type.flags = G::WithoutFlag(type.flags, SeekTarget);
  easing = Easing::Linear;
  ++nbounces;
}

Enemy* Proj::FindChainTarget() const {
  return Enemy::ClosestValidTarget(Object().position, [this](Enemy& enemy) { return IsValidCollideTarget(enemy); });
}

// Returns null and leaves the path alone when there is nobody to go to. The thing just hit is not
// a choice, because IsValidCollideTarget rules it out.
Enemy* Proj::GoToChainTarget() {
  Enemy* next = FindChainTarget();
  if (next) SetDest(Object().position, next->Center());
  return next;
}

template <class T>
void Proj::CheckCollList(Registry<T>& candidates) {
  // A step of 1.5 is swept by a ray, one of 0.8 is tested by touch, unless the row forces the ray.
  const bool byRay = diffFrameMag > kLongestStepByTouch || Has(ForceRay);
  if (byRay ? GatherAlongRay<T>() : GatherTouching(candidates)) AnswerHits();
}

template <class T>
bool Proj::GatherAlongRay() {
  // The step's length is a divisor below, and without motion there is no direction to cast in.
  if (diffFrameMag <= kTiny) return false;
  bool found = false;
  for (const CastHit& hit : Physics::RayCast(Vec2(prevpos), Vec2(diffFrameN), diffFrameMag)) {
    T* candidate = hit.collider->Object().template Get<T>();
    if (!candidate || !IsValidCollideTarget(*candidate)) continue;
    lastCollidePos = {hit.point, candidate->Object().position.z};
    lastCollidePos_b = true;
    // The key is the share of the step covered before the hit: 0.5 into a step of 2 gives 0.25.
    Meet(*candidate, hit.distance / diffFrameMag, lastCollidePos);
    found = true;
    if (Has(OneTarget)) break;
  }
  return found;
}

// Only records what it touches. The hits are answered after the loop, since they can create
// projectiles, and the registry walked here may be that of the projectiles.
template <class T>
bool Proj::GatherTouching(Registry<T>& candidates) {
  const ColliderShape shape = coll->Shape();
  bool found = false;
  for (T& candidate : candidates) {
    if (!IsValidCollideTarget(candidate) || !candidate.coll2d->Touches(shape)) continue;
    const Vec3 there = candidate.Object().position;
    // The key is a squared distance in the plane: an offset of (0.3, 0.4) gives 0.25. The place is
    // where the projectile was before this step, at the candidate's depth.
    Meet(candidate, LengthSquared(Vec2(there - newpos)), G::SetZ(prevpos, there.z));
    found = true;
    if (Has(OneTarget)) break;
  }
  return found;
}

// An entry from an earlier frame is reused, so its count of hits survives and AnswerHits can tell
// a first meeting from a repeat.
void Proj::Meet(Comp& thing, float order, Vec3 where) {
  Target* entry = GetTarget(thing);
  if (!entry) entry = &targets.emplace_back(Target{.cr = &thing});
  entry->tend = order;
  entry->collidePos = where;
  entry->beingHit = true;
}

void Proj::AnswerHits() {
  std::ranges::stable_sort(targets, {}, &Target::tend);
  const Vec2 where(targets.front().collidePos);
  for (Target& entry : targets) {
    // The last thing hit is checked again here, because each Hit in this loop changes it. Only
    // chaining projectiles may hit a thing more than once.
    if (entry.beingHit && entry.cr != lastCollide && (entry.hits == 0 || Has(Chains))) Hit(entry, where);
    entry.beingHit = false;
  }
}

void Proj::Hit(Target& entry, Vec2 where) {
  Comp& thing = *entry.cr;
  if (auto* creature = dynamic_cast<Creature*>(&thing)) creature->PushBack(Vec2(diffFrameN) * type.pushBack);
  // The record is shared by the whole shot, so the place must be written right before it is used.
  dmg->pos = where;
  thing.ApplyDamage(*dmg, true);
  ++entry.hits;
  // Set before the steps below: the explosion callbacks read it, and the search for a chain target
  // leaves it out.
  lastCollide = &thing;

  if (Has(ExplodeOnCollide)) Explode(newpos);
  if (Has(DieAfterCollide)) die = true;
  BounceOff(thing);
  if (!die) ChainOn(entry.tend);
  if (Has(Split)) SplitOn(thing);
}

// Mostly sideways motion is turned back in x, any other in y. With a limit of 2, the first two
// hits bounce and the third counts as the end of the bouncing. Bounces off the ground use up the
// same count.
void Proj::BounceOff(const Comp& thing) {
  if (CanBounce()) {
    Bounce(std::abs(framevel.x) > std::abs(framevel.y) ? Vec3(-1, 0, 0) : Vec3(0, 1, 0));
  } else if (nbounces > 0) {
    if (Has(ExplodeOnFinalBounce)) Explode(newpos);
    if (Has(DieAfterFinalBounce)) die = true;
  } else if (Has(BounceEllipse)) {
    Bounce(G::DiffNoZ(Object().position, thing.Object().position, true));
  }
}

void Proj::ChainOn(float tend) {
  if (CanChain()) {
    GoToChainTarget();
    // Counts even if no next target was found, so the chain still runs out.
    ++nchains;
  } else if (nchains > 0) {
    if (Has(DieAfterChain)) die = true;
    // Only a ray's key is a share of the step; that of a touch is a squared distance.
    if (Has(ExplodeAfterChain)) Explode(prevpos + diffFrame * G::Saturate(tend));
  }
}

// The pieces spare what the shell hit.
void Proj::SplitOn(Comp& thing) {
  // A row that splits must name the type of its pieces.
  const G::ProjType& row = *type.splitProjType;
  for (const float fan : G::Distribute(-type.splitang1, type.splitang1, type.nsplits)) {
    const Vec3 heading =
        G::Rotate2D(diffFrameN, type.splitRandomDir ? G::RandomAngle() : Radians(fan + type.splitang1Add));
    Proj& piece = Create(newpos, newpos + heading * row.TravelDist(), row, dmg);
    // The last hit protects the thing until the piece strikes something else. The entry with one
    // hit protects it after that, unless the piece chains.
    piece.lastCollide = lastCollide;
    piece.targets.push_back({.cr = &thing, .hits = 1});
  }
}

void Proj::MeetGround() {
  // The callback tells the first touch from later ones by the mark.
  const auto touch = [this] {
    if (type.hitground) type.hitground(*this, type);
    hitground = true;
  };
  if (Has(HitsGround)) {
    if (Has(ExplodeOnCollide)) Explode(Object().position);
    if (Has(DieAfterCollide)) die = true;
    touch();
  }
  // While it is still below the line but already rising, it must not bounce again.
  if (!Has(BounceGround) || addvel.y >= 0) return;
  // A fall at -4 with a damping of 0.5 becomes a rise at 2.
  addvel.y *= -type.bounceDamp;
  ++nbounces;
  touch();
  // The count already includes this bounce: with a limit of 2, the third touch explodes.
  if (type.maxbounces < 0 || nbounces <= type.maxbounces) return;
  Explode(Object().position);
  if (Has(DieAfterCollide)) die = true;
}
