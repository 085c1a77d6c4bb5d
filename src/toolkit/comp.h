// The base of every component of the game: being destroyed, being touched and being hurt.
#pragma once

#include <string_view>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/input.h"
#include "engine/scene/behaviour.h"
#include "toolkit/objects.h"

class Game;
struct Damage;

class Comp : public Behaviour {
 public:
  // The scene controller as it was when this component was created.
  Ref<Game> game;

  // Set by the classes that use physics.
  Ref<RigidBody> rigid;
  Ref<Collider> coll2d;

  // It has been asked to go, though look-ups find it until the end of the frame.
  bool beingDestroyed = false;

  void OnCreate() override;
  void OnDestroyed() override { beingDestroyed = true; }

  // Runs inside G::SafeDestroy, once for each request, so an override must be harmless to repeat.
  // The components of the object's children do not get it.
  virtual void OnDestroyNow() { beingDestroyed = true; }

  // A finger comes down on this object's collider; it is there, in any phase; the frame after it has gone.
  virtual void OnTap(Touch /*touch*/) {}
  virtual void OnTouch(Touch /*touch*/) {}
  virtual void OnNoLongerTouching() {}

  virtual bool IsValidTarget() const { return false; }

  // The first form only takes life, and the second is a whole hit. `red` asks for a flash of pain.
  virtual void ApplyDamage(float /*raw*/, bool /*red*/) {}
  virtual void ApplyDamage(Damage& /*damage*/, bool /*red*/) {}

  // Sets the local position. A body keeps its velocity either way.
  void MoveTo(Vec3 pos, bool keepVelIfRigidBody = false);

  // Between local positions, without z.
  float Dist2D(const Comp& other) const;
  float DistSquared2D(const Comp& other) const;

  // Copies a template, which keeps its placement in the world. Throws when there is none at that path.
  SceneObject& Create(std::string_view path, bool aschild);

  // Copies a template, which keeps its placement relative to this object, and activates it.
  SceneObject& CreateAsChild(const ObjectTemplate& objectTemplate);

  // The child starts on the default layer, with a world scale of 1 and a world angle of 0.
  SceneObject& CreateSpriteAsChildObject(std::string_view asset);
  SceneObject& CreateSpriteAsChildObject(const Sprite* sprite);

  // An effect that removes itself once it has played. Returns the particle system of its root, if that has one.
  static ParticleSystem* CreateExplodePeff(std::string_view asset, float x, float y, float z, float scale = 1,
                                           SceneObject* parent = nullptr);

  // False when such a call was pending already.
  bool InvokeIfNotAlready(std::string_view methodName, float delay);

  // Replaces any pending call of that name, so that a run of requests ends in one call.
  void ReInvoke(std::string_view methodName, float delay);

  void RestartRoutine(std::string_view method);

  static void printc(std::string_view s, bool force);
  static void printVector3(std::string_view name, Vec3 v);

  template <class T>
  bool DestroyComponent() {
    T* component = Object().Get<T>();
    G::SafeDestroy(component);
    return component != nullptr;
  }

  template <class T>
  int DestroyComponents() {
    const auto components = Object().GetAll<T>();
    for (T* component : components) G::SafeDestroy(component);
    return static_cast<int>(components.size());
  }

  template <class T>
  T& RecreateComponent() {
    DestroyComponent<T>();
    return Object().Add<T>();
  }
};
