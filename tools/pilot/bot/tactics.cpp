// Shoot from a distance, back off from what comes close, and swing when there is nothing left to shoot.
#include "pilot/bot/tactics.h"

#include "actors/drop_thing.h"
#include "actors/enemy.h"
#include "actors/player.h"
#include "actors/scooter.h"
#include "definitions/guns.h"
#include "definitions/quests.h"
#include "definitions/save_data.h"
#include "missions/quest.h"
#include "shell/game.h"

namespace {

constexpr float kDangerRadius = 3.5f;  // an enemy starts its swing at 3
constexpr float kGunRange = 7;
constexpr float kPastTheMuzzle = 1;  // a gun cannot hit what stands this close beside it
constexpr float kMeleeReach = 3;
constexpr float kLinedUp = 0.9f;    // how far above or below an enemy's middle a shot still lands
constexpr float kUnslowed = 0.95f;  // a swing slows the player only once the blade is on its way
constexpr float kRunUpSeconds = 0.1f;
constexpr float kTurnPush = 0.1f;
constexpr float kBandBottom = -4.2f;
constexpr float kLeastFright = 0.2f;  // of an enemy at the very edge of danger
constexpr float kLookAhead = 1.5f;
constexpr float kReachSlack = 0.5f;
constexpr float kSwitchMargin = 1;  // how much nearer another enemy must be to become the target
constexpr float kBackOffMemory = 0.5f;

Vec2 Place(const Comp& thing) { return Vec2(thing.Object().WorldPosition()); }

float Toward(float gap, float closeEnough) { return std::abs(gap) > closeEnough ? std::copysign(1.0f, gap) : 0; }

template <class T, class Wanted>
const T* Nearest(Registry<T>& things, Vec2 from, Wanted wanted) {
  const T* nearest = nullptr;
  for (const T& thing : things) {
    if (!wanted(thing)) continue;
    if (!nearest || LengthSquared(Place(thing) - from) < LengthSquared(Place(*nearest) - from)) nearest = &thing;
  }
  return nearest;
}

const Enemy* NearestEnemy(Vec2 from) {
  return Nearest(Enemy::all, from, [](const Enemy& enemy) { return enemy.IsAlive(); });
}

// The nearest enemy, unless the last target is not much farther: a step toward one of two that stand about as far
// away would make the other the nearer, and the player would turn from one to the other for ever.
const Enemy* Target(Vec2 from) {
  static Ref<const Enemy> last;
  const Enemy* nearest = NearestEnemy(from);
  const Enemy* kept = last;
  const auto distance = [&](const Enemy& enemy) { return glm::distance(Place(enemy), from); };
  if (nearest && kept && kept->IsAlive() && distance(*kept) < distance(*nearest) + kSwitchMargin) nearest = kept;
  last = nearest;
  return nearest;
}

// A blade for what is already within reach, and otherwise the first gun that is loaded.
std::optional<int> ChooseSlot(const Player& player, float distance) {
  std::optional<int> gun;
  std::optional<int> blade;
  for (int slot = SaveData::instance->NumGunsCanBeEquipped() - 1; slot >= 0; --slot) {
    const Human::GunStatus& status = player.gunStatuses[slot];
    if (!status.gunType) continue;
    if (status.gunType->melee) {
      blade = slot;
    } else if (status.ammo >= 1) {
      gun = slot;
    }
  }
  return blade && (!gun || distance < kMeleeReach) ? blade : gun;
}

// Away from everything that is close, and along the edge of the band rather than into it.
Vec2 Escape(Vec2 from) {
  Vec2 away;
  for (const Enemy& enemy : Enemy::all) {
    const Vec2 gap = from - Place(enemy);
    const float distance = glm::length(gap);
    if (enemy.IsAlive() && distance < kDangerRadius)
      away += Normalized(gap) * (kDangerRadius - distance + kLeastFright);
  }
  if ((away.y > 0 && from.y > Human::boundy1) || (away.y < 0 && from.y < kBandBottom)) away.y = 0;
  return Normalized(away);
}

// Whether the way to that side is shut, by the panel's edge or by an enemy.
bool Cornered(Vec2 from, float heading) {
  const Vec2 ahead = from + Vec2(std::copysign(kLookAhead, heading), 0);
  const Game& game = *Game::instance;
  if (Quest::instance->containHumansInPanel && (ahead.x < game.screen_x0() || ahead.x > game.screen_x1())) return true;
  const Enemy* blocker = NearestEnemy(ahead);
  return blocker && glm::distance(Place(*blocker), ahead) < kDangerRadius;
}

// Which way to back off from an enemy too close to shoot: toward the side with room. The way is kept for as long as the
// player backs off from that enemy, since a way chosen afresh at each step would turn round whenever the player crossed
// the line between the two.
float BackOff(const Enemy& enemy, Vec2 from) {
  static Ref<const Enemy> last;
  static float way = 1;
  static float lastTime = 0;
  if (last.Get() != &enemy || Time::Now() - lastTime > kBackOffMemory) {
    way = from.x > Game::instance->screen_x1() - 2 * kDangerRadius ? -1 : 1;
    last = &enemy;
  }
  lastTime = Time::Now();
  return way;
}

Vec2 Forage(const Player& player, const Quest& quest) {
  const Vec2 here = Place(player);
  if (const DropThing* drop = Nearest(DropThing::all, here, [](const DropThing& any) { return any.landed; })) {
    if (!quest.containHumansInPanel) return Normalized(Place(*drop) - here);
  }
  return {quest.goingToNextPanel ? 1 : 0, 0};
}

// Faces the enemy, lines the weapon up with it, and attacks once it can hit.
Move Attack(const Player& player, const Enemy& enemy, int slot) {
  const Vec2 gap = Place(enemy) - Place(player);
  const bool melee = player.gunStatuses[slot].gunType->melee;
  const float range = melee ? kMeleeReach : kGunRange;
  const float offAim = enemy.Center().y - (Place(player).y + (player.Center().y - player.Object().position.y));
  const bool facing = gap.x * static_cast<float>(player.face) > 0;

  Move move;
  move.stick.x = facing ? Toward(gap.x, range) : std::copysign(kTurnPush, gap.x);
  move.stick.y = Toward(offAim, kLinedUp / 3);
  if (facing && std::abs(gap.x) < range + kReachSlack && std::abs(offAim) < kLinedUp) move.fire = slot;
  return move;
}

Move FightOnFoot(const Player& player, const Quest& quest) {
  const Vec2 here = Place(player);
  const Enemy* enemy = Target(here);
  if (!enemy) return {Forage(player, quest)};

  const float distance = glm::distance(Place(*enemy), here);
  const std::optional<int> slot = ChooseSlot(player, distance);
  const bool melee = slot && player.gunStatuses[*slot].gunType->melee;
  const Vec2 escape = Escape(here);
  // Walking away would turn the swing round.
  if (melee && player.IsAttackAnim() && (player.checkingMeleeCollision || player.burstSpeed > kUnslowed)) return {};
  if (!melee && distance < kDangerRadius && std::abs(Place(*enemy).x - here.x) < kPastTheMuzzle) {
    return {{BackOff(*enemy, here), 0}};
  }
  const bool readyToSwing = melee && Time::Now() > player.nextAttack - kRunUpSeconds;
  if (!readyToSwing && escape != Vec2(0) && !(slot && Cornered(here, escape.x))) return {escape};
  if (melee && !readyToSwing) return {};
  if (distance > kGunRange || !slot) {
    if (const Vec2 forage = Forage(player, quest); forage != Vec2(0)) return {forage};
  }
  return slot ? Attack(player, *enemy, *slot) : Move{};
}

// Behind a wall the player always faces right, so it can shoot while it backs away.
Move HoldTheWall(const Player& player) {
  const Vec2 here = Place(player);
  const Enemy* enemy = Target(here);
  if (!enemy) return {};
  const std::optional<int> slot = ChooseSlot(player, glm::distance(Place(*enemy), here));
  if (!slot) return {Escape(here)};
  Move move = Attack(player, *enemy, *slot);
  if (!player.gunStatuses[*slot].gunType->melee) {
    move.stick.x = std::min(Escape(here).x, 0.0f);
    if (enemy->OnScreenX() && move.stick.y == 0) move.fire = slot;
  }
  return move;
}

// The truck kills what it touches, so the stick steers it at the enemy as well as aiming.
Move RideTheTruck(const Player& player) {
  const Enemy* enemy = Target(Place(player));
  if (!enemy) return {};
  const std::optional<int> slot = ChooseSlot(player, glm::distance(Place(*enemy), Place(player)));
  return slot ? Attack(player, *enemy, *slot) : Move{};
}

// Hangs back to shoot what is coming, and swerves round whatever will not be dead in time.
Move RideTheScooter(const Player& player, const Scooter& scooter) {
  constexpr float kHangBack = -0.7f;
  constexpr float kOpenFire = 10;
  constexpr float kLastMomentToSwerve = 9;
  constexpr float kLifeShotOffPerUnit = 18;
  constexpr float kMiddleOfTheRoad = -1.5f;

  const Vec2 here = Place(scooter);
  const Enemy* enemy =
      Nearest(Enemy::all, here, [&](const Enemy& any) { return any.IsAlive() && Place(any).x > here.x; });
  if (!enemy) return {{kHangBack, 0}};

  const float distance = Place(*enemy).x - here.x;
  const float offAim = enemy->Center().y - player.MuzzlePos(0).y;
  Move move{{kHangBack, Toward(offAim, kLinedUp / 3)}};
  if (std::abs(offAim) < kLinedUp && distance < kOpenFire) move.fire = ChooseSlot(player, distance);
  const bool tooTough = player.gunStatuses.front().ammo < 1 || enemy->hp > kLifeShotOffPerUnit * distance;
  if (tooTough && distance < kLastMomentToSwerve) move.stick = {0, Toward(kMiddleOfTheRoad - Place(*enemy).y, 0)};
  return move;
}

}  // namespace

Move PlanMove(const Player& player, const Quest& quest) {
  switch (quest.type->mode) {
    case G::QuestMode::DefendWall: return HoldTheWall(player);
    case G::QuestMode::Truck: return RideTheTruck(player);
    case G::QuestMode::Scooter: return RideTheScooter(player, *quest.scooter);
    default: return FightOnFoot(player, quest);
  }
}

Move PlanDefeat(const Player& player) {
  const Enemy* enemy = NearestEnemy(Place(player));
  if (!enemy) return {};
  const Vec2 gap = Place(*enemy) - Place(player);
  return {glm::length(gap) > kMeleeReach - kReachSlack ? Normalized(gap) : Vec2(0)};
}
