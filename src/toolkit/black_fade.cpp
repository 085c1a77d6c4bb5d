// A black sheet whose opacity eases up and down.
#include "toolkit/black_fade.h"

#include "toolkit/layers.h"
#include "toolkit/numbers.h"
#include "toolkit/upcalls.h"

namespace {

constexpr Vec3 kDefaultPosition{0, 0, -100};
constexpr Vec3 kSheetPosition{0, 0, 10};
constexpr Vec3 kSheetScale{10, 10, 0};

}  // namespace

BlackFade& BlackFade::Create(float z) {
  auto& fade = SceneObject::Create("BlackFade").Add<BlackFade>();
  fade.Object().position = {G::MainCameraPosition().x, 0, z};
  return fade;
}

float BlackFade::MaxAlpha() {
  float darkest = 0;
  for (const BlackFade& fade : all) darkest = std::max(darkest, fade.fadeRend->color.a);
  return darkest;
}

void BlackFade::Close(float rate) {
  td = -rate;
  destroyWhenClear = true;
}

void BlackFade::OnCreate() {
  Comp::OnCreate();
  // The sheet stays on the default layer, so that it dims the world and none of the interface.
  SceneObject& sheet = CreateSpriteAsChildObject("white");
  sheet.name = "fadeRendSprite";
  sheet.position = kSheetPosition;
  sheet.scale = kSheetScale;
  fadeRend = &sheet.Require<SpriteRenderer>();
  fadeRend->color = Color::Black(0.5f);

  Object().position = kDefaultPosition;
  Object().layer = G::layer_noeffects;
  all.Add(this);
}

// A dimmer made late in a frame is drawn before its first step, and would flash half dark.
void BlackFade::OnFirstFrame() { fadeRend->color = Color::Black(darkAlpha * t); }

void BlackFade::OnFrame() {
  t = G::Saturate(t + td * Time::Delta());
  fadeRend->color = Color::Black(darkAlpha * t);
  if (destroyWhenClear && fadeRend->color.a <= 0) G::SafeDestroyObject(this);
}

void BlackFade::OnDestroyNow() {
  Comp::OnDestroyNow();
  all.Remove(this);
}
