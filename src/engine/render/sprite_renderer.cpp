// Sprites drawn whole, through a mask, or stretched in patches.
#include "engine/render/sprite_renderer.h"

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace {

// Turns sprite components into stamps on a draw list. Load resolves paths to shared sprites, and
// Draw takes the object's world frame afresh each time, so a move needs no notice. SpriteRenderer
// adds one stamp, clipped by a sibling's mask if asked, while Image cuts its sprite into strips
// along both axes and adds a stamp for each pair. An empty path leaves the sprite as it was.
void ReadSprite(Fields& fields, const Sprite*& sprite) {
  std::string path;
  fields.Read("sprite", path);
  if (!path.empty()) sprite = Sprite::Expect(path);
}

// The first running sibling mask that has a sprite wins, so further ones have no effect.
const SpriteMask* MaskBeside(const SceneObject& object) {
  if (!object.Parent()) return nullptr;
  for (const SceneObject* sibling : object.Parent()->Children()) {
    const auto* mask = sibling->Get<SpriteMask>();
    if (mask && mask->IsRunning() && mask->sprite) return mask;
  }
  return nullptr;
}

// A stretch of a sprite along one axis, and where it goes.
struct Strip {
  float from;
  float to;
  float start;
  float end;

  float Scale() const { return (end - start) / (to - from); }
  // A point p of the sprite lands at p * Scale() + Shift(). A strip from 1 to 3 that goes to 10 to
  // 14 has scale 2 and shift 8.
  float Shift() const { return start - from * Scale(); }
};

std::vector<Strip> StripsOf(float least, float most, float length, float border, float offset) {
  const float half = length / 2;
  std::vector<Strip> strips;
  if (border > 0) {
    // Some of the sprite must be left to fill the middle with.
    constexpr float kWidestBorder = 0.49f;
    const float kept = std::min(border, (most - least) * kWidestBorder);
    // Opposite edges may not overlap, so each shows at most half the length. The sign of the
    // length carries over, which mirrors the picture. With border 1, a sprite from -2 to 2 at
    // length 6 shows its edges at -3 to -2 and 2 to 3.
    const float shown = std::copysign(std::min(kept, std::abs(half)), half);
    strips = {{least, least + kept, -half, shown - half},
              {least + kept, most - kept, shown - half, half - shown},
              {most - kept, most, half - shown, half}};
  } else {
    // The floor brings negative offsets into range too: -0.25 becomes 0.75. What lies before the
    // cut moves to the far end.
    const float share = offset - std::floor(offset);
    const float cut = std::lerp(least, most, share);
    strips = {{cut, most, -half, half - length * share}, {least, cut, half - length * share, half}};
  }
  // An empty strip, such as the second at offset 0, would make Scale divide by zero.
  std::erase_if(strips, [](const Strip& strip) { return strip.to - strip.from < kTiny; });
  return strips;
}

}  // namespace

Vec2 SpriteRenderer::WorldSize() const {
  if (!sprite) return Vec2(0);
  const Affine frame = Object().WorldFrame();
  // Gives the upright box round the turned sprite: 2 by 1 turned by 90 degrees covers 1 by 2.
  return glm::abs(frame.xAxis) * sprite->Size().x + glm::abs(frame.yAxis) * sprite->Size().y;
}

void SpriteRenderer::Load(Fields& fields) {
  ReadSprite(fields, sprite);
  fields.Read("color", color);

  std::string path;
  fields.Read("material", path);
  material = Material::Find(path);
  if (!material && !path.empty()) Log::Error("no material \"" + path + '"');

  bool masked = false;
  fields.Read("masked", masked);
  maskInteraction = masked ? MaskInteraction::InsideMask : MaskInteraction::None;
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (!sprite) return;
  Stamp stamp{*sprite->picture, Object().WorldFrame(), color};
  if (material) stamp.blend = material->blend;
  list.SetDepth(stamp.frame.origin.z);
  if (maskInteraction == MaskInteraction::None) {
    // A masked sprite with no mask beside it is not drawn at all.
    list.Add(stamp);
  } else if (const SpriteMask* mask = MaskBeside(Object())) {
    list.AddMasked(stamp, {*mask->sprite->picture, mask->Object().WorldFrame()});
  }
}

void SpriteMask::Load(Fields& fields) { ReadSprite(fields, sprite); }

void Image::SetNativeSize() {
  if (sprite) size = sprite->Size();
}

void Image::Load(Fields& fields) {
  ReadSprite(fields, sprite);
  // Must come before "size" is read, so that the field can override the sprite's own size.
  SetNativeSize();
  fields.Read("color", color);
  fields.Read("size", size);
  fields.Read("border", border);
}

void Image::Draw(DrawList& list) const {
  if (!sprite) return;
  const Affine frame = Object().WorldFrame();
  const auto& [least, most] = sprite->bounds;
  list.SetDepth(frame.origin.z);
  for (const Strip& y : StripsOf(least.y, most.y, size.y, border, textureOffset.y)) {
    for (const Strip& x : StripsOf(least.x, most.x, size.x, border, textureOffset.x)) {
      const Affine place = Affine::From({x.Shift(), y.Shift(), 0}, 0, {x.Scale(), y.Scale(), 1});
      const Rect window{{x.from, y.from}, {x.to, y.to}};
      list.Add({.picture = *sprite->picture, .frame = frame * place, .color = color, .window = window});
    }
  }
}
