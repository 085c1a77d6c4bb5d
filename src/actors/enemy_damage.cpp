// How an enemy takes hits and stuns, and what it leaves when it dies.
#include "actors/cues.h"
#include "actors/drop_thing.h"
#include "actors/enemy.h"
#include "actors/fake_movement.h"
#include "actors/player.h"
#include "definitions/constants.h"
#include "definitions/creatures.h"
#include "definitions/hats.h"
#include "definitions/quests.h"
#include "missions/quest.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "toolkit/g.h"

namespace {

constexpr float kDeadlyHit = 9999;
constexpr float kCrushingHit = 99999;

constexpr float kShareThroughShield = 0.5f;
// With a full life of 100 the shield holds at 50 and breaks at anything less.
constexpr float kShieldBreaksBelow = 0.5f;  // of full life
constexpr float kPauseBetweenSparks = 0.6f;

// Smaller z lies nearer the viewer, so -2 brings the stars well in front of the head.
constexpr Vec3 kStarsAboveHead{0, 0.75f, -2};
constexpr float kStunnedFlinchSpeed = 0.25f;
constexpr float kDeathCryVolume = 0.75f;

}  // namespace

// The debug switches write into the caller's own damage. The pause and the coin are settled before
// the shield is looked at, so a blow that lands on the shield can still cause both. The shield
// counts only when the sign of the damage differs from the facing.
void Enemy::ApplyDamage(Damage& damage, bool red) {
  if (G::jx_deadlyHumans || JxDebug::instance->instagib) damage.amount = kDeadlyHit;
  if (!IsAlive()) return;
  // A ministun of 0.5 holds up the next attack for 0.1 to 0.5 seconds.
  if (damage.ministun > 0) MiniStun(G::RandomRange(0.2f, 1) * damage.ministun);
  if (damage.chanceDropCoin > 0 && G::Chance(damage.chanceDropCoin)) DropCoin();
  if (hasShield && G::Sign(damage.sign) != face) {
    TakeHitOnShield(damage);
  } else {
    TakeHit(damage, red);
  }
}

void Enemy::Die() {
  if (died) return;
  if (type == &G::cr_bluefat) PlaySound(&JxAudio::z_golemsAndMales, kDeathCryVolume, -0.1f);
  if (type == &G::cr_police) PlaySound(&JxAudio::z_golemsAndMales, kDeathCryVolume, 0.05f);
  EndStun();
  // Lets the body drift back with the ground while a truck or scooter cruises.
  G::SingleComponent<FakeMovement>(Object());
  // DropLoot reads the quest without a check of its own, so this test has to come first.
  if (Quest::instance && !IsDefendingWall()) DropLoot();
  Creature::Die();
}

// Goes the usual way through ApplyDamage. Even if a shield halves the blow, 49999.5 is left.
void Enemy::Instagib() {
  Damage crush{.amount = kCrushingHit};
  ApplyDamage(crush, true);
}

// A new stun sets the end anew from now, even if the old one would have lasted longer, and reuses
// the stars that already turn.
void Enemy::Stun(float duration) {
  stunned = true;
  nextNoStun = Time::Now() + duration;
  if (!stunstars) stunstars = &Instantiate("peffs/StunStars");
  // Puts new stars over the head at once, not at the next update.
  UpdateStun();
  StopAnim(trackIndex_attack);
  SetAnim(trackIndex_idleWalk, idleAnimName, true);
  PlayPain(kStunnedFlinchSpeed);
  controlledVelocity = {};
}

void Enemy::MiniStun(float duration) {
  if (IsAttackAnim()) StopAnim(trackIndex_attack);
  controlledVelocity = {};
  nextAttack = Time::Now() + duration;
  // A shorter ministun never cuts a longer one: with 10.5 on record, one that would end at 10.1
  // leaves it at 10.5.
  nextNoMiniStun = std::max(nextNoMiniStun, nextAttack);
  ministunned = true;
}

// A flinch spares the enemy any further hit in the same frame.
void Enemy::TakeHit(Damage& damage, bool red) {
  PlaySound(&JxAudio::splats);
  // Equality counts, since the flinch below records this very moment. In the middle of an attack
  // there is no flinch and no new record, so several hits in one frame can all count.
  if (nextPainAnim >= Time::Now()) return;
  if (!IsAttackAnim()) {
    PlayPain(1);
    nextPainAnim = Time::Now();
  }
  Creature::ApplyDamage(damage, red);
}

void Enemy::TakeHitOnShield(const Damage& damage) {
  PlaySound(&JxAudio::hitshields);
  if (nextShieldSparks < Time::Now()) {
    ShowEffect("peffs/ShieldSparks", damage.pos);
    nextShieldSparks = Time::Now() + kPauseBetweenSparks;
  }
  // The halving is done on a copy, because the caller may use the same damage on others. This way
  // round TakeHit, there is no flinch.
  Damage softened = damage.ShallowCopy();
  softened.amount *= kShareThroughShield;
  Creature::ApplyDamage(softened, false);
  if (hp < hp0 * kShieldBreaksBelow) BreakShield();
}

void Enemy::BreakShield() {
  hasShield = false;
  runAnimName = "runb";
  // Only a run under way has to be restarted. Otherwise the new name waits for the next run.
  if (IsRunAnim()) runtrack = SetAnim(trackIndex_idleWalk, runAnimName, true);
  skelAnim->SetPiece("police_shield1", "");
  skelAnim->SetPiece("police_hand1", "");
  skelAnim->SetPiece("police_arm2", "police_arm2");
  skelAnim->SetPiece("police_weapon1", "police_weapon1");
  skelAnim->SetPiece("police_hand3", "police_hand2");
}

void Enemy::UpdateStun() {
  if (stunstars) stunstars->position = WorldPositionOf("head") + kStarsAboveHead;
  if (nextNoStun < Time::Now()) EndStun();
}

void Enemy::EndStun() {
  G::SafeDestroy(stunstars);
  stunstars = nullptr;
  stunned = false;
}

void Enemy::DropLoot() {
  // A roll of -1 counts as 0, which makes no coins likelier than any other single number.
  auto coins = static_cast<float>(std::max(G::RandomInt(-1, 4), 0));
  if (game->player->hatType == &G::hat_1) coins *= 1 + G::hat_1.Lambda();
  if (!Quest::instance->won) {
    // Rounds to the nearest whole coin, and halves to the even one: 3 coins with a bonus of 0.5
    // make 4.5, which drops 4.
    for (long left = std::lrint(coins); left > 0; --left) DropCoin();
  }
  // Brains fall even after the quest is won, unlike coins.
  if (Quest::instance->type->mode == G::QuestMode::CollectBrains) {
    DropThing::Create(DropThing::type_brain, Top(), Object().position.y);
  }
}

void Enemy::DropCoin() const { DropThing::Create(DropThing::type_coin, Center(), Object().position.y); }
