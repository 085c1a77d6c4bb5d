// A map screen that is laid over the world, for a scene or a template to carry.
#pragma once

#include "toolkit/comp.h"

class BlackFade;

class BattleMap : public Comp {
 public:
  Ref<BlackFade> fade;

  void OnFirstFrame() override;
};

class BattleMapNode : public Comp {
 public:
  void OnTap(Touch touch) override;
};
