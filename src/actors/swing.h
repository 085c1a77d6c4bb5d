// Remembers whom one swing has struck, so that nobody takes it twice.
#pragma once

#include <algorithm>
#include <vector>

#include "toolkit/comp.h"

class Swing {
 public:
  void Clear() { struck_.clear(); }

  // True the first time that it is asked about a victim, and never for null.
  bool Strikes(Comp* victim) {
    if (!victim || std::ranges::count(struck_, victim, &Ref<Comp>::Get) > 0) return false;
    struck_.emplace_back(victim);
    return true;
  }

 private:
  std::vector<Ref<Comp>> struck_;
};
