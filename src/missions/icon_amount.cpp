// Lays an icon and its number out side by side.
#include "missions/icon_amount.h"

#include <string>

#include "definitions/constants.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "missions/menu_parts.h"
#include "toolkit/layers.h"

namespace {

// Builds an icon and a number beside it as one root object. Create adds the component, whose
// OnCreate makes the text line, then adds the icon, sizes both and sets the layer. Stars and Coins
// call it with sizes of their own.
constexpr float kUsualGap = 0.4f;

}  // namespace

IconAmount& IconAmount::Create(std::string_view icon, float x, float y, float textgap, float iconscale,
                               float textscale) {
  SceneObject& object = SceneObject::Create();
  object.position = {x, y, 0};
  IconAmount& widget = object.Add<IconAmount>();
  widget.icon = &widget.CreateSpriteAsChildObject(icon).Require<SpriteRenderer>();
  widget.icon->Object().scale = {iconscale, iconscale, 1};
  // The line is set already, because OnCreate has run by the time Add returns.
  widget.line->Object().position = {textgap, 0, 0};
  widget.line->Object().scale = {textscale, textscale, 1};
  G::SetLayer_r(object, G::layer_noeffects);
  return widget;
}

IconAmount& IconAmount::Stars(float x, float y) {
  IconAmount& stars = Create(kStarSprite, x, y, kUsualGap, 0.4f, 1);
  stars.icon->color = G::cyantint;
  return stars;
}

IconAmount& IconAmount::Coins(float x, float y) { return Create(kCoinSprite, x, y, kUsualGap, 0.5f, 1); }

void IconAmount::OnCreate() {
  Comp::OnCreate();
  Object().name = "IconAmount";
  line = &Instantiate("prefabs/lineTextSingle", &Object()).Require<Text>();
  line->align = TextAnchor::UpperLeft;
}

// Keeps the stored amount and the text in step. Until the first call amount_ is 0, but no digit
// has been written for it.
void IconAmount::SetAmount(int amount) {
  amount_ = amount;
  line->text = std::to_string(amount);
}

Color IconAmount::Color() const { return line->color; }

void IconAmount::SetColor(::Color color) { line->color = color; }
