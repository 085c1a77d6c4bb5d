// An enemy's arrival, and how it hunts.
#include "actors/enemy.h"

#include "actors/fake_movement.h"
#include "actors/player.h"
#include "actors/scooter.h"
#include "actors/truck.h"
#include "actors/wall.h"
#include "definitions/constants.h"
#include "definitions/creatures.h"
#include "definitions/quests.h"
#include "definitions/zones.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/lifetime.h"

namespace {

constexpr float kMass = 1000;
constexpr float kRushAtBrokenTruck = 2.3f;
// The speed at which the run animation plays at its normal rate, for a type whose walkSpeedMod is
// 1.
constexpr float kSpeedOfFullStride = 3;
constexpr float kSpeedToWalk = 0.01f;

constexpr float kLowestSpawn = -4.44f;
constexpr float kHighestSpawn = 0.43f;
// The view's edge is 0.5 from the camera, so enemies appear 0.15 of a width beyond it.
constexpr float kSpawnDistance = 0.65f;  // from the camera, in view widths
constexpr float kOffScreenPad = 0.5f;

constexpr float kSwingRange = 3;
constexpr float kStandOff = 2.5f;

// Along x, in view widths.
constexpr float kShortestThrow = 0.25f;
constexpr float kLongestThrow = 0.6f;

}  // namespace

int Enemy::NumAlive() {
  int alive = 0;
  // The dead stay in the registry until their objects go, so its size would count too many.
  for (const Enemy& enemy : all) alive += enemy.IsAlive();
  return alive;
}

Enemy* Enemy::ClosestValidTarget(Vec3 position, const G::condition_enemy& condition) {
  Enemy* closest = nullptr;
  float closestSquared = 0;
  for (Enemy& enemy : all) {
    // An empty condition lets every valid enemy through. If none passes, the result is null.
    if (!enemy.IsValidTarget() || (condition && !condition(enemy))) continue;
    const float squared = LengthSquared(enemy.Object().position - position);
    // Squared distances give the same order as real ones. On a tie the enemy found first stays.
    if (closest && squared >= closestSquared) continue;
    closest = &enemy;
    closestSquared = squared;
  }
  return closest;
}

void Enemy::OnCreate() {
  Creature::OnCreate();
  if (Scooter::instance) Object().Add<FakeMovement>();
  all.Add(this);
  muzzle = skelAnim->FindBone("muzzle");
  rigid->mass = kMass;

  // Enemies jostle one another, and walk through humans.
  auto* feet = Object().Get<CircleCollider>();
  for (const Human& human : Human::all) {
    if (feet && human.circ) feet->Ignore(*human.circ);
  }
}

void Enemy::OnFrame() {
  Creature::OnFrame();
  // Poison may have killed the enemy in Creature::OnFrame just above, and its body is then gone.
  if (IsAlive() && rigid) {
    if (stunned) {
      UpdateStun();
    } else {
      Think();
      if (G::jx_twoEnemiesForDemo) controlledVelocity = {};
      Animate();
    }
  }
  if (nextNoMiniStun < Time::Now()) ministunned = false;
  // This must follow Think, which may have set a new walk in this same frame.
  if (ministunned) controlledVelocity = {};
}

void Enemy::OnLateFrame() {
  Creature::OnLateFrame();
  // The old position must be saved before the next line replaces it.
  muzzleBefore_ = muzzleNow_;
  muzzleNow_ = Vec2(WorldPositionOf(*muzzle));
}

void Enemy::OnContactBegin(Collider& other) {
  if (WallPiece::all.Empty()) return;
  WallPiece* piece = other.Object().Get<WallPiece>();
  // An enemy has more than one collider, so the same piece can be met twice, and it is listed
  // once.
  if (piece && piece->life > 0 && !wallPiecesTouching.Contains(piece)) wallPiecesTouching.Add(piece);
}

void Enemy::OnContactEnd(Collider& other) {
  if (wallPiecesTouching.Empty()) return;
  // The feet may leave a piece that the body still touches.
  WallPiece* piece = other.Object().Get<WallPiece>();
  // The box goes at death, and from then on the end of any contact removes the piece.
  if (piece && !(box_ && box_->Touches(other))) RemoveWallPiece(*piece);
}

void Enemy::OnDestroyNow() {
  Creature::OnDestroyNow();
  all.Remove(this);
  EndStun();
}

const MethodTable& Enemy::Methods() const {
  static const MethodTable table(Creature::Methods(), {
                                                          {"ev_meleeCheck", &Enemy::ev_meleeCheck},
                                                          {"ev_meleeClear", &Enemy::ev_meleeClear},
                                                          {"ev_throwHead", &Enemy::ev_throwHead},
                                                          {"ev_witch_pluck", &Enemy::ev_witch_pluck},
                                                          {"ev_witch_throw", &Enemy::ev_witch_throw},
                                                      });
  return table;
}

