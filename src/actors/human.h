// A person: the player or a character. Each topic below has a source file of its own.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "actors/creature.h"
#include "actors/swing.h"

class AudioVoice;
class CircleCollider;
class HumanHud;
class ModelAttachment;
class MultiLineText;
class ParticleSystem;
struct CastHit;

namespace G {
struct GenType;
struct GunData;
struct HatType;
struct SkinType;
}  // namespace G

class Human : public Creature {
 public:
  // One weapon slot. The first four belong to the action buttons.
  struct GunStatus {
    int index = 0;
    int lvl = 0;
    const G::GunType* gunType = nullptr;
    float ammo = 0;
    int maxammo = 0;
    float replenishRate = 0;  // shots a second
  };

  static constexpr float boundy1 = 0.929858f;  // the far edge of the walking band
  static constexpr float RunSpeed0 = 3.5f;

  static inline Registry<Human> all;

  static std::vector<Human*> alives();
  // By object name, or else by `tempname`.
  static Human* FindByName(std::string_view name);

  bool isplayer = false;
  std::string tempname;
  Vec3 scale0{0.8f, 0.8f, 1};
  Ref<HumanHud> hud;  // only the player has one
  Ref<CircleCollider> circ;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  void Spasm();
  void SparkleQuick();

  // Movement: human_movement.cpp
  bool running = false;
  float burstSpeed = 1;  // a swing all but stops the player
  float runSpeed = RunSpeed0;
  float runSpeedBoost = 0;   // from the hat
  float runSpeedBoost2 = 0;  // from the perk
  bool runningToDest = false;
  Vec2 runDest{};

  // A run ends on arrival, or once it has made no headway for a second.
  void RunTo(Vec2 dest);
  void RunTo(Vec2 from, Vec2 dest);
  void StopRunning();
  void RecalcRunSpeed();

  // Life: human_life.cpp
  int hearts = 0;
  int hearts0 = 0;
  float nextCanHurt = 0;

  using Creature::ApplyDamage;
  void ApplyDamage(Damage& damage, bool red) override;
  void Die() override;
  bool IsAlive() const override { return hearts > 0; }
  void RecalcLife();
  void RefillLife();
  void Heal(int n);
  bool CanHeal() const;
  void Scream();
  void UpdateUI();

  // Costume and hat: human_dress.cpp
  const G::SkinType* skin = nullptr;
  const G::HatType* hatType = nullptr;
  Ref<ModelAttachment> hatAttach;

  void SetSkin(const G::SkinType& costume);
  virtual void GiveHat(const G::HatType* hat);
  void CheckHatOffset();
  void CheckHatOffsetManual(Vec3 offset);
  void ChangeLayer(int layer);

  // Slots and the weapon in hand: human_weapons.cpp
  std::array<GunStatus, 5> gunStatuses{{{.index = 0}, {.index = 1}, {.index = 2}, {.index = 3}, {.index = 4}}};
  GunStatus* gs = nullptr;  // the current slot
  const G::GunType* gunType = nullptr;
  Ref<ModelAttachment> gunAttach;
  Ref<SceneObject> marker_muzzle;
  Ref<SceneObject> marker_muzzle2;
  Ref<SceneObject> marker_muzzle3;
  Ref<SceneObject> marker_muzzle4;
  Ref<SceneObject> marker_trigger;
  Ref<MultiLineText> text;

  virtual void SetGun(int slot);
  virtual void SetGun(const G::GunType* gun);
  // A level of 0 or less stands for the saved one, as far as the Gunsmith perk allows.
  static constexpr int kSavedLevel = -1;
  void BindGun(const G::GunType* gun, int slot, int lvl);
  void RebindGuns();
  Vec3 MuzzlePos(int k) const;
  void NoAmmo();
  void DebugDrawMuzzleLine() const;

  // Attacks: human_firing.cpp
  bool shooting = false;
  float chargeTime = 0;  // seconds for which the button has been held
  int attackSequence = 0;
  float timeNotAttacking = 0;
  float tossSign = 1;
  const G::GunType* tossGunType = nullptr;

