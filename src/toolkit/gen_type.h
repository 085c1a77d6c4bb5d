// What every collectable has in common, which is all that a button needs to show one.
#pragma once

#include <string>

#include "engine/core/color.h"

namespace G {

struct GenType {
  virtual ~GenType() = default;

  bool discoverable = true;  // may be offered as loot
  std::string name;
  std::string sprite;  // the icon's resource path
  float scaleForButton = 1;
  Color tint;
  int amount = 0;        // of coins or stars, while they are announced or given
  int lootPriority = 0;  // lower is offered sooner
};

}  // namespace G
