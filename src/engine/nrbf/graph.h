// The objects of a stream that has been read.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/nrbf/format.h"

namespace nrbf {

struct Reference {
  ObjectId id = 0;
  bool operator==(const Reference&) const = default;
};

using Null = std::monostate;

// Whole numbers, times and characters are all int64_t, and fractions double. A decimal, which has no exact form here,
// reads as null.
using Value = std::variant<Null, bool, int64_t, double, Reference>;

struct Class {
  std::string name;
  std::vector<std::optional<Primitive>> bareTypes;        // for each member, its type if that is primitive
  std::map<std::string, int64_t, std::less<>> positions;  // of the members, by name
};

// An instance of a class, an array or a string.
struct Object {
  enum class Kind : uint8_t { Instance, Array, String };

  struct Entry {
    int64_t position = 0;
    Value value;
  };

  Kind kind = Kind::Instance;
  // Set for an array of numbers of one size, which keeps them in `bytes` as the stream packs them, in place of
  // entries: a byte of the stream then costs a byte of memory, where an entry would cost twenty-four.
  std::optional<Primitive> packed{};
  std::shared_ptr<const Class> type{};  // of an instance
  std::string bytes{};                  // the text of a string, or the values of a packed array
  int64_t length = 0;                   // members or elements; an array of several dimensions is flattened
  // In order, and without the nulls: five bytes of a stream can stand for two thousand million of those.
  std::vector<Entry> entries{};

  bool IsInstanceOf(std::string_view className) const;

  // Both give null for what is not there.
  Value At(int64_t position) const;
  Value MemberNamed(std::string_view name) const;
};

// Differs from run to run, so that no stream can be made whose ids all collide.
struct IdHash {
  std::size_t operator()(ObjectId id) const noexcept;
};

// Every reference in it leads to an object.
struct Graph {
  ObjectId rootId = 0;
  std::unordered_map<ObjectId, Object, IdHash> objects;

  const Object& Root() const { return objects.at(rootId); }
  // Null for a value that is no reference.
  const Object* Follow(const Value& value) const;
};

}  // namespace nrbf
