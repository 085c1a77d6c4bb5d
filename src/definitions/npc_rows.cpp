// Every character.
#include "definitions/npcs.h"
#include "definitions/skins.h"

namespace G {
namespace {

// Builds the table of characters: each row passes its few varying values through Character, which
// fills an NPCType and leaves nickname and hat at their defaults. The flat place becomes a Vec3
// with a height of 0. A row keeps only the address of its costume, so it does not depend on that
// costume having been constructed yet. The index selects the saved record, so changing it ties a
// character to another one's progress.
NPCType Character(int index, const char* name, const SkinType& skin, Vec2 place, int missions) {
  return {.index = index, .name = name, .skin = &skin, .pos0 = {place, 0}, .missions = missions};
}

}  // namespace

// clang-format off
//                                            name          costume        place            missions
const NPCType npc_malah      = Character(0,   "Malah",      skin_granny,   {5.53f, -2},     1);
const NPCType npc_zoe        = Character(1,   "Zoe",        skin_punk,     {-5.5f, -3.5f},  1);
const NPCType npc_anya       = Character(2,   "Anya",       skin_princess, {10, -3.9f},     0);
// With 3 missions and 1 of them in the saved record, StarsLeft gives 2.
const NPCType npc_survivor   = Character(3,   "Survivor",   skin_yellow,   {4.56f, 0.5f},   3);
// Skips 4 and 5, since those places in npcs hold Lewis and the Mayor, whose rows carry 9 and 10.
const NPCType npc_bruce      = Character(6,   "Bruce",      skin_bruce,    {5, -1},         0);
const NPCType npc_trucker2   = Character(7,   "Fred",       skin_hipster,  {0.35f, -4.29f}, 0);
// Shares its name with index 3, as the two Freds do, so only the index tells them apart.
const NPCType npc_survivor2  = Character(8,   "Survivor",   skin_yellow,   {3.9f, -1.5f},   0);
const NPCType npc_lewis      = Character(9,   "Lewis",      skin_grove,    {12, -1.5f},     3);
const NPCType npc_mayor      = Character(10,  "Mayor",      skin_butler,   {4, 0},          0);
const NPCType npc_labguy1    = Character(11,  "Weapons",    skin_yellow,   {-10.57f, 0.3f}, 0);
const NPCType npc_labguy2    = Character(12,  "Perks",      skin_yellow,   {6.82f, 0.08f},  0);
const NPCType npc_labguy3    = Character(13,  "Missions",   skin_yellow,   {-2.24f, 0.72f}, 0);
const NPCType npc_labguy4    = Character(14,  "Costumes",   skin_yellow,   {12.63f, 0.14f}, 0);
const NPCType npc_researcher = Character(15,  "Researcher", skin_geek,     {1, 0.5f},       0);
const NPCType npc_disco      = Character(16,  "Sonya",      skin_disco,    {1, 0.5f},       0);
const NPCType npc_ninja      = Character(17,  "Joseph",     skin_fatguy,   {1, 0.5f},       0);
const NPCType npc_jack       = Character(18,  "Jack",       skin_clown,    {1, 0.5f},       0);
const NPCType npc_trucker    = Character(255, "Fred",       skin_hipster,  {-8, 0},         1);
const NPCType npc_fatguy     = Character(0,   "Jerold",     skin_fatguy,   {1, 0.5f},       0);
// clang-format on

}  // namespace G
