// Carries a thing on the ground backwards while a vehicle cruises.
#pragma once

#include "toolkit/comp.h"

class FakeMovement : public Comp {
 public:
  void OnFrame() override;
};
