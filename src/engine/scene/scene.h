// Owns every object, and runs the frame.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/scene/registry.h"

class PhysicsWorld;
class Scheduler;

class Scene {
 public:
  static Scene& Current();

  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  // Physics steps, OnFrame, timed calls and routines, skeletons and particles, OnLateFrame, then the destroys.
  void RunFrame(float seconds);

  void NotifyPause();
  void NotifyQuit();

  // Oldest first, active or not.
  std::vector<SceneObject*> Objects() const;
  std::vector<SceneObject*> Roots() const;

  Scheduler& GetScheduler() { return *scheduler_; }
  PhysicsWorld& GetPhysics() { return *physics_; }

 private:
  friend class Component;
  friend class SceneObject;

  void Enroll(Behaviour& behaviour);
  void RunPhysics(float delta);
  void RunHook(const char* name, void (Behaviour::*hook)());
  void Notify(const char* name, void (Behaviour::*hook)());
  void RunFirstFrames();
  void RunDestroys();
  void Finish(SceneObject& object);
  void FreeFinishedObjects();

  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  Registry<Behaviour> behaviours_;
  std::vector<Ref<Behaviour>> unstarted_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  float physicsDebt_ = 0;
};
