// Three closed chests, of which the player opens one.
#pragma once

#include <vector>

#include "toolkit/comp.h"

class BlackFade;
class CircleCollider;
class Player;
class SpriteRenderer;

class RewardBox : public Comp {
 public:
  int box = 1;  // the number of its picture
  Ref<SpriteRenderer> rend;
  Ref<CircleCollider> coll;  // absent until it may be tapped

  void OnFirstFrame() override;
  void OnTap(Touch touch) override;
  const MethodTable& Methods() const override;

 private:
  void Ready();
};

// Adding one to a new object opens the screen.
class RewardBoxes : public Comp {
 public:
  static constexpr int nboxes = 3;
  static inline Ref<RewardBoxes> instance;

  std::vector<Ref<RewardBox>> rews;
  Ref<RewardBox> selectedrew;
  bool selected = false;
  Ref<BlackFade> fadeRend;
  Ref<SceneObject> chargeblue;
  Ref<Player> player;
  float radt = 0;  // how far the ring has opened, and spun
  float angt = 0;
  float rang = 0;  // its angle at the start
  float age = 0;

  void Select(RewardBox& chest);

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

 private:
  void CreateChests();
  void TurnRing();
  void ExplodeSelect();
  void ExplodeSelect2();
  void ShowLoot();
};
