// Components that do next to nothing, to hang on an object while trying something out.
#pragma once

#include "toolkit/comp.h"

class Tutorial : public Comp {
 public:
  static inline Ref<Tutorial> instance;

  void Do1() {}
};

// Shows whether taps reach its object.
class Temp : public Comp {
 public:
  void OnTap(Touch /*touch*/) override { printc("tapthis", true); }
};

class Crosshair : public Behaviour {};
