// The charge bar, the single heart, and the slides.
#include "missions/human_hud_parts.h"

#include <algorithm>

#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "toolkit/jx_interp.h"
#include "toolkit/numbers.h"

namespace {

// Slides a display out of view and back, fading what it draws, and builds two small widgets out of
// sprites. SlideOut and SlideIn each set a JxInterp and a DisplayFade on the same object. The fade
// advances in OnLateFrame and records each piece's own alpha in pieces_, from which Restore puts
// it back in one step.
constexpr float kSlideTime = 0.5f;
constexpr float kFadeTime = 0.2f;

Color* ColorOf(Component& part) {
  if (auto* picture = dynamic_cast<SpriteRenderer*>(&part)) return &picture->color;
  if (auto* image = dynamic_cast<Image*>(&part)) return &image->color;
  if (auto* text = dynamic_cast<Text*>(&part)) return &text->color;
  return nullptr;
}

SpriteRenderer& AddPicture(Comp& widget, std::string_view path, float z = 0) {
  SceneObject& picture = widget.CreateSpriteAsChildObject(path);
  picture.layer = widget.Object().layer;
  picture.position.z = z;
  return picture.Require<SpriteRenderer>();
}

}  // namespace

void SlideOut(SceneObject& display, Vec3 dest) {
  G::SingleComponent<JxInterp>(display).Set(dest, kSlideTime, Easing::CubicIn);
  G::SingleComponent<DisplayFade>(display).FadeOut();
}

void SlideIn(SceneObject& display, Vec3 dest) {
  G::SingleComponent<JxInterp>(display).Set(dest, kSlideTime, Easing::CubicOut);
  G::SingleComponent<DisplayFade>(display).Restore();
}

void DisplayFade::FadeOut() { fading_ = true; }

void DisplayFade::Restore() {
  fading_ = false;
  level_ = 1;
  for (auto& [key, piece] : pieces_) {
    // ColorOf needs no test here, because Dim records only components that have a colour. A part
    // that is gone is skipped.
    if (Component* part = piece.part) ColorOf(*part)->a = piece.alpha;
  }
  pieces_.clear();
}

void DisplayFade::OnLateFrame() {
  Comp::OnLateFrame();
  if (!fading_) return;
  // A frame of 0.05 s takes off 0.05 / 0.2 = 0.25, so four such frames reach 0.
  level_ = std::max(0.0f, level_ - Time::Delta() / kFadeTime);
  Dim(Object());
  // Tested after Dim, so the last pass draws the pieces at level 0 before the fade stops.
  fading_ = level_ > 0;
}

// A piece made since the fade began is taken at the alpha it has.
void DisplayFade::Dim(const SceneObject& object) {
  for (const auto& component : object.Components()) {
    Color* color = ColorOf(*component);
    if (!color) continue;
    auto [at, fresh] = pieces_.try_emplace(component.get(), Piece{component.get(), color->a});
    // Pieces are keyed by address, and a new component can land where a dead one was. It must not
    // inherit the old alpha.
    if (!fresh && !at->second.part) at->second = {component.get(), color->a};
    // Worked from the recorded alpha and not the current one, or the dimming would compound: 0.8
    // at level 0.5 gives 0.4.
    color->a = at->second.alpha * level_;
  }
  for (const SceneObject* child : object.Children()) Dim(*child);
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
