// A human other than the player: someone to talk to in town, or an ally in a fight.
#pragma once

#include "actors/human.h"
#include "definitions/dialog_step.h"

class AudioClip;
class Dialog;

class NPC : public Human {
 public:
  static inline Registry<NPC> all;

  Ref<Human> player;
  const G::NPCType* npcType = nullptr;
  bool canchat = false;
  bool canbattle = false;
  Ref<MultiLineText> nameText;
  Ref<MultiLineText> missionsText;
  Ref<SceneObject> starsObj;
  bool runAwayWhenHit = false;  // scripts set it, to no effect
  bool fleeIfHit = false;
  bool fleeing = false;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

  using Human::SetType;
  void SetType(const G::NPCType& row);

  using Human::ApplyDamage;
  void ApplyDamage(Damage& damage, bool red) override;
  void Die() override;
  void RunAwayWhenHit() { runAwayWhenHit = true; }
  void FleeIfHit() { fleeIfHit = true; }

  void RecreateStars();
  void Highlight(bool selected);
  void HideStuffForInventory();
  void CheckTownInteraction();

  Vec3 Pos0() const;
  void MoveToInitialPos();
  void RunToInitialPos();

  // Talking: npc_talk.cpp
  Ref<Dialog> dialog;
  const AudioClip* lastgrunt = nullptr;
  const AudioClip* lastmumble = nullptr;
  const AudioClip* lastgasp = nullptr;

  void Chat();
  // Starts the script or, while one runs already, moves that one on a step.
  Dialog& ProcDialog(const G::Script& script);
  void StopChatting();
  void Grunt();
  void Mumble();
  void Gasp();
  void Hush();

  // Fighting: npc_combat.cpp
  float nextReactToTarget = 0;
  float nextAttackBarrage = 0;
  float barrageTime = 0;  // what is left of the burst
  float nextSpot = 0;
  float nextAdjustSpot = 0;
  bool catchingUpToPlayer = false;
  float nextCatchUpPosition = 0;

  void NewMeleeSpot(float side);
  void NewRangeSpot();

 private:
  int SideOf(const Comp& other) const;
  void DestroyStars();

  // Each gives the way to face, or `facing` where it does not care.
  int Fight(int facing);
  int CatchUp();
  int Engage();
  void FireBursts();
  void StrikeInReach();
};
