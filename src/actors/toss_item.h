// A gift on its arc from a character's hand to the player.
#pragma once

#include "toolkit/comp.h"

class Human;
class SpriteRenderer;

class TossItem : public Comp {
 public:
  // Only grows. A script waits for a gift by watching it.
  static inline int ndestroyed = 0;

  Ref<SpriteRenderer> rend;
  float t = 0;
  float td = 0;
  Vec3 p0{};
  Vec3 dest{};
  Ref<Human> target;
  float amp = 0;

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyNow() override;

  // Sets off from where `other` is, looking just like it.
  void FromSprite(const SpriteRenderer& other, Vec3 destination, Human* receiver);
};
