// Components that show one sprite, or clip others to one.
#pragma once

#include "engine/core/color.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

enum class MaskInteraction { None, InsideMask };

class SpriteRenderer : public Drawable {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  const Material* material = nullptr;  // plain alpha blending when null
  MaskInteraction maskInteraction = MaskInteraction::None;

  // The width and height that it covers in the world, turned and scaled as it is.
  Vec2 WorldSize() const;

  // Fields: "sprite", "color", "material", "masked".
  void Load(Fields& fields) override;
  void Draw(DrawList& list) const override;
};

// Clips the masked sprite renderers among its siblings to the shape of its sprite.
class SpriteMask : public Component {
 public:
  const Sprite* sprite = nullptr;

  void Load(Fields& fields) override;  // "sprite"
};

// An interface picture stretched over a rectangle that is centred on its object.
class Image : public Drawable {
 public:
  const Sprite* sprite = nullptr;
  Color color;
  Vec2 size{1, 1};

  // The width of the edges and corners that keep their size, as on a panel.
  float border = 0;

  // Slides the picture round within the rectangle, in shares of its size.
  Vec2 textureOffset;

  void SetNativeSize();

  // Fields: "sprite", "color", "size" (the sprite's own by default), "border".
  void Load(Fields& fields) override;
  void Draw(DrawList& list) const override;
};
