// The human whom the stick and the buttons control.
#pragma once

#include "actors/human.h"

class JoystickButton;
class NPC;

class Player : public Human {
 public:
  // Selection needs less than this distance. CheckNPC lets go only beyond a squared distance of
  // 6.25 + 0.1, about 2.52.
  static constexpr float radToTriggerNPC = 2.5f;

  bool canUseControls = true;
  float nextFootstep = 0;
  float nextHeartbeat = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnTap(Touch touch) override;
  void Die() override;
  void Revive();

  void CheckMove();
  void JoystickMove(Vec2 stick);

  // Talking: player_talk.cpp
  float nextNPC = 0;
  Ref<NPC> currNPC;  // the one whom the talk button addresses
  Ref<NPC> lastNPC;
  // Set before the chat starts, and takes the controls away until StopTalkingToNPC, or a tap that
  // goes back in the inventory, clears it.
  bool chatting = false;
  // lastNPC cannot be selected again until the player is farther away than this. At 0, practically
  // any distance is enough at the next scan.
  float radToForgetNPC = 0;

  void CheckNPC();
  void TalkToNPC();
  void StopTalkingToNPC();

  // Weapons: player_weapons.cpp
  Ref<JoystickButton> shootJoyButton;
  // Holds back charging and new shots until this time, but not the StopShoot that follows the
  // release of an ordinary weapon's button.
  float nextCanShoot = 0;
  Ref<AudioVoice> gunChargeSound;

  void SetGun(int slot) override;
  void SetGun(const G::GunType* gun) override;
  void Shoot(const G::GunType& weapon, Vec3 pos, float chargeT) override;
  void SwapWeapon(int slot);
  void CheckShooting();
  void DelayNextCanShoot(float delay);
  void StopChargeSound();

 private:
  bool HasControl() const;
  void Drive(Vec2 stick);
  void PlayHeartbeat();
  void PlayFootsteps();
  void OpenInventory();

  void SelectNearestNPC();
  void Deselect();

  void Charge(bool held);
  void HoldFire();
};
