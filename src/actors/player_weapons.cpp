// Turns the action buttons into swaps and attacks.
#include "actors/player.h"
#include "definitions/guns.h"
#include "missions/human_hud.h"
#include "shell/controls.h"
#include "toolkit/numbers.h"
#include "toolkit/sounds.h"

namespace {

constexpr float kPauseAfterSwap = 0.1f;
constexpr float kShortestCharge = 0.1f;

// Pointers to members let the table be constexpr, while the clips themselves are looked up in the
// library when a sound is played.
struct ClassSounds {
  ClipLibrary::Clip ClipLibrary::*equip;
  ClipLibrary::Clip ClipLibrary::*empty;
};

// Indexed by G::GunClass.
constexpr auto kClassSounds = std::to_array<ClassSounds>({
    {&JxAudio::equipSharp1, &JxAudio::noammoEnergy1},
    {&JxAudio::equipBlunt1, &JxAudio::noammoEnergy1},
    {&JxAudio::equipPistol1, &JxAudio::noammoPistol1},
    {&JxAudio::equipRifle1, &JxAudio::noammoRifle1},
    {&JxAudio::equipEnergy1, &JxAudio::noammoEnergy1},
    {&JxAudio::equipEnergy1, &JxAudio::noammoEnergy1},
    {&JxAudio::grenade2, &JxAudio::noammoEnergy1},
});

// The class is the index, so a new G::GunClass needs its row at the same position; at() throws for
// a class beyond the table.
const ClassSounds& SoundsOf(const G::GunType& gun) { return kClassSounds.at(static_cast<std::size_t>(gun.gunClass)); }

bool IsWeaponButton(const JoystickButton* button) { return button && button->type && button->type->shoot; }

}  // namespace

void Player::SetGun(int slot) {
  Human::SetGun(slot);
  // A slot without a button leaves this null, and CheckShooting then holds fire.
  shootJoyButton = slot < Controls::kButtons ? Controls::instance->joyButtons[slot] : nullptr;
  LetBubblesRunOut();
}

void Player::SetGun(const G::GunType* gun) {
  if (gun != gunType) {
    // Must run before Human::SetGun, while gunType is still the weapon whose stream or charge has
    // to end.
    HoldFire();
    if (gun && OnScreenX()) PlaySound(SoundsOf(*gun).equip);
  }
  Human::SetGun(gun);
}

void Player::Shoot(const G::GunType& weapon, Vec3 pos, float chargeT) {
  // A weapon whose ammo0 is zero or less needs no ammunition and always passes.
  if (gs->ammo >= 1 || weapon.ammo0 <= 0) {
    Human::Shoot(weapon, pos, chargeT);
    return;
  }
  shooting = false;  // or a stream would run on for nothing
  // CheckShooting can call this again and again while the button is held, so the sound asks for
  // `tapped`, not `pressed`.
  if (shootJoyButton && shootJoyButton->tapped) PlaySound(SoundsOf(weapon).empty);
}

void Player::SwapWeapon(int slot) {
  // Permission for an early next attack was earned with the old weapon and must not pass to the
  // new one.
  allowNextAttack = false;
  SetGun(slot);
  DelayNextCanShoot(kPauseAfterSwap);
  SetAnim(trackIndex_special, "equip", false);
}

void Player::CheckShooting() {
  for (int slot = 0; slot < Controls::kButtons; ++slot) {
    const JoystickButton* button = Controls::instance->joyButtons[slot];
    // SwapWeapon makes this slot's button the shootJoyButton, so the code below already deals with
    // the new weapon in the same frame.
    if (IsWeaponButton(button) && button != shootJoyButton && button->pressed) SwapWeapon(slot);
  }
  if (!gunType || !IsWeaponButton(shootJoyButton)) {
    HoldFire();
    return;
  }

  const bool held = shootJoyButton->pressed;
  const bool allowed = nextCanShoot < Time::Now();
  // During the pause after a swap a charging weapon falls through to the branches below: holding
  // does nothing, and letting go stops the shot.
  if (allowed && gunType->chargeTime > kTiny) {
    Charge(held);
  } else if (!held) {
    StopShoot(*gunType, MuzzlePos(0));
  } else if (allowed) {
    const bool ready = nextAttack < Time::Now() && !IsAttackAnim();
    // Either allowNextAttack or a nonstop weapon overrides both the attack timer and the running
    // attack animation.
    if (ready || allowNextAttack || gunType->nonstopshooting) Shoot(*gunType, MuzzlePos(0), 1);
  }
}

void Player::DelayNextCanShoot(float delay) { nextCanShoot = Time::Now() + delay; }

void Player::StopChargeSound() { StopSound(gunChargeSound); }

// Called each frame, held or not: holding gathers time, and the first frame after release fires.
// With a gunType->chargeTime of 2, half a second gives a charge of 0.25. CheckShooting has made
// sure that the divisor is not zero.
void Player::Charge(bool held) {
  if (held) chargeTime += Time::Delta();
  const float charge = G::Saturate(chargeTime / gunType->chargeTime);
  hud->Charge(held ? charge : 0);
  if (held) {
    if (!gunChargeSound) gunChargeSound = LoopSound(&JxAudio::oozeloop);
    return;
  }
  // A press of 0.1 s or less fires nothing. HoldFire then resets the time, so the frames that
  // follow without a press do not fire again.
  if (chargeTime > kShortestCharge && nextAttack < Time::Now()) Shoot(*gunType, MuzzlePos(0), charge);
  HoldFire();
}

// No stream, charge or looping sound may outlast the player's hold on the button.
void Player::HoldFire() {
  StopChargeSound();
  chargeTime = 0;
  if (gunType) StopShoot(*gunType, MuzzlePos(0));
}
