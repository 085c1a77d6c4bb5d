// A component that cameras can see.
#pragma once

#include "engine/scene/component.h"

// Drawn by every camera that shows its object's layer: far to near by world z, and oldest first at equal z.
class Drawable : public Component {};
