// A medkit that has landed, and heals whoever needs it.
#pragma once

#include <string_view>

#include "toolkit/comp.h"

class Pickup : public Comp {
 public:
  struct Type {
    std::string_view name;
    std::string_view sprite;
    float r2;  // the reach, squared
    std::string_view peff;
  };

  static constexpr Type type_medkit{"Medkit", "guns/medkit", 1.5625f, "peffs/HealBlue"};

  const Type* type = nullptr;
  float nextCheck = 0;

  void OnFrame() override;
};
