// One of the undead: it walks at a human, or at the wall in its way, and swings.
#pragma once

#include "actors/creature.h"
#include "actors/swing.h"
#include "definitions/projectiles.h"

class WallPiece;
struct CastHit;

class Enemy : public Creature {
 public:
  // The dead stay in it for as long as their objects last.
  static inline Registry<Enemy> all;

  static int NumAlive();
  static Enemy* ClosestValidTarget(Vec3 position, const G::condition_enemy& condition = {});

  Registry<WallPiece> wallPiecesTouching;
  float speed = 0;
  float walkSpeedMod = 0;
  Bone* muzzle = nullptr;  // the far end of a swing
  Damage currDamage;
  float nextReactToTarget = 0;
  bool hasShield = false;
  bool hasHeadToThrow = false;
  bool ministunned = false;
  bool stunned = false;
  float nextNoStun = 0;
  float nextNoMiniStun = 0;
  Ref<SceneObject> stunstars;
  Swing hitsThisMelee;
  float nextShieldSparks = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnContactBegin(Collider& other) override;
  void OnContactEnd(Collider& other) override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  void SetType(const G::CreatureType& row) override;
  // Puts it just outside the view, on the side that the mission calls for. Follows SetType.
  void Spawn();
  void RemoveWallPiece(WallPiece& piece) { wallPiecesTouching.Remove(&piece); }

  // enemy_attacks.cpp
  void ev_meleeClear() { hitsThisMelee.Clear(); }
  void ev_meleeCheck();
  void ev_witch_pluck();
  void ev_witch_throw();
  void ev_throwHead();

  // enemy_damage.cpp
  using Creature::ApplyDamage;
  void ApplyDamage(Damage& damage, bool red) override;
  bool IsAlive() const override { return hp > 0; }
  void Die() override;
  void Instagib();
  void Stun(float duration);
  void MiniStun(float duration);

 private:
  int SpawnSide() const;
  void Think();
  void Seek();
  void Animate();
  void ShowFacing();

  void StartSwing(Vec2 gap);
  void Strike(const std::vector<CastHit>& hits, bool atWall);

  void TakeHit(Damage& damage, bool red);
  void TakeHitOnShield(const Damage& damage);
  void BreakShield();
  void UpdateStun();
  void EndStun();
  void DropLoot();
  void DropCoin() const;

  Vec2 muzzleBefore_{};  // as posed a frame before the present pose
  Vec2 muzzleNow_{};
};
