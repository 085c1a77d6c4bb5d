// Looking things up in a graph.
#include "engine/nrbf/graph.h"

#include <algorithm>
#include <random>

namespace nrbf {

bool Object::IsInstanceOf(std::string_view className) const { return type && type->name == className; }

Value Object::At(int64_t position) const {
  const auto entry = std::partition_point(entries.begin(), entries.end(),
                                          [position](const Entry& e) { return e.position < position; });
  return entry != entries.end() && entry->position == position ? entry->value : Value();
}

Value Object::MemberNamed(std::string_view name) const {
  if (!type) return {};
  const auto member = type->positions.find(name);
  return member != type->positions.end() ? At(member->second) : Value();
}

std::size_t IdHash::operator()(ObjectId id) const noexcept {
  static const uint64_t factor = std::mt19937_64(std::random_device()())() | 1;
  return static_cast<uint64_t>(id) * factor >> 32;
}

const Object* Graph::Follow(const Value& value) const {
  const auto* reference = std::get_if<Reference>(&value);
  return reference ? &objects.at(reference->id) : nullptr;
}

}  // namespace nrbf
