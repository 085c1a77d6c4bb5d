// The barricade of a defence mission, and the pieces that enemies break one by one.
#pragma once

#include "engine/scene/registry.h"
#include "toolkit/comp.h"

// Marks the root of a wall's template.
class Wall : public Comp {};

class WallPiece : public Comp {
 public:
  static inline Registry<WallPiece> all;

  float life = 0;
  float LifeMod = 1;
  bool dead = false;

  void Load(Fields& fields) override;  // "LifeMod"
  void OnCreate() override;
  void OnDestroyNow() override;

  using Comp::ApplyDamage;
  void ApplyDamage(const Damage& damage);
  void Die();
};
