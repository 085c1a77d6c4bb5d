// One aspect of a scene object: a picture, a collider, a behaviour.
#pragma once

#include <string>

#include "engine/scene/ref.h"

class Fields;
class SceneObject;

class Component : public Entity {
 public:
  SceneObject& Object() const { return *object_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Created, enabled, and on an object that is active with all its parents.
  bool IsRunning() const { return running_; }

  // Takes this component off its object at the end of the frame.
  void Destroy();

  // The name of the most derived class.
  std::string TypeName() const;

  // Takes a template's values. It runs before OnCreate, when the rest of the object may not be built yet.
  // Every component also accepts the field "enabled".
  virtual void Load(Fields& /*fields*/) {}

  // Runs inside the call that adds the component or copies its template, once the whole copy is built.
  // Children come before their parent. On an inactive object it waits for the first activation.
  virtual void OnCreate() {}

  // Follow IsRunning. OnEnabled comes after OnCreate, and OnDisabled before OnDestroyed.
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  // Runs at the end of the frame in which it was destroyed, or with the scene, and only if OnCreate ran.
  // Refs to everything that goes at the same time still hold.
  virtual void OnDestroyed() {}

 private:
  friend class Scene;
  friend class SceneObject;

  // Calls the hooks that a change of activation makes due.
  void Refresh();
  void SetRunning(bool running);
  void Finish();

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool finished_ = false;
};
