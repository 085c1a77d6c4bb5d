// A component that takes part in the frame loop, and can put work off until later.
#pragma once

#include <string_view>

#include "engine/core/time.h"
#include "engine/scene/method_table.h"
#include "engine/scene/scene_object.h"

class Collider;

class Behaviour : public Component {
 public:
  // These run in order of creation, and only while IsRunning.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}

  // A collider of this object meets, stays on or leaves another one, solid or trigger. They follow the physics step.
  // Staying is only told where one of the two has `reportsStay`.
  virtual void OnContactBegin(Collider& /*other*/) {}
  virtual void OnContactStay(Collider& /*other*/) {}
  virtual void OnContactEnd(Collider& /*other*/) {}

  // The camera on the same object has drawn.
  virtual void OnAfterRender() {}

  // The app is being sent to the background, from which it may never return; the app is closing.
  virtual void OnAppPause() {}
  virtual void OnAppQuit() {}

  // What the calls below can name. A name that is not here counts as an error, and runs nothing.
  virtual const MethodTable& Methods() const;

  // Calls a method after `delay` seconds of game time: never inside this call, even while the object is inactive,
  // and not at all once this component is destroyed.
  void CallAfter(std::string_view method, float delay = 0);
  bool IsCallPending(std::string_view method) const;
  void CancelCalls(std::string_view method);
  void CancelAllCalls();

  // Runs a routine up to its first wait, at once.
  void StartRoutine(std::string_view routine);
  void StopRoutines(std::string_view routine);

 private:
  friend class Scene;

  bool started_ = false;
};
