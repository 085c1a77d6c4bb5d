// Whether a point lies in a widget's rectangle or a collider's box.
#include "toolkit/vectors.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/scene/scene_object.h"

namespace G {
namespace {

Rect Centered(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

}  // namespace

bool PointInside(const Image& rect, Vec2 pos) {
  return Centered(Vec2(rect.Object().WorldPosition()), rect.size).Contains(pos);
}

bool PointInside(const Text& rect, Vec2 pos) {
  return Centered(Vec2(rect.Object().WorldPosition()), rect.size).Contains(pos);
}

bool PointInside(const BoxCollider& box, Vec2 box0, Vec2 pos) {
  return Centered(box0 + box.offset, box.size).Contains(pos);
}

}  // namespace G
