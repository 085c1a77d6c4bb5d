// The operations that all components share.
#include "toolkit/comp.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "toolkit/lifetime.h"
#include "toolkit/upcalls.h"

// An override that wants `game` set has to call this one.
void Comp::OnCreate() { game = G::CurrentGame(); }

void Comp::MoveTo(Vec3 pos, bool /*keepVelIfRigidBody*/) { Object().position = pos; }

// To compare with a radius, DistSquared2D spares the root: within 5 units means a square below 25.
float Comp::Dist2D(const Comp& other) const { return std::sqrt(DistSquared2D(other)); }

float Comp::DistSquared2D(const Comp& other) const {
  return LengthSquared(Vec2(Object().position - other.Object().position));
}

SceneObject& Comp::Create(std::string_view path, bool aschild) {
  SceneObject& copy = Instantiate(path);
  if (aschild) copy.SetParent(&Object());
  return copy;
}

SceneObject& Comp::CreateAsChild(const ObjectTemplate& objectTemplate) {
  SceneObject& copy = objectTemplate.Instantiate(&Object());
  // A template may be inactive, and its copy would then stay unseen.
  copy.SetActive(true);
  return copy;
}

SceneObject& Comp::CreateSpriteAsChildObject(std::string_view asset) { return G::CreateSpriteObject(asset, &Object()); }

SceneObject& Comp::CreateSpriteAsChildObject(const Sprite* sprite) { return G::CreateSpriteObject(sprite, &Object()); }

ParticleSystem* Comp::CreateExplodePeff(std::string_view asset, float x, float y, float z, float scale,
                                        SceneObject* parent) {
  SceneObject& effect = Instantiate(asset);
  effect.SetParent(parent);
  // Set after the parent, so x, y and z are relative to the parent if there is one.
  effect.position = {x, y, z};
  // Multiplies the size the effect already has: 2 with a `scale` of 1.5 gives 3.
  effect.scale *= scale;
  G::SingleComponent<JxAutoDestroyPeff>(effect);
  return effect.Get<ParticleSystem>();
}

// The pending call keeps its own time. If it is due in 1 second, asking again with a delay of 5
// changes nothing.
bool Comp::InvokeIfNotAlready(std::string_view methodName, float delay) {
  if (IsCallPending(methodName)) return false;
  CallAfter(methodName, delay);
  return true;
}

// Each request starts the wait again, so requests every 0.2 seconds with a delay of 0.5 hold the
// call back until they stop.
void Comp::ReInvoke(std::string_view methodName, float delay) {
  CancelCalls(methodName);
  CallAfter(methodName, delay);
}

void Comp::RestartRoutine(std::string_view method) {
  // Stopped first, or two runs of the routine would overlap.
  StopRoutines(method);
  StartRoutine(method);
}

void Comp::printc(std::string_view s, bool force) {
  if (force) Log::Print(s);
}

void Comp::printVector3(std::string_view name, Vec3 v) {
  Log::Print(fmt::format("{} : ({}|{}|{})", name, v.x, v.y, v.z));
}
