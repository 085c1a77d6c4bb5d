// Components that destroy their object once it is no longer needed.
#pragma once

#include <vector>

#include "toolkit/comp.h"

// Once no particle system of the object or of its children is alive.
class JxAutoDestroyPeff : public Comp {
 public:
  Ref<ParticleSystem> peff;
  std::vector<Ref<ParticleSystem>> peffs;
  float nextCheck = 0;

  // Ends the emission, and lets the live particles play out.
  void StopAll();

  void OnCreate() override;
  void OnFrame() override;
};

// After a time.
class JxDestroy : public Comp {
 public:
  float duration = 0;  // never, at 0 or less
  float age = 0;

  void OnFrame() override;
};

// Once it has left the main camera's view by a margin.
class JxDestroyOffScreen : public Comp {
 public:
  float nextCheck = 0;
  float screenBoundsPadScale = 0.4f;  // as a share of half the view
  bool checkx = true;
  bool checky = true;

  void OnFrame() override;
};
