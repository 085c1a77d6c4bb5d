// One reward on a round button, with its name underneath.
#pragma once

#include "toolkit/comp.h"
#include "toolkit/layers.h"

class JxInterp;
class MultiLineText;
class SpriteRenderer;

namespace G {
struct GenType;
}  // namespace G

// Its creator fills in the fields before the first frame, which builds it.
class RewardButton : public Comp {
 public:
  const G::GenType* lootType = nullptr;
  int amount = -1;  // none
  int layer = G::layer_noeffects;
  float scale = 1.5f;
  float labelLineSize = 1;  // a multiple of the usual
  bool dropLabelAnim = true;
  bool canTap = true;
  bool todest = false;
  float todestdelay = 0;
  Vec3 dest;

  Ref<SpriteRenderer> button;
  Ref<SpriteRenderer> icon;
  Ref<MultiLineText> label1;

  // Makes it fly there on its first frame.
  void ToDest(Vec3 pos, float delay);

  void Prepare();
  void DropLabel();
  void Arrived(JxInterp& terp);

  void OnFirstFrame() override;
  void OnTap(Touch touch) override;
  void OnDestroyNow() override;
  const MethodTable& Methods() const override;

 private:
  void CreateIcon();
  void Fly();
  void Trigger();
};
