// Every body: the one that humans share, and seven kinds of zombie.
#include "definitions/creatures.h"

namespace G {
namespace {

// Builds the constant rows for human and zombie bodies. A Build holds the figures in which the
// zombies differ, and Zombie joins it with four part names and the values that they all share. The
// human row skips that path and relies on the defaults of CreatureType.
constexpr const char* kDeaths = "die[1:2]";

// The rows below fill this by position, so a change in the order of the fields must be made in
// each of them too.
struct Build {
  const char* name;
  const char* prefab;
  int hp0;
  float scale0, speed, walkSpeedMod, attackSpeedMod;
};

// clang-format off
//                         name        template    life scale  speed walk  attack
constexpr Build kBlueFat  {"BlueFat",  "bluefat",  100, 0.7f,  1.3f, 4.9f, 2.2f};
constexpr Build kDiner    {"Diner",    "diner",    100, 0.8f,  1.3f, 4.9f, 2.2f};
constexpr Build kGranny   {"Granny",   "granny",   80,  0.6f,  1.1f, 4,    1};
constexpr Build kMustache {"Mustache", "mustache", 80,  0.7f,  1.1f, 4,    1};
constexpr Build kPolice   {"Police",   "police",   100, 0.7f,  1.1f, 4,    1};
constexpr Build kRocker   {"Rocker",   "rocker",   100, 0.75f, 1.1f, 4,    1};
constexpr Build kWitch    {"Witch",    "witch",    100, 0.7f,  1.1f, 4,    1};
// clang-format on

CreatureType Zombie(const Build& build, const char* head, const char* torso, const char* leg, const char* arm) {
  // The prefab is put together from a folder and the short name: "bluefat" becomes
  // "prefabs/creatures/bluefat". Fields not named here keep their defaults, so no zombie flies.
  // The four part names are all plain text, and a swapped pair would compile.
  return {.name = build.name,
          .prefab = std::string("prefabs/creatures/") + build.prefab,
          .hp0 = build.hp0,
          .damage0 = 8,
          .scale0 = build.scale0,
          .ai = AIFlag::Seeks | AIFlag::FacesPlayer,
          .speed = build.speed,
          .walkSpeedMod = build.walkSpeedMod,
          .attackSpeedMod = build.attackSpeedMod,
          .attackDelay0 = 1,
          .attackDelay1 = 2,
          .dieAnims = kDeaths,
          .gib_head = head,
          .gib_torso = torso,
          .gib_leg = leg,
          .gib_arm = arm};
}

}  // namespace

// With only a name and death animations set, this row has no prefab, no life and no speed of its
// own.
const CreatureType cr_human{.name = "Human", .dieAnims = kDeaths};

// What is left of each part once it is blown off.
// clang-format off
//                                                  head              torso              leg              arm
const CreatureType cr_bluefat   = Zombie(kBlueFat,  "bluefat_head2",  "bluefat_torso2",  "bluefat_leg3",  "bluefat_arm3");
// The empty leg name means that this zombie's legs stay on.
const CreatureType cr_dinergirl = Zombie(kDiner,    "diner_head1",    "diner_torso3",    "",              "diner_arm2");
const CreatureType cr_granny    = Zombie(kGranny,   "granny_head1",   "granny_torso2",   "granny_leg2",   "granny_arm2");
const CreatureType cr_mustache  = Zombie(kMustache, "mustache_head2", "mustache_torso2", "mustache_leg2", "mustache_arm2");
const CreatureType cr_police    = Zombie(kPolice,   "police_head2",   "police_torso2",   "police_leg2",   "police_arm3");
const CreatureType cr_rocker    = Zombie(kRocker,   "rocker_head2",   "rocker_torso2",   "rocker_leg2",   "rocker_arm2");
// The word "none" is not an attachment: the head comes off and nothing shows in its place.
const CreatureType cr_witch     = Zombie(kWitch,    "none",           "witch_torso1b",   "witch_torsob",  "witch_arm1b");
// clang-format on

}  // namespace G