void Enemy::SetType(const G::CreatureType& row) {
  Creature::SetType(row);
  Object().name = "enemy " + row.name;
  speed = row.speed;
  hp0 = static_cast<float>(row.hp0);
  // The factors multiply: a speed of 1 becomes 2.3 here, and 2.76 in a zone with an enemyRunMod of
  // 1.2.
  if (Truck::instance && Truck::instance->side > 0) speed *= kRushAtBrokenTruck;
  if (Quest::instance) hp0 *= Quest::instance->type->enemyhpmod;
  if (game->zone) {
    speed *= game->zone->enemyRunMod;
    hp0 *= game->zone->enemyHPmod;
  }
  // This needs the final speed, so it comes after the factors above. A speed of 1.5 with a row
  // value of 1 gives 0.5, which plays the run at half rate.
  walkSpeedMod = row.walkSpeedMod * speed / kSpeedOfFullStride;
  // Set after the quest and zone have changed hp0, so that the enemy starts with full life.
  hp = hp0;
  currDamage = {.amount = row.damage0};

  hasHeadToThrow = &row == &G::cr_witch;
  hasShield = &row == &G::cr_police;
  // The rest is for the police type alone: three slots are emptied, so their usual pieces do not
  // show.
  if (!hasShield) return;
  for (const char* slot : {"police_arm2", "police_weapon1", "police_hand3"}) skelAnim->SetPiece(slot, "");
}

void Enemy::Spawn() {
  const int side = SpawnSide();
  // An enemy that comes from the right looks left, and the other way round, so it faces into the
  // view.
  face = -side;
  const float offset = static_cast<float>(side) * kSpawnDistance * G::screen_width_curr;
  MoveTo({game->maincam->Object().position.x + offset, G::RandomRange(kLowestSpawn, kHighestSpawn), 0});
  SetAnim(trackIndex_idleWalk, idleAnimName, true);
  // This reads the type's scale, so SetType must be called before Spawn.
  ShowFacing();
  G::SingleComponent<JxDestroyOffScreen>(Object()).screenBoundsPadScale = kOffScreenPad;
}

int Enemy::SpawnSide() const {
  if (IsDefendingWall() || (Quest::instance && Quest::instance->type->mode == G::QuestMode::Scooter)) return 1;
  // Enemies come from the side opposite to the sign of the truck's `side`.
  if (Truck::instance && Truck::instance->side != 0) return Truck::instance->side < 0 ? 1 : -1;

  int surplusOnRight = 0;
  for (const Enemy& enemy : all) {
    if (!game->player || !enemy.IsAlive()) continue;
    // Living enemies to the right of the player count +1 and the others -1. Three on the right and
    // one on the left give 2, so the next comes from the left. A balance of 0, or no player,
    // leaves it to chance.
    surplusOnRight += enemy.Object().position.x > game->player->Object().position.x ? 1 : -1;
  }
  if (surplusOnRight == 0) return static_cast<int>(G::RandomSign());
  return surplusOnRight > 0 ? -1 : 1;
}

void Enemy::Think() {
  if (!target || !target->IsAlive()) {
    NewTarget();
    // A new target is not acted on at once: seeking and turning wait 1 to 2 seconds.
    nextReactToTarget = Time::Now() + G::RandomRange(1, 2);
    return;
  }
  if (nextReactToTarget >= Time::Now()) return;
  if (G::HasFlag(type->ai, G::AIFlag::Seeks)) Seek();
  if (G::HasFlag(type->ai, G::AIFlag::FacesPlayer)) face = target->LocalPosition().x > Object().position.x ? 1 : -1;
}

void Enemy::Seek() {
  const Vec2 gap(target->LocalPosition() - Object().position);
  const float distance = glm::length(gap);
  const bool somethingInReach = distance < kSwingRange || !wallPiecesTouching.Empty();
  // The swing's reach of 3 is greater than the stand-off of 2.5, so an enemy can strike while
  // still closing in. A wall piece in contact counts as in reach at any distance from the target.
  if (nextAttack < Time::Now() && somethingInReach && (IsRunAnim() || IsIdleAnim()) && !IsAttackAnim()) StartSwing(gap);
  controlledVelocity = distance > kStandOff ? Normalized(gap) * speed : Vec2();

  if (type != &G::cr_witch) return;
  const float widthsAway = std::abs(gap.x) / G::screen_width;
  // In a view 10 wide, the throw needs a gap of 2.5 to 6 along x. The animation's own name begins
  // with "attack", so IsAttackAnim keeps it from starting again while it plays.
  if (hasHeadToThrow && widthsAway >= kShortestThrow && widthsAway <= kLongestThrow && !IsAttackAnim() && OnScreenX()) {
    SetAnim(trackIndex_attack, "attackThrowHead", false);
  }
  // This undoes the walk set above, and it already holds in the frame in which the throw begins.
  if (IsAnim("attackThrowHead")) controlledVelocity = {};
}

void Enemy::Animate() {
  // The body's real velocity decides, not the wish, so a pushed enemy also moves its legs.
  const bool moving = glm::length(rigid->velocity) > kSpeedToWalk;
  if (moving && IsIdleAnim()) {
    runtrack = SetAnim(trackIndex_idleWalk, runAnimName, true);
  } else if (!moving && !IsIdleAnim()) {
    // idleAnimName must begin with "idle". With another name IsIdleAnim stays false, and the
    // animation would start anew each frame.
    SetAnim(trackIndex_idleWalk, idleAnimName, true);
  }
  const float effort = glm::length(controlledVelocity) / speed;
  // The stride follows the wish: with walkSpeedMod 0.5 it plays at 0.25 when the enemy wants to
  // stand and at 0.5 at full speed.
  if (runtrack) runtrack->timeScale = ClampedLerp(walkSpeedMod / 2, walkSpeedMod, effort);
  ShowFacing();
}

// The figures are drawn facing left.
void Enemy::ShowFacing() { Object().scale = {type->scale0 * static_cast<float>(-face), type->scale0, 1}; }
