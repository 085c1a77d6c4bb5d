// The characters of the towns and the scripts.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"

namespace G {

struct HatType;
struct SkinType;

struct NPCType {
  int index = 0;     // position of the saved record
  std::string name;  // shown, and how scripts find the character
  std::string nickname;
  const SkinType* skin = nullptr;
  const HatType* hat = nullptr;
  Vec3 pos0{};       // place in town, from the town's centre
  int missions = 0;  // and so stars to give
};

extern const NPCType npc_malah;
extern const NPCType npc_zoe;
extern const NPCType npc_anya;
extern const NPCType npc_survivor;
extern const NPCType npc_bruce;
extern const NPCType npc_trucker2;
extern const NPCType npc_survivor2;
extern const NPCType npc_lewis;
extern const NPCType npc_mayor;
extern const NPCType npc_labguy1;
extern const NPCType npc_labguy2;
extern const NPCType npc_labguy3;
extern const NPCType npc_labguy4;
extern const NPCType npc_researcher;
extern const NPCType npc_disco;
extern const NPCType npc_ninja;
extern const NPCType npc_jack;
extern const NPCType npc_trucker;
extern const NPCType npc_fatguy;

// In save order. Lewis and the Mayor are saved at their second places. The first Fred is saved far beyond the end, and
// Jerold, who gives no mission, nowhere.
inline constexpr auto npcs = std::to_array<const NPCType*>({
    &npc_malah,    &npc_zoe,        &npc_anya,  &npc_survivor, &npc_lewis,   &npc_mayor,   &npc_bruce,
    &npc_trucker2, &npc_survivor2,  &npc_lewis, &npc_mayor,    &npc_labguy1, &npc_labguy2, &npc_labguy3,
    &npc_labguy4,  &npc_researcher, &npc_disco, &npc_ninja,    &npc_jack,
});

}  // namespace G
