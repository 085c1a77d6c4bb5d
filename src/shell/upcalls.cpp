// Answers what the toolkit and the definitions ask of the scene controller.
#include "toolkit/upcalls.h"

#include "definitions/upcalls.h"
#include "shell/game.h"

namespace G {

Ref<Game> CurrentGame() { return Game::instance; }

SceneObject* ControllerObject() { return Game::instance ? &Game::instance->Object() : nullptr; }

Vec3 MainCameraPosition() { return Game::instance ? Game::instance->maincam->Object().position : Vec3(); }

const Zone* CurrentTown() { return Game::instance ? Game::instance->zone : nullptr; }

}  // namespace G