  // Needs a current slot, and does not look at its magazine.
  virtual void Shoot(const G::GunType& weapon, Vec3 pos, float chargeT);
  virtual void StopShoot(const G::GunType& weapon, Vec3 pos);
  Damage GunDamage() const;
  void AdjustProjType(G::ProjType& proj) const;
  void MuzzleFlash(const G::GunType& weapon, int muzzle);
  void ev_fire();
  void ev_tossingGrenade();
  void ev_tossGrenade();
  void ev_allowNextAttack() { allowNextAttack = true; }

  // Figures may mark these moments; nothing hangs on them.
  void ev_fireready() {}
  void ev_footstep() {}
  void ev_meleePush() {}

  // Bubbles and flames: human_streams.cpp
  float nextBubblerSound = 0;
  Ref<AudioVoice> bubblerLoop;
  Ref<ParticleSystem> peffBubblerLeft;
  Ref<ParticleSystem> peffBubblerRight;
  Ref<ParticleSystem> peffFlamethrower;
  Ref<ParticleSystem> peffFlamethrowerChild1;
  Ref<ParticleSystem> peffFlamethrowerChild2;
  int peffFlamethrower_frames = 0;

  // Blades: human_melee.cpp
  Swing latestMelee;
  bool checkingMeleeCollision = false;

  void checkMeleeAll();
  // Strikes projectiles only, and shows the blade's line.
  void checkMelee();
  void ev_meleeSwing();
  void ev_meleeBegin();
  void ev_meleeEnd() { checkingMeleeCollision = false; }

  // Vehicles: human_riding.cpp
  void MountOntoTruck();
  void UnmountTruck() { mountedOnTruck = false; }
  void MountOntoScooter(Scooter& ride, bool asDriver);
  void UnmountScooter();
  void LandedOnScooter();
  void LandedOnVehicle();
  void ev_jumpedup();

  // Gifts: human_gifts.cpp
  Ref<Human> tossTarget;
  const G::GenType* tossType = nullptr;

  void SetTossItemThenToss(const G::GenType* gift, Human& receiver);
  void TossToHuman();
  void ev_tossBegin();
  void ev_toss();

 protected:
  static constexpr float kCaptionSize = 0.9f;

  // A text that floats at `offset` from the human for as long as that lasts. `size` scales the usual line.
  MultiLineText& CreateLabel(std::string words, float size, Vec2 offset);
  void Tether(SceneObject& follower, Vec2 offset);

  float ShadowHeight() const override;
  void AddFeet(float mass);
  void StartIdle(float timeScale);
  void LetBubblesRunOut();
  float TopSpeed() const { return runSpeed * (1 + runSpeedBoost + runSpeedBoost2); }

 private:
  void Steer();
  bool IsStuck(float distance);
  void AnimateLegs();

  ModelAttachment& CreateAttachment(std::string_view sprite, std::string name);
  void HoldPicture(const G::GunType& gun);
  void PlaceMarkers(const G::GunData& anchors);
  void AddSupportingHand(const G::GunType& gun);
  void ShowThrownItemWhileAnyLeft();
  void RefillAmmo();

  void Fire(const G::GunType& weapon, Vec3 pos, float chargeT);
  Proj& FireForward(const G::ProjType& row, Vec3 from, const std::shared_ptr<Damage>& damage);
  Proj& FireAhead(const G::ProjType& row, Vec3 from, float distance, const std::shared_ptr<Damage>& damage);
  void FireShotgun(Vec3 from, const std::shared_ptr<Damage>& damage);
  void FireOoze(Vec3 from, float chargeT, const std::shared_ptr<Damage>& damage);
  void FireBlaster(const std::shared_ptr<Damage>& damage);
  void FireVortex();
  void SpendAmmo(const G::GunType& weapon);
  void PlayAttack(const G::GunType& weapon);

  void SprayBubbles();
  void KeepBubbling(Ref<ParticleSystem>& stream, int side);
  void SprayFlames();
  void UpdateStreams();
  void Aim(ParticleSystem* stream, bool emitting) const;
  std::array<ParticleSystem*, 3> FlameSystems() const;

  struct Blade {
    Vec2 grip;
    Vec2 tip;
  };
  Blade BladeNow() const;
  std::vector<CastHit> BladeHits() const;
  void Strike(Comp* victim, Vec2 where);

  Vec3 Seat() const;

  float closestToDest_ = 0;
  float timeWithoutHeadway_ = 0;
  Blade bladeBefore_{};  // as it lay at the last check of a swing
};
