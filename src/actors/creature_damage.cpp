// What a hit does to any creature, and its death.
#include "actors/creature.h"
#include "actors/cues.h"
#include "actors/player.h"  // IWYU pragma: keep (Player::instance is used as one of its bases)
#include "definitions/creatures.h"
#include "definitions/guns.h"
#include "missions/quest.h"
#include "shell/game.h"
#include "toolkit/g.h"
#include "toolkit/motion_effects.h"

namespace {

// Shares of the body's height.
constexpr float kNeck = 0.71f;
constexpr float kHips = 0.25f;

// Where a hit of no height is taken to land: under the heads of those down the street and over the hips of those up
// it, so that a crush or a swing still bursts a part there.
constexpr float kUnsetHeight = -1;

constexpr float kCorpseLingers = 2;

}  // namespace

void Creature::ApplyDamage(float raw, bool red) {
  if (!IsAlive()) return;
  hp -= raw;
  if (!IsAlive()) Die();
  if (red) redPainTint = 1;
}

void Creature::ApplyDamage(Damage& damage, bool red) {
  if (!IsAlive()) return;
  if (!damage.peff.empty()) ShowEffect(damage.peff, damage.pos);
  if (!damage.collideSound.empty()) JxAudio::instance->Play(damage.collideSound);
  if (damage.poison_dps > 0 && damage.poison_duration > 0) poisons.push_back(damage);
  RecordHitZone(damage.y);
  if (damage.sign != 0) lastDamageSign = static_cast<float>(G::Sign(damage.sign));
  if (!immune) ApplyDamage(RollCritical(damage), red);
}

bool Creature::CanDamage(const Damage& damage) const { return damage.gunType != &G::gun_bubbler || poisons.empty(); }

void Creature::Die() {
  if (died) return;
  hp = 0;
  died = true;
  if (shadow) shadow->Object().Add<JxSpriteFade>();
  StopAnimations();
  BlowUpWorstZone();
  SetAnim(trackIndex_idleWalk, G::Path(type->dieAnims), false);
  rigid->velocity = {};

  // The player keeps a body, to be revived in.
  if (this == game->player) return;
  if (Quest::instance) Quest::instance->OnCreatureDied(*this);
  DestroyComponents<Collider>();
  G::SafeDestroy(rigid);
  if (!friendly) FadeOutAndDestroy(kCorpseLingers);
}

// Poisons add up, never wear off, and get past immunity.
void Creature::SufferPoisons() {
  for (const Damage& poison : poisons) {
    ApplyDamage(poison.poison_dps * Time::Delta(), true);
    poisonTint = 1;
  }
}

// Only a hit that has a height can be a torso hit, wherever the body stands.
void Creature::RecordHitZone(std::optional<float> y) {
  const float height = y.value_or(kUnsetHeight);
  if (height >= HeightPosByPerc(kNeck)) {
    ++meter_headshots;
  } else if (height <= HeightPosByPerc(kHips)) {
    ++meter_legs;
  } else if (y) {
    ++meter_torso;
  }
}

float Creature::RollCritical(const Damage& damage) {
  const auto wins = [](float chance) { return chance > 0 && G::Chance(chance); };
  const float factor = wins(damage.chanceTriple) ? 3 : wins(damage.chanceDouble) ? 2 : 1;
  if (factor > 1) ShowEffect("peffs/CriticalHit2", damage.pos);
  return damage.amount * factor;
}
