// Building, changing and safely destroying scene objects.
#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/scene/object_template.h"

class ParticleSystem;
class RigidBody;

// What the vector given to G::AddForce stands for.
enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

namespace G {

// T is ObjectTemplate, Sprite or Material. Null when there is none at that path.
template <class T>
const T* LoadResource(std::string_view path) {
  return T::Find(path);
}

// The new object stands at its parent's origin, but with a world scale of 1 and a world angle of 0.
SceneObject& CreateSpriteObject(const Sprite* sprite, SceneObject* parent = nullptr);
SceneObject& CreateSpriteObject(std::string_view asset, SceneObject* parent = nullptr);
SceneObject& CreateImageObject(std::string_view asset, SceneObject* parent = nullptr);

// Calls OnDestroyNow at once, on the object's own components or on the one component, and has the target destroyed
// at the end of the frame. The pointer forms also take a Ref, and ignore what is null or gone.
void SafeDestroy(SceneObject& obj);
void SafeDestroy(SceneObject* obj);
void SafeDestroy(Component& component);
void SafeDestroy(Component* component);

// Destroys the whole object that carries the component.
void SafeDestroyObject(Component& component);
void SafeDestroyObject(Component* component);

// Whether the component is a Comp that has been asked to go.
bool IsBeingDestroyed(const Component& component);

// The object's T, or a new one where it has none that is staying.
template <class T>
T& SingleComponent(SceneObject& obj) {
  for (T* existing : obj.GetAll<T>()) {
    if (!IsBeingDestroyed(*existing)) return *existing;
  }
  return obj.Add<T>();
}

// Null when the object already has a T.
template <class T>
T* AddUniqueComponent(SceneObject& obj) {
  return obj.Get<T>() ? nullptr : &obj.Add<T>();
}

// Also on everything below the object.
void SetLayer_r(SceneObject& obj, int layer);

void SetSpriteColor(SceneObject& obj, Color color, bool children);

inline Vec3 Scale(const SceneObject& obj) { return obj.scale; }
inline void SetScale(SceneObject& obj, Vec3 scale) { obj.scale = scale; }

// Puts obj where `other` stands, plus the offset. It allows for the position of obj's parent, but not for its scale.
void MoveTo(SceneObject& obj, const SceneObject& other, Vec3 offset = {});

// Outlines the object's text, unless that has shadows already.
void FourShadows(SceneObject& obj);

// Particles take this colour throughout their life, and fade as they did before.
void ReplaceColorOverTime(ParticleSystem& peff, Color newColor);

void AddForce(RigidBody& body, Vec2 force, ForceMode mode = ForceMode::Force);
void AddForce(RigidBody& body, float x, float y, ForceMode mode = ForceMode::Force);

}  // namespace G
