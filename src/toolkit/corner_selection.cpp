// Makes the four corners, and places them on every frame.
#include "toolkit/corner_selection.h"

#include <string>

#include "toolkit/numbers.h"

namespace {

// A spasm lasts 1/8 of a second.
constexpr float kSpasmsPerSecond = 8;
constexpr float kSpasmReach = 5;  // in breaths
constexpr float kImageScale = 0.01f;

// A sine, lifted to run from 0 to 1.
float Wave(float radians) { return (std::sin(radians) + 1) / 2; }

}  // namespace

CornerSelection& CornerSelection::Around(SceneObject& button, float z) {
  SceneObject& obj = SceneObject::Create();
  auto& selection = obj.Add<CornerSelection>();
  obj.layer = button.layer;
  obj.SetParent(&button, Keep::Local);
  obj.position.z = z;
  return selection;
}

void CornerSelection::OnFirstFrame() {
  Object().name = "CornerSelection";
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The sprites count from 1: corners[0] shows "ui/corner1".
    corners[i] = &CreateSpriteAsChildObject("ui/corner" + std::to_string(i + 1));
    // A new sprite starts on the default layer, not on the button's.
    corners[i]->layer = Object().layer;
  }
  // Places the corners at once, before they are first drawn.
  OnFrame();
}

void CornerSelection::OnFrame() {
  spasmTime = G::Saturate(spasmTime + Time::Delta() * kSpasmsPerSecond);
  // The spasm's wave is 0.5 at both ends and 1 halfway, so it starts and ends without a jump. With
  // the defaults, the distance runs from 0.335 to 0.385 at rest, and can reach 0.51 in a spasm.
  const float distance = offset + amp * (1 + Wave(Time::Now() * speed) + Wave(spasmTime * kPi) * kSpasmReach);
  const float size = images ? scale * kImageScale : scale;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    corners[i]->position = signs[i] * distance;
    corners[i]->scale = {size, size, 1};
  }
}
