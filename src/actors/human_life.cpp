// A human's hearts, and what the heads-up display shows of the player.
#include "actors/human.h"
#include "definitions/guns.h"  // IWYU pragma: keep (a GunType is passed as a GenType)
#include "definitions/hats.h"
#include "definitions/perks.h"
#include "definitions/skins.h"
#include "definitions/zones.h"
#include "missions/human_hud.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "toolkit/sounds.h"

namespace {

constexpr int kHeartsOutsideTowns = 3;
constexpr float kGraceAfterWound = 1.5f;
constexpr float kPauseBetweenFlinches = 0.5f;

}  // namespace

// A hit costs one heart, whatever its amount.
void Human::ApplyDamage(Damage& damage, bool red) {
  Creature::ApplyDamage(damage, red);
  if (!IsAlive()) return;
  PlaySound(&JxAudio::splats);
  if (immune) return;

  if (nextCanHurt < Time::Now() && !JxDebug::instance->godmode) {
    if (hud) hud->PeffLastHeart();
    --hearts;
    nextCanHurt = Time::Now() + kGraceAfterWound;
    UpdateUI();
    if (!IsAlive()) {
      Die();
      return;
    }
  }
  if (nextPainAnim < Time::Now() && !IsAttackAnim()) {
    PlayPain(1);
    nextPainAnim = Time::Now() + kPauseBetweenFlinches;
  }
}

void Human::Die() {
  hearts = 0;
  Creature::Die();
  Scream();
}

void Human::RecalcLife() {
  hearts0 = game->zone ? game->zone->life0 : kHeartsOutsideTowns;
  if (hatType == &G::hat_12) hearts0 += hatType->Iota();
  hearts0 += G::perk_life.CalcIota();
  hearts = hearts0;
}

// Counted anew, since the town that has just been set up may allow another number.
void Human::RefillLife() {
  RecalcLife();
  UpdateUI();
}

void Human::Heal(int n) { hearts = std::min(hearts + n, hearts0); }

bool Human::CanHeal() const { return IsAlive() && hearts < hearts0; }

void Human::Scream() { PlaySound(skin && skin->gender->male ? &JxAudio::malescream1 : &JxAudio::femalescream1); }

void Human::UpdateUI() {
  if (!isplayer || !hud) return;
  hud->NumHearts(hearts, hearts0);
  if (!gs || !gs->gunType) return;
  hud->NumBullets(static_cast<int>(std::floor(gs->ammo)), gs->maxammo);
  if (gunAttach) ShowThrownItemWhileAnyLeft();
  hud->SetCurrGenTypeForIcon(gs->gunType);
}
