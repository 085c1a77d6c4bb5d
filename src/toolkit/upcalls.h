// All that the toolkit needs from the scene controller. The shell defines these functions.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/ref.h"

class Game;
class SceneObject;

namespace G {

// `Game::instance` and the object that carries it. Both are null in a scene without a controller.
Ref<Game> CurrentGame();
SceneObject* ControllerObject();

// The local position of the main camera's object; zero in a scene without a controller.
Vec3 MainCameraPosition();

}  // namespace G
