// Hats and their bonuses.
#pragma once

#include <array>
#include <string>

#include "toolkit/gen_type.h"

namespace G {

struct HatType : GenType {
  int index = 0;      // position in `hats`, and of the saved record
  float scale = 1;    // of the picture on the head
  std::string desc;   // with the markers [lambda%], [lambda] and [iota]
  float lambda0 = 0;  // the bonus at level 1 and at the top level, as a fraction or as a count
  float lambda1 = 0;
  int iota0 = 0;
  int iota1 = 0;

  // The saved level; 0 while the hat is not owned.
  int Level() const;
  void SetLevel(int level) const;

  // 0 at level 1 and 1 at the top level. A hat acts at no higher a level than the Tailor perk allows.
  float T() const;
  float Lambda() const;
  int Iota() const;
  std::string Desc() const;

  HatType ShallowCopy() const { return *this; }
};

extern const HatType hat_1;
extern const HatType hat_2;
extern const HatType hat_3;
extern const HatType hat_4;
extern const HatType hat_5;
extern const HatType hat_6;
extern const HatType hat_7;
extern const HatType hat_8;
extern const HatType hat_9;
extern const HatType hat_10;
extern const HatType hat_11;
extern const HatType hat_12;
extern const HatType hat_13;
extern const HatType hat_14;

// In save order.
inline constexpr auto hats = std::to_array<const HatType*>({
    &hat_1,
    &hat_2,
    &hat_3,
    &hat_4,
    &hat_5,
    &hat_6,
    &hat_7,
    &hat_8,
    &hat_9,
    &hat_10,
    &hat_11,
    &hat_12,
    &hat_13,
    &hat_14,
});

}  // namespace G
