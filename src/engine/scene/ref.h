// Checked handles to the things that a scene owns.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

// An object or a component. It holds a slot whose generation moves on when it is destroyed.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

 private:
  template <class T>
  friend class Ref;

  [[noreturn]] static void ThrowDeadRef();

  static std::vector<std::uint32_t> generations_;
  std::uint32_t slot_;
};

// Behaves as a pointer that turns null once its target is destroyed, and throws when followed then.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Entity*>(target)->slot_;
    generation_ = Entity::generations_[slot_];
  }

  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return target_ && Entity::generations_[slot_] == generation_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) Entity::ThrowDeadRef();
    return target;
  }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};
