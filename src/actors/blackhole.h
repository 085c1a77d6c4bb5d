// The Vortex's whirl, which draws enemies in for a while and then shrinks away.
#pragma once

#include "toolkit/comp.h"

class Blackhole : public Comp {
 public:
  float distRad = 3;
  float force = 1.5f;  // units a second
  float maxage = -1;
  float age = 0;
  float scale0 = 1;
  float t = 0;  // how far it has shrunk

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
};
