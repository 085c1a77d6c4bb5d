// Between the world and the pixels of the view.
#include "engine/render/camera.h"

#include <nlohmann/json.hpp>

#include "engine/render/view.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"

namespace {

// Maps between world units and view pixels for a camera centred on its object. Each camera enters
// one shared registry when constructed, and the static lookups walk that registry without asking
// whether a camera is running. Width follows from halfHeight and the shape of the view.
Registry<Camera> cameras;

}  // namespace

Camera::Camera() { cameras.Add(this); }

std::vector<Camera*> Camera::InOrder() {
  std::vector<Camera*> ordered;
  for (Camera& camera : cameras) ordered.push_back(&camera);
  std::ranges::stable_sort(ordered, {}, &Camera::order);
  return ordered;
}

Camera* Camera::Showing(int layer) {
  Camera* first = nullptr;
  for (Camera& camera : cameras) {
    // The strict comparison lets the earliest in the registry win among equal orders, which agrees
    // with the stable sort in InOrder.
    if ((camera.layers & LayerBit(layer)) && (!first || camera.order < first->order)) first = &camera;
  }
  return first;
}

Rect Camera::VisibleArea() const {
  const Vec2 centre(Object().WorldPosition());
  const Vec2 half(halfHeight * View::Aspect(), halfHeight);
  return {centre - half, centre + half};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
  // With halfHeight 5 and a view 1000 pixels high, one pixel is 0.01 units on both axes.
  const Vec2 fromCentre = (pixel - View::size / 2.0f) * (2 * halfHeight / View::size.y);
  return Vec2(Object().WorldPosition()) + Vec2(fromCentre.x, -fromCentre.y);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
  const Vec2 fromCentre = (point - Vec2(Object().WorldPosition())) * (View::size.y / std::max(2 * halfHeight, kTiny));
  return View::size / 2.0f + Vec2(fromCentre.x, -fromCentre.y);
}

void Camera::Load(Fields& fields) {
  fields.Read("halfHeight", halfHeight);
  fields.Read("order", order);
  fields.Read("background", background);
  if (const auto* shown = fields.Take("layers")) {
    // A given list replaces the mask, so an empty one shows no layer.
    layers = 0;
    for (const int layer : *shown) layers |= LayerBit(layer);
  }
}
