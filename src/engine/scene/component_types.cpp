// The table of component types by name.
#include "engine/scene/component_types.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace {

// Keeps, for each registered name, how to make a component class and how to recognise it; an
// unknown name throws, and storing a name again replaces its entry.
std::map<std::string, ComponentType, std::less<>> types;

}  // namespace

const ComponentType& ComponentType::Named(std::string_view name) {
  const auto found = types.find(name);
  if (found == types.end()) throw std::invalid_argument(fmt::format("there is no component type {}", name));
  return found->second;
}

void ComponentType::Store(std::string_view name, const ComponentType& type) { types[std::string(name)] = type; }
