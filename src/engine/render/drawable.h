// A component that cameras can see.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/registry.h"

class DrawList;

// Drawn by every camera that shows its object's layer: far to near by world z, and oldest first at equal z.
class Drawable : public Component {
 public:
  // Oldest first, running or not.
  static inline Registry<Drawable> drawables;

  Drawable() { drawables.Add(this); }

  virtual void Draw(DrawList& list) const = 0;
};
