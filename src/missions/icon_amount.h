// An icon with a number beside it.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "toolkit/comp.h"

class SpriteRenderer;
class Text;

class IconAmount : public Comp {
 public:
  static IconAmount& Create(std::string_view icon, float x, float y, float textgap, float iconscale, float textscale);

  // The two currencies, at their usual size.
  static IconAmount& Stars(float x, float y);
  static IconAmount& Coins(float x, float y);

  Ref<Text> line;
  Ref<SpriteRenderer> icon;

  int Amount() const { return amount_; }
  void SetAmount(int amount);

  // Of the number.
  ::Color Color() const;
  void SetColor(::Color color);

  void OnCreate() override;

 private:
  int amount_ = 0;
};
