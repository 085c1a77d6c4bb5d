// The charge bar, the single heart, and the slides.
#include "missions/human_hud_parts.h"

#include "engine/render/sprite_renderer.h"
#include "toolkit/jx_interp.h"
#include "toolkit/numbers.h"

namespace {

constexpr float kSlideTime = 0.5f;

SpriteRenderer& AddPicture(Comp& widget, std::string_view path, float z = 0) {
  SceneObject& picture = widget.CreateSpriteAsChildObject(path);
  picture.layer = widget.Object().layer;
  picture.position.z = z;
  return picture.Require<SpriteRenderer>();
}

}  // namespace

void SlideOut(SceneObject& display, Vec3 dest) {
  G::SingleComponent<JxInterp>(display).Set(dest, kSlideTime, Easing::CubicIn);
}

void SlideIn(SceneObject& display, Vec3 dest) {
  G::SingleComponent<JxInterp>(display).Set(dest, kSlideTime, Easing::CubicOut);
}

void HumanHudProgBar::OnCreate() {
  Comp::OnCreate();
  Object().name = "HumanHudProgBar";
  back = &AddPicture(*this, "ui/humanhud/progbar1");
  unfilled = &AddPicture(*this, "ui/humanhud/progbar2", -0.1f);
  filled = &AddPicture(*this, "ui/humanhud/progbar3", -0.2f);

  // Its pivot is its left edge, from which it grows.
  if (filled->sprite) filled->Object().position.x = -filled->sprite->Size().x / 2;
}

void HumanHudProgBar::SetT(float t) {
  t_ = G::Saturate(t);
  filled->Object().scale = {t_, 1, 1};
}

void HumanHudHeart::OnCreate() {
  Comp::OnCreate();
  full = &AddPicture(*this, "ui/humanhud/heart1");
  empty = &AddPicture(*this, "ui/humanhud/heart1b");
}

void HumanHudHeart::Full() {
  full->Object().SetActive(true);
  empty->Object().SetActive(false);
}

void HumanHudHeart::Empty() {
  full->Object().SetActive(false);
  empty->Object().SetActive(true);
}
