// Every hat.
#include "definitions/hats.h"

namespace G {
namespace {

// What a hat gives, kept apart from the hat so that several hats can share one bonus. The lambda
// pair holds fractions and the iota pair whole counts; a bonus uses one pair and leaves the other
// at 0.
struct Bonus {
  const char* desc = "";
  float lambda0 = 0;
  float lambda1 = 0;
  int iota0 = 0;
  int iota1 = 0;
};

// The first number applies at level 1 and the second at the top level, so 0.15 and 0.5 mean 15%
// growing to 50%.
constexpr Bonus kCoins{"+[lambda%] coins dropped by zombies", 0.15f, 0.5f};
constexpr Bonus kAccuracy{"+[lambda%] improved shooting accuracy", 0.25f, 0.75f};
constexpr Bonus kSpeed{"+[lambda%] movement speed", 0.15f, 0.5f};
constexpr Bonus kDoubleDamage{"+[lambda%] chance to do double damage", 0.1f, 0.2f};
constexpr Bonus kTripleDamage{"+[lambda%] chance to do triple damage with guns", 0.04f, 0.09f};
constexpr Bonus kMeleeCoins{"+[lambda%] chance for coins when using a melee weapon", 0.12f, 0.35f};
constexpr Bonus kBlastDamage{"+[lambda%] damage for grenades and landmines", 0.2f, 0.4f};
// Named fields skip the lambda pair, which positional values would have filled first. The marker
// has to be [iota] to match.
constexpr Bonus kLife{.desc = "+[iota] Maximum Life", .iota0 = 1, .iota1 = 5};
// Both pairs stay 0. The hats that use it are all kept out of chests.
constexpr Bonus kNothing{"+[lambda%] "};

// The index is passed by hand, unlike that of a weapon, so it must equal the hat's position in
// `hats`, or the hat would use another one's saved record.
HatType Hat(int index, const char* name, float scaleForButton, float scale, bool discoverable, const Bonus& bonus) {
  HatType hat;
  hat.index = index;
  hat.name = name;
  // Files count from 1 and indexes from 0, so index 0 gives "hats/hat1".
  hat.sprite = "hats/hat" + std::to_string(index + 1);
  hat.scaleForButton = scaleForButton;
  hat.scale = scale;
  hat.discoverable = discoverable;
  hat.desc = bonus.desc;
  hat.lambda0 = bonus.lambda0;
  hat.lambda1 = bonus.lambda1;
  hat.iota0 = bonus.iota0;
  hat.iota1 = bonus.iota1;
  return hat;
}

}  // namespace

// clang-format off
//                             name                icon   on head in chests bonus
const HatType hat_1  = Hat(0,  "Link Hat",         1,     0.7f,   true,     kCoins);
const HatType hat_2  = Hat(1,  "Fedora",           1,     0.8f,   true,     kAccuracy);
const HatType hat_3  = Hat(2,  "Fez",              0.65f, 0.8f,   false,    kNothing);
const HatType hat_4  = Hat(3,  "Cowboy Hat",       1,     0.8f,   true,     kSpeed);
const HatType hat_5  = Hat(4,  "Top Hat",          1,     0.75f,  true,     kDoubleDamage);
const HatType hat_6  = Hat(5,  "Anya's Bow",       1,     0.75f,  false,    kTripleDamage);
const HatType hat_7  = Hat(6,  "Pirate Hat",       1,     0.85f,  true,     kMeleeCoins);
const HatType hat_8  = Hat(7,  "Wizard Hat",       1,     1,      true,     kBlastDamage);
const HatType hat_9  = Hat(8,  "Graduation Cap",   1,     0.85f,  false,    kNothing);
const HatType hat_10 = Hat(9,  "Witch Hat",        1,     1,      false,    kNothing);
const HatType hat_11 = Hat(10, "Sun Hat",          1.1f,  0.85f,  false,    kNothing);
const HatType hat_12 = Hat(11, "Mario's Cap",      1,     0.75f,  false,    kLife);
const HatType hat_13 = Hat(12, "Lung Kao",         1.1f,  0.75f,  false,    kNothing);
const HatType hat_14 = Hat(13, "Holiday Stocking", 1,     0.75f,  false,    kNothing);
// clang-format on

}  // namespace G
