// The order of a frame, and the end of what was destroyed in it.
#include "engine/scene/scene.h"

#include <stdexcept>

#include "engine/particles/particle_system.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/guard.h"
#include "engine/scene/scheduler.h"
#include "engine/skeleton/skeleton.h"

namespace {

// Holds the one current scene and moves it on frame by frame. A behaviour joins through Enroll,
// gets OnFirstFrame once it is running, and only then takes part in the hooks of RunHook.
// Destroying merely queues a thing; RunDestroys runs the last hooks near the end of the frame and
// frees memory when no more are waiting.
Scene* current = nullptr;

}  // namespace

Scene& Scene::Current() {
  if (!current) throw std::logic_error("there is no scene");
  return *current;
}

Scene::Scene() : scheduler_(std::make_unique<Scheduler>()), physics_(std::make_unique<PhysicsWorld>()) {
  if (current) throw std::logic_error("there is a scene already");
  current = this;
  // The clock is static and outlives a scene, so a new scene sets it back.
  Time::now_ = Time::unscaled_ = 0;
  Time::delta_ = 0;
  Time::scale = 1;
}

Scene::~Scene() {
  // Last hooks may create objects, so this repeats until none is left. The scene stays current
  // meanwhile, because Destroy and Create look it up.
  while (!objects_.empty()) {
    for (SceneObject* root : Roots()) root->Destroy();
    RunDestroys();
  }
  current = nullptr;
}

void Scene::RunFrame(float seconds) {
  // A negative scale counts as 0: game time can stop but not run backwards, while unscaled time
  // goes on.
  Time::delta_ = seconds * std::max(Time::scale, 0.0f);
  Time::now_ += Time::delta_;
  Time::unscaled_ += seconds;

  RunPhysics(Time::Delta());
  RunHook("OnFrame", &Behaviour::OnFrame);
  // Repeated between the steps, so that what one step created has had its first frame before the
  // next hooks run.
  RunFirstFrames();
  scheduler_->RunDue();
  RunFirstFrames();
  Skeleton::UpdateAll(Time::Delta());
  ParticleSystem::UpdateAll(Time::Delta());
  RunHook("OnLateFrame", &Behaviour::OnLateFrame);
  RunFirstFrames();
  RunDestroys();
  RunFirstFrames();
}

void Scene::NotifyPause() { Notify("OnAppPause", &Behaviour::OnAppPause); }

void Scene::NotifyQuit() { Notify("OnAppQuit", &Behaviour::OnAppQuit); }

std::vector<SceneObject*> Scene::Objects() const {
  std::vector<SceneObject*> objects;
  objects.reserve(objects_.size());
  for (const auto& object : objects_) objects.push_back(object.get());
  return objects;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots = Objects();
  std::erase_if(roots, [](const SceneObject* object) { return object->Parent(); });
  return roots;
}

void Scene::Enroll(Behaviour& behaviour) {
  behaviours_.Add(&behaviour);
  unstarted_.emplace_back(&behaviour);
}

void Scene::RunPhysics(float delta) {
  // Time short of a full step is carried over: a frame worth two and a half steps runs two and
  // keeps the half. kTiny lets a debt that rounding left just under a step still count as one.
  for (physicsDebt_ += delta; physicsDebt_ > Time::kPhysicsStep - kTiny; physicsDebt_ -= Time::kPhysicsStep) {
    RunHook("OnPhysicsStep", &Behaviour::OnPhysicsStep);
    physics_->Step();
  }
}

void Scene::RunHook(const char* name, void (Behaviour::*hook)()) {
  RunFirstFrames();
  for (Behaviour& behaviour : behaviours_) {
    // A behaviour activated during this walk has not started yet and waits for a later one.
    if (behaviour.started_ && behaviour.IsRunning()) Guarded(behaviour, name, [&] { (behaviour.*hook)(); });
  }
}

// Unlike RunHook, this also reaches behaviours that are inactive or have not started.
void Scene::Notify(const char* name, void (Behaviour::*hook)()) {
  for (Behaviour& behaviour : behaviours_) Guarded(behaviour, name, [&] { (behaviour.*hook)(); });
}

void Scene::RunFirstFrames() {
  // A first frame may create more behaviours, or activate one that this pass has already gone by.
  for (bool startedAny = true; startedAny;) {
    startedAny = false;
    // Hooks may append to unstarted_ and move its storage, hence the index. Newcomers wait for the
    // next pass.
    for (std::size_t i = 0, count = unstarted_.size(); i < count; ++i) {
      Behaviour* behaviour = unstarted_[i];
      if (!behaviour || !behaviour->IsRunning()) continue;
      // Set before the call, so an OnFirstFrame that throws is not run again.
      behaviour->started_ = startedAny = true;
      Guarded(*behaviour, "OnFirstFrame", [&] { behaviour->OnFirstFrame(); });
    }
    std::erase_if(unstarted_, [](const Behaviour* behaviour) { return !behaviour || behaviour->started_; });
  }
}

void Scene::RunDestroys() {
  std::vector<SceneObject*> lostComponents;
  bool lostObjects = false;
  // The last hooks of one thing may doom another.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    // The list is taken out before the walk, since last hooks may add to it; the outer loop picks
    // up what they add.
    for (Component* component : std::exchange(doomedComponents_, {})) {
      component->Finish();
      lostComponents.push_back(&component->Object());
    }
    for (SceneObject* object : std::exchange(doomedObjects_, {})) {
      Finish(*object);
      lostObjects = true;
    }
  }
  // Components go before objects, because these plain pointers may belong to objects that the next
  // line frees.
  for (SceneObject* object : lostComponents) object->DropFinishedComponents();
  if (lostObjects) FreeFinishedObjects();
}

void Scene::Finish(SceneObject& object) {
  // An object queued twice, or along with its parent, runs its last hooks once.
  if (object.finished_) return;
  object.finished_ = true;
  for (std::size_t i = 0, count = object.components_.size(); i < count; ++i) object.components_[i]->Finish();
  // Walks a copy, as last hooks may change the list of children.
  for (SceneObject* child : std::vector(object.children_)) Finish(*child);
}

void Scene::FreeFinishedObjects() {
  for (const auto& object : objects_) {
    // Links are cut before anything is freed, so no survivor points at a freed parent or child. An
    // unfinished child, such as one added by a last hook after its parent's children were copied,
    // becomes a root.
    if (object->finished_ || (object->parent_ && object->parent_->finished_)) object->Unlink();
  }
  std::erase_if(objects_, [](const auto& object) { return object->finished_; });
}
