// Hands each touch to the components under it.
#include "engine/physics/queries.h"
#include "engine/scene/guard.h"
#include "shell/dev/jx_debug.h"
#include "shell/game.h"
#include "toolkit/layers.h"

namespace {

// CheckInput looks for a collider under each touch in three layers, each through its own camera,
// and hands every hit to ProcessTouches. That calls OnTap and OnTouch on the object's components
// and notes the object in newBeingTouched. Objects noted in the previous pass but not in this one
// then hear OnNoLongerTouching, and the lists are swapped for the next pass.
Collider* GetTouchCollider(const Touch& touch, const Camera& camera, int layer) {
  return Physics::ColliderAt(camera.ScreenToWorld(touch.position), LayerBit(layer));
}

bool Lists(const std::vector<Ref<SceneObject>>& objects, const SceneObject& object) {
  return std::ranges::find(objects, &object, &Ref<SceneObject>::Get) != objects.end();
}

}  // namespace

void Game::CheckInput() {
  newBeingTouched.clear();
  std::vector<Touch> touches = Input::Touches();
  if (JxDebug::instance->mouseInput) AddDeveloperMouse(touches);

  // One tap a frame, so that two fingers cannot give two answers to one question.
  bool tapServed = false;
  for (const Touch& touch : touches) {
    // The exchange runs only for touches that have just begun. If two fingers land together, the
    // first gives OnTap and OnTouch and the second nothing; in the next frame the second gives
    // OnTouch, but its tap is lost.
    if (touch.phase == TouchPhase::Began && std::exchange(tapServed, true)) continue;
    const std::array hits{GetTouchCollider(touch, *maincam, G::layer_default),
                          GetTouchCollider(touch, *camNoEffectsWorld, G::layer_noeffectsworld),
                          GetTouchCollider(touch, *camNoEffects, G::layer_noeffects)};
    for (Collider* hit : hits) ProcessTouches(hit, touch);
  }

  for (const Ref<SceneObject>& object : objectsBeingTouched) {
    // An object destroyed since the last pass has nobody left to tell, and one that another finger
    // still covers remains touched.
    if (!object || Lists(newBeingTouched, *object)) continue;
    for (Comp* comp : object->GetAll<Comp>()) Guarded(*comp, "OnNoLongerTouching", [&] { comp->OnNoLongerTouching(); });
  }
  objectsBeingTouched.swap(newBeingTouched);
}

void Game::ProcessTouches(Collider* hit, const Touch& touch) {
  if (!hit) return;
  SceneObject& object = hit->Object();
  // An object that the filter shuts out is not noted either, so if it was being touched it now
  // hears OnNoLongerTouching.
  if (filteredTouches && !Lists(allowedTouches, object)) return;

  for (Comp* comp : object.GetAll<Comp>()) {
    if (touch.phase == TouchPhase::Began) Guarded(*comp, "OnTap", [&] { comp->OnTap(touch); });
    Guarded(*comp, "OnTouch", [&] { comp->OnTouch(touch); });
    if (!Lists(newBeingTouched, object)) newBeingTouched.emplace_back(&object);
  }
}

// Takes the place of the finger that the engine makes of the mouse, so that a click counts once.
void Game::AddDeveloperMouse(std::vector<Touch>& touches) {
  std::erase_if(touches, [](const Touch& touch) { return touch.fingerId == Input::kMouseFinger; });

  const Vec2 position = Input::MousePosition();
  const bool held = Input::MouseHeld();
  if (held) {
    const bool moved = glm::distance(position, mousepos0) > kTiny;
    const TouchPhase lasting = moved ? TouchPhase::Moved : TouchPhase::Stationary;
    touches.push_back({Input::kMouseFinger, position, Input::MouseWentDown() ? TouchPhase::Began : lasting});
    mousepos0 = position;
  } else if (prevmousedown) {
    // The release is sent as one last touch, which still reaches OnTouch, so OnNoLongerTouching
    // follows in the pass after it.
    touches.push_back({Input::kMouseFinger, position, TouchPhase::Ended});
  }
  prevmousedown = held;
}
