// The four cameras: their layers, their zoom, and how they follow the action.
#include <stdexcept>

#include "engine/render/view.h"
#include "shell/game.h"
#include "toolkit/layers.h"
#include "toolkit/screen_metrics.h"

namespace {

// Shares of the remaining way that are covered in a second.
constexpr float kZoomRate = 0.4f;
constexpr float kFollowRate = 5;

// The zoom jumps the last of its way.
constexpr float kZoomSnap = 0.05f;

constexpr LayerMask kWorldLayers = LayerBit(G::layer_default) | LayerBit(G::layer_transparentFX) |
                                   LayerBit(G::layer_ignoreRayCast) | LayerBit(G::layer_water) | LayerBit(G::layer_ui) |
                                   LayerBit(G::layer_debug);

Camera* FindCamera(const std::string& name, LayerMask layers) {
  const SceneObject* object = SceneObject::Find(name);
  if (!object) throw std::runtime_error("the scene has no " + name);
  Camera& camera = object->Require<Camera>();
  camera.layers = layers;
  return &camera;
}

}  // namespace

void Game::SetUpCameras() {
  maincam = FindCamera("Main Camera", kWorldLayers);
  camNoEffectsWorld = FindCamera("Main Camera NoEffects World", LayerBit(G::layer_noeffectsworld));
  camNoEffects = FindCamera("Main Camera NoEffects", LayerBit(G::layer_noeffects));
  camTopMost = FindCamera("Main Camera TopMost", LayerBit(G::layer_topmost));
  camTopMost->SetEnabled(false);

  G::screen_height = 2 * maincam->halfHeight;
  G::screen_width = G::screen_height * View::Aspect();
  G::screen_ex = G::screen_width / 2;
  G::screen_ey = G::screen_height / 2;
  CheckScreenCurr();
}

void Game::CheckScreenCurr() {
  G::screen_height_curr = 2 * maincam->halfHeight;
  G::screen_width_curr = G::screen_height_curr * View::Aspect();

  // These two do not follow the zoom: the truck's place on the screen is worked out from them as they are.
  G::screen_ex_curr = G::screen_width / 2;
  G::screen_ey_curr = G::screen_height / 2;
}

void Game::EaseCameraSize() {
  camsize += Time::Delta() * (camsize1 - camsize) * kZoomRate;
  if (std::abs(camsize - camsize1) < kZoomSnap) camsize = camsize1;
  for (const Ref<Camera>& camera : {maincam, camNoEffectsWorld, camTopMost}) camera->halfHeight = camsize;
}

void Game::CheckCamera() {
  Vec3& position = maincam->Object().position;
  if (objForCamToFocusOn) position.x += Time::Delta() * (objForCamToFocusOn->position.x - position.x) * kFollowRate;
  if (camRestrict) {
    // Not std::clamp, since a band may be narrower than the screen.
    const float leftmost = camRestrict_x0 + G::screen_ex;
    const float rightmost = camRestrict_x1 - G::screen_ex;
    position.x = position.x < leftmost ? leftmost : std::min(position.x, rightmost);
  }
  camNoEffectsWorld->Object().position = position;
}

void Game::SetCamX(float x) { maincam->Object().position.x = x; }

float Game::screen_x0() const { return maincam->Object().position.x - G::screen_ex; }
float Game::screen_x1() const { return maincam->Object().position.x + G::screen_ex; }
float Game::screen_y0() const { return maincam->Object().position.y - G::screen_ey; }
float Game::screen_y1() const { return maincam->Object().position.y + G::screen_ey; }

float Game::screen_x0_final() const { return objForCamToFocusOnForced->position.x - G::screen_ex; }
float Game::screen_x1_final() const { return objForCamToFocusOnForced->position.x + G::screen_ex; }
float Game::screen_y0_final() const { return objForCamToFocusOnForced->position.y - G::screen_ey; }
float Game::screen_y1_final() const { return objForCamToFocusOnForced->position.y + G::screen_ey; }
