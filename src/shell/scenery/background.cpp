// Keeps each piece of a layer on the turn of its loop that is nearest the camera.
#include "shell/scenery/background.h"

#include "engine/scene/fields.h"
#include "toolkit/upcalls.h"

void Background::Load(Fields& fields) {
  fields.Read("loopx", loopx);
  fields.Read("scrollScale", scrollScale);
  fields.Read("offsetx", offsetx);
}

void Background::OnFirstFrame() {
  for (SceneObject* piece : Object().Children()) objs.push_back({piece, piece->position.x});
  if (!objs.empty()) diffx = loopx - std::ranges::min(objs, {}, &Obj::x0).x0;
}

// Late, so that the layer does not trail a frame behind the camera or a vehicle's cruise.
void Background::OnLateFrame() {
  if (diffx <= 0) return;
  Object().position.x = 0;
  const float cameraX = G::MainCameraPosition().x;
  const float shift = offsetx + offsetAllX + cameraX * (1 - scrollScale);
  for (const Obj& piece : objs) {
    const float x = shift + piece.x0;
    piece.trans->position.x = x + diffx * std::floor((cameraX - x) / diffx + 0.5f);
  }
}
