// Looking things up in a graph.
#include "engine/nrbf/graph.h"

#include <algorithm>
#include <random>

#include "engine/nrbf/byte_reader.h"

namespace nrbf {

// Lookups that leave the graph unchanged: MemberNamed turns a name into a position through the
// class, At turns a position into a value, and Follow turns a reference into its object.
bool Object::IsInstanceOf(std::string_view className) const { return type && type->name == className; }

namespace {

// Apart, so that the common case stays small.
[[gnu::noinline]] Value PackedAt(const Object& array, int64_t position) {
  if (position < 0 || position >= array.length) return {};
  const size_t size = SizeOf(*array.packed);
  // Values lie without gaps, so element 3 of an Int32 array starts at byte 12.
  return ByteReader(std::string_view(array.bytes).substr(static_cast<size_t>(position) * size, size))
      .Bare(*array.packed);
}

}  // namespace

Value Object::At(int64_t position) const {
  if (packed) return PackedAt(*this, position);
  // Binary search relies on entries being in order; a gap stands for a null.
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
  // Drawn once per run, and odd so that different ids keep different products.
  static const uint64_t factor = std::mt19937_64(std::random_device()())() | 1;
  return static_cast<uint64_t>(id) * factor >> 32;
}

const Object* Graph::Follow(const Value& value) const {
  const auto* reference = std::get_if<Reference>(&value);
  // Throws for a reference whose id this graph lacks.
  return reference ? &objects.at(reference->id) : nullptr;
}

}  // namespace nrbf
