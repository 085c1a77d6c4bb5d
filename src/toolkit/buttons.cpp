// The buttons find their parts among their children.
#include "toolkit/buttons.h"

#include "toolkit/jx_anim.h"

namespace {

// A collectable's icon on a round button, relative to its `scaleForButton`.
constexpr float kIconScale = 0.55f;

// The corners' z within the button. A lower z is drawn in front, so they lie over its face.
constexpr float kCornersDepth = -5;

}  // namespace

// Until this has run, `label` refers to nothing, so neither Label nor SetLabel may be called
// earlier.
void UIButton::OnCreate() {
  Comp::OnCreate();
  label = &Object().Child("lineTextSingle").Require<Text>();
}

void MaskedRoundButton::OnCreate() {
  corn = &CornerSelection::Around(Object(), kCornersDepth);
  // From the defaults of CornerSelection, this makes the breath 0.05 * 0.8 = 0.04 and the corner
  // scale 0.5 * 1.12 = 0.56.
  corn->amp *= 0.8f;
  corn->scale *= 1.12f;
  corn->Object().SetActive(false);

  digits = &Object().Child("digits").Require<Text>();
  digits->text.clear();
  G::FourShadows(digits->Object());
}

void MaskedRoundButton::SetGenType(const G::GenType* genType) {
  genType_ = genType;
  if (genType) CustomIcon(genType->sprite, genType->scaleForButton * kIconScale, 0, true);
}

void MaskedRoundButton::CustomIcon(std::string_view icon, float scale, float ang, bool masked) {
  if (icon.empty()) return;
  // The parts are looked up on each call, which is why this does not depend on OnCreate.
  basecircle = &Object().Child("sprite").Require<SpriteRenderer>();
  rend = &Object().Child("icon").Require<SpriteRenderer>();
  spriteMask = &Object().Child("mask").Require<SpriteMask>();

  rend->sprite = G::LoadResource<Sprite>(icon);
  rend->Object().angle = ang;
  rend->Object().scale = {scale, scale, 1};
  spriteMask->SetEnabled(masked);
  if (!masked) rend->maskInteraction = MaskInteraction::None;
}

void MaskedRoundButton::OnTap(Touch /*touch*/) {
  JxAnim::Apply(Object(), "JellyTap");
  ontap(*this);
}
