// Takes an object's z from its y, so that what stands lower on the screen is drawn in front.
#pragma once

#include "toolkit/comp.h"

class Depth : public Comp {
 public:
  float baseDepthZ = -3;  // at y = 6
  float bias = 0;
  float add = 20;      // the change of z over 12 units of y
  float nextBias = 0;  // the time after which z is worked out again

  // Does its work at most ten times a second.
  void Compute();

  void Load(Fields& fields) override;  // "baseDepthZ", "bias", "add"
  void OnFrame() override { Compute(); }
};
