// An orthographic view of some layers, centred on its object.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

// Cameras draw over one another by rising `order`. Each then runs the screen filters of its object and of that
// object's children over everything drawn so far, and calls OnAfterRender on the behaviours of its object.
class Camera : public Component {
 public:
  // The first camera that shows a layer, switched on or not; null when none does.
  static Camera* Showing(int layer);

  // Switched on or not, in the order in which they draw.
  static std::vector<Camera*> InOrder();

  Camera();

  float halfHeight = 5;
  LayerMask layers = kAllLayers;
  int order = 0;

  // The first camera starts the picture with this.
  Color background = Color::Black();

  Rect VisibleArea() const;

  // Pixels count from the top left of the view.
  Vec2 ScreenToWorld(Vec2 pixel) const;
  Vec2 WorldToScreen(Vec2 point) const;

  // Fields: "halfHeight", "layers" (a list of numbers), "order", "background".
  void Load(Fields& fields) override;
};
