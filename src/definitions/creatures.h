// The bodies of enemies and humans.
#pragma once

#include <string>

#include "definitions/flags.h"
#include "engine/core/color.h"

namespace G {

enum class AIFlag { None = 0, Seeks = 1, FacesPlayer = 2 };

template <>
inline constexpr bool kIsFlagSet<AIFlag> = true;

struct CreatureType {
  int index = 0;
  std::string name;
  std::string sprite;
  std::string prefab;
  Color col = Color::Clear();
  bool flying = false;
  int hp0 = 0;  // before the mission's and the town's factors
  float damage0 = 0;
  float scale0 = 1;
  AIFlag ai = AIFlag::None;
  float speed = 0;
  float walkSpeedMod = 0;
  float attackSpeedMod = 0;
  float attackDelay0 = 0;
  float attackDelay1 = 0;
  std::string dieAnims;
  float runToYXRatio = 1;
  // The attachment that shows once the part is blown off. Empty keeps the part on; a head of "none" leaves nothing.
  std::string gib_head;
  std::string gib_torso;
  std::string gib_leg;
  std::string gib_arm;
};

extern const CreatureType cr_human;
extern const CreatureType cr_bluefat;
extern const CreatureType cr_dinergirl;
extern const CreatureType cr_granny;
extern const CreatureType cr_mustache;
extern const CreatureType cr_police;
extern const CreatureType cr_rocker;
extern const CreatureType cr_witch;

}  // namespace G
