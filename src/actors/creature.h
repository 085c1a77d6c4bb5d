// A living actor: it takes a side, has a body that it steers, and can be hurt and killed.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "actors/animation.h"
#include "actors/damage.h"
#include "engine/scene/registry.h"

class BoxCollider;
class Depth;
class Proj;
class Scooter;
class SpriteRenderer;
class Vehicle;

namespace G {
struct CreatureType;
struct ProjType;
}  // namespace G

class Creature : public Animation {
 public:
  // The dead stay in it for as long as their objects last.
  static inline Registry<Creature> all;

  const G::CreatureType* type = nullptr;
  bool immune = false;  // hits show, and take no life
  bool friendly = false;
  Ref<Creature> target;
  float hp = 0;
  bool died = false;
  float hp0 = 0;
  Ref<Depth> depth;
  Vec2 pushBack{};
  int face = 1;  // +1 right, -1 left
  float nextAttack = 0;
  bool allowNextAttack = false;
  float nextPainAnim = 0;
  std::shared_ptr<TrackEntry> runtrack;
  Vec2 controlledVelocity{};  // what the actor itself wants
  bool hasHead = true;
  Ref<SpriteRenderer> shadow;

  bool mountedOnTruck = false;
  Ref<Vehicle> vehicle;
  Ref<Scooter> scooter;
  bool driver = false;
  int vehicleSign = 0;  // the facing that a seat imposes
  bool fixedOnVehicle = false;

  std::vector<Damage> poisons;
  float lastDamageSign = 0;

  // Recent hits on each zone. The fullest one bursts at death.
  float meter_headshots = 0;
  float meter_torso = 0;
  float meter_legs = 0;

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  virtual void SetType(const G::CreatureType& row) { type = &row; }
  virtual bool IsAlive() const { return true; }
  bool IsValidTarget() const override { return IsAlive(); }

  // Any living creature of the other side. Without one, `target` stays as it is.
  Creature* NewTarget();

  Vec3 Top() const;
  Vec3 Center() const;
  float HeightPosByPerc(float perc) const;
  Vec2 SpotOnSide(float side) const;
  void FaceObject(const SceneObject& object);
  bool OnScreenX() const;

  // A rider counts as being where its vehicle is.
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position) { Object().position = position; }

  void StopAnimations();
  void PushBack(Vec2 direction);

  // creature_damage.cpp
  void ApplyDamage(float raw, bool red) override;
  void ApplyDamage(Damage& damage, bool red) override;
  bool CanDamage(const Damage& damage) const;
  void MakeImmune() { immune = true; }
  virtual void Die();

  // creature_gore.cpp
  void BlowUpHead(float sign, int ngib, int nblood);
  void BlowUpTorso(float sign, int ngib, int nblood);
  void BlowUpLeg(float sign, int ngib, int nblood);
  void Gib(Vec3 position, float sign);
  void Blood(Vec3 position, float sign);

 protected:
  static bool IsDefendingWall();

  virtual float ShadowHeight() const { return 0; }
  void CreateShadow();
  void PlaceShadow();
  void PlayPain(float timeScale);

  Ref<BoxCollider> box_;  // goes at death, except for the player's

 private:
  void SufferPoisons();
  void StayInBounds();
  void StayBetween(float left, float right);
  void RecordHitZone(std::optional<float> y);
  float RollCritical(const Damage& damage);
  void BlowUpWorstZone();
  void BlowUp(std::string_view part, std::string_view tornPiece, float sign, int ngib, int nblood);
  Proj* Spill(const G::ProjType& row, Vec3 position, float groundScatter);
};
