// One hit, as it travels from a weapon to its victim.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"

namespace G {
struct GunType;
}  // namespace G

struct Damage {
  const G::GunType* gunType = nullptr;
  float amount = 0;  // before a critical hit multiplies it
  float pushback = 0;
  float sign = 0;          // the way it travels along x; 0 for a swing
  std::optional<float> y;  // the height that picks the hit zone; an enemy's swing or a crush has none
  Vec2 pos{};              // where its effects appear
  float chanceDouble = 0;
  float chanceTriple = 0;
  float chanceDropCoin = 0;
  float ministun = 0;  // seconds, at most
  float poison_dps = 0;
  float poison_duration = 0;
  std::string collideSound;
  std::string peff;

  Damage ShallowCopy() const { return *this; }
};
