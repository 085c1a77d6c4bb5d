// Anything that flies: it follows an eased path, plus a free fall of its own, and does what its row's flags say.
#pragma once

#include <memory>
#include <vector>

#include "actors/damage.h"
#include "definitions/constants.h"
#include "definitions/projectiles.h"
#include "engine/scene/registry.h"
#include "toolkit/comp.h"

class CircleCollider;

class Proj : public Comp {
 public:
  // What a projectile knows of one thing that it has met.
  struct Target {
    Ref<Comp> cr;
    float tend = 0;  // orders the hits of one frame
    int hits = 0;
    bool beingHit = false;
    Vec3 collidePos{};
  };

  static inline Registry<Proj> all;

  // All the projectiles of one shot share its record. Only what can hurt nothing goes without.
  static Proj& Create(Vec3 from, Vec3 dest, const G::ProjType& row, std::shared_ptr<Damage> damage);

  G::ProjType type;  // its own copy
  std::shared_ptr<Damage> dmg;
  Ref<CircleCollider> coll;
  Ref<SceneObject> spriteObj;
  float age = 0;
  float depth = G::projDepth;
  float chargeT = 0;

  // The path.
  Easing::Func easing = nullptr;
  float baseSpeed = 0;
  Vec3 p0{};
  Vec3 p1{};
  Vec3 diff{};
  Vec3 dir{};
  float t = 0;
  float td = 1;
  float bend = 0;
  Vec3 vbend{};
  Ref<Enemy> seekTarget;
  float seekt = 0;
  float seektd = 0;

  // The free fall on top of the path.
  Vec2 addvel{};
  Vec2 addacc{};
  Vec2 addpos{};
  float groundy = 0;
  bool hitground = false;

  // This frame's motion.
  Vec3 newpos{};
  Vec3 prevpos{};
  Vec3 diffFrame{};
  Vec3 diffFrameN{};
  float diffFrameMag = 0;
  Vec3 framevel{};

  // The picture's turn, in degrees.
  float faceAng = 0;
  bool setz = true;  // false freezes it
  float spin = 0;
  float dspin = 0;
  float addang = 0;
  float addangvel = 0;
  float facex = 1;

  // What it has met.
  std::vector<Target> targets;
  Ref<Comp> lastCollide;
  bool lastCollidePos_b = false;
  Vec3 lastCollidePos{};
  int nbounces = 0;
  int nchains = 0;

  // Its end. One that is to die still shows for a frame.
  float explodeTime = -1;
  bool exploded = false;
  bool die = false;
  bool dieNextFrame = false;

  // Spare, for the row's callbacks.
  float float1 = 0, float2 = 0, float3 = 0;
  int int1 = 0, int2 = 0, int3 = 0;
  bool bool1 = false, bool2 = false, bool3 = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnContactBegin(Collider& other) override;
  void OnContactEnd(Collider& other) override;
  void OnDestroyNow() override;

  // Whether it can be shot down, and being so.
  bool IsValidTarget() const override { return Has(G::ProjFlags::CollidableByHumanProj); }
  using Comp::ApplyDamage;
  void ApplyDamage(Damage& damage, bool red) override;

  void SetTypeByDest(const G::ProjType& row, Vec3 from, Vec3 dest);
  void SetDest(Vec3 from, Vec3 to);
  void CalcBend();
  Enemy* FindSeekTarget() const;
  bool SetSeekTarget(Enemy& en);
  bool IsValidSeekTarget(const Enemy& en) const;

  // Turns the picture to face left (-1) or as it was drawn (+1).
  void Mirror(float sign);

  // Only the first call counts.
  void Explode(Vec3 pos);

  // proj_hits.cpp
  void CheckColl();
  Target* GetTarget(const Comp& thing);
  bool IsValidCollideTarget(const Comp& candidate) const;
  bool CanBounce() const;
  bool CanChain() const;
  void Bounce(Vec3 normal);
  Enemy* FindChainTarget() const;
  Enemy* GoToChainTarget();

 private:
  bool Has(G::ProjFlags flags) const { return G::HasFlag(type.flags, flags); }
  Vec3 Scatter(Vec3 from, Vec3 dest) const;
  void CreateBody();
  void Advance();
  void Turn();
  void Arrive();
  void Resize();
  bool IsFarFromCamera() const;

  template <class T>
  void CheckCollList(Registry<T>& candidates);
  template <class T>
  bool GatherAlongRay();
  template <class T>
  bool GatherTouching(Registry<T>& candidates);
  void Meet(Comp& thing, float order, Vec3 where);
  void AnswerHits();
  void Hit(Target& entry, Vec2 where);
  void BounceOff(const Comp& thing);
  void DealRadiusDamage();
  void ChainOn(float tend);
  void SplitOn(Comp& thing);
  void MeetGround();
};
