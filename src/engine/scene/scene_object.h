// A named place in the scene's hierarchy that carries components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class Behaviour;

// Bit n stands for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

// What stays the same when an object changes its parent.
enum class Keep { World, Local };

class SceneObject final : public Entity {
 public:
  // A new, empty, active root of the current scene.
  static SceneObject& Create(std::string name = {});

  // The oldest object of that name. An inactive one is found only when no active one has the name.
  static SceneObject* Find(std::string_view name);

  // Removes the object and its children at the end of the frame. Until then it is as alive as ever.
  void Destroy();

  std::string name;
  int layer = 0;

  // The placement within the parent. A smaller z is nearer, and the angle is in degrees, anticlockwise.
  Vec3 position;
  float angle = 0;
  Vec3 scale{1, 1, 1};

  Affine WorldFrame() const;
  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 world);

  // Angles add up and scales multiply along the line of parents.
  float WorldAngle() const;
  void SetWorldAngle(float degrees);
  Vec3 WorldScale() const;

  SceneObject* Parent() const { return parent_; }
  void SetParent(SceneObject* parent, Keep keep = Keep::World);

  // Copy this before a walk that adds children or moves them elsewhere.
  const std::vector<SceneObject*>& Children() const { return children_; }

  // A direct child by name, or a deeper one by a path such as "slider/btn". Child throws where FindChild gives null.
  SceneObject* FindChild(std::string_view path) const;
  SceneObject& Child(std::string_view path) const;

  bool Active() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  template <class T>
  T& Add() {
    auto component = std::make_unique<T>();
    T& added = *component;
    Attach(std::move(component));
    added.Refresh();
    return added;
  }

  // The first component that is a T. Require throws where Get gives null.
  template <class T>
  T* Get() const {
    const void* const type = &kTypeKey<T>;
    for (const Found& found : found_) {
      if (found.type == type) return static_cast<T*>(found.component);
    }
    T* match = nullptr;
    for (const auto& component : components_) {
      match = dynamic_cast<T*>(component.get());
      if (match) break;
    }
    found_.push_back({type, match});
    return match;
  }

  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
  }

  // The first T on this object or, depth first, below it.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (const SceneObject* child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }

  // In the order they were added. Walk them by index where a hook may add more.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  const std::vector<Behaviour*>& Behaviours() const { return behaviours_; }

  // The first component that is of the type registered under that name, or derived from it.
  Component* GetByTypeName(std::string_view typeName) const;

 private:
  friend class Component;
  friend class ObjectTemplate;
  friend class Scene;

  void Attach(std::unique_ptr<Component> component);
  void DropFinishedComponents();
  void Unlink();
  void MarkActivation();
  void RefreshComponents();
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  // One address per type, which stands for it where a name or a type_info would cost a comparison of strings.
  template <class T>
  static constexpr char kTypeKey = 0;

  // What Get has answered since the components last changed, misses included. A dynamic_cast that fails walks
  // the whole line of the component's bases, and a creature asks the same few questions of the same objects at
  // every step and every blow: with a crowd on screen that was a fifth of a frame.
  struct Found {
    const void* type;
    void* component;
  };

  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  mutable std::vector<Found> found_;
  std::vector<Behaviour*> behaviours_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool finished_ = false;
};
