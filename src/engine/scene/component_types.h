// The component classes that templates and scripts can name.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/scene/component.h"

struct ComponentType {
  std::unique_ptr<Component> (*make)() = nullptr;  // null for an abstract class
  bool (*matches)(const Component&) = nullptr;

  // Throws for a name that nobody registered.
  static const ComponentType& Named(std::string_view name);

  template <class T>
  static void Register(std::string_view name) {
    ComponentType type;
    if constexpr (std::is_default_constructible_v<T>) {
      type.make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    type.matches = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    Store(name, type);
  }

 private:
  static void Store(std::string_view name, const ComponentType& type);
};
