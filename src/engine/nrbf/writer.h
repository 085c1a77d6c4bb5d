// Writes an MS-NRBF stream whose classes all come from one library.
#pragma once

#include <bit>
#include <concepts>
#include <deque>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/nrbf/format.h"

namespace nrbf {

template <class T>
concept Scalar = std::same_as<T, bool> || std::same_as<T, int32_t> || std::same_as<T, float>;

template <Scalar T>
inline constexpr Primitive kPrimitiveOf = std::same_as<T, bool>    ? Primitive::Boolean
                                          : std::same_as<T, float> ? Primitive::Single
                                                                   : Primitive::Int32;

// The name by which streams know an optional value of that type.
std::string NullableTypeName(Primitive type);

// Objects are numbered and written in the order in which they are first referred to.
class Writer {
 public:
  // Writes one object under the given id: a Begin call and then each of its values, or a whole array.
  using Body = std::function<void(Writer&, ObjectId)>;

  static std::string Write(std::string_view library, Body root);

  // Describes the class only the first time.
  void BeginInstance(ObjectId id, const ClassLayout& layout);
  void BeginArray(ObjectId id, size_t length, const Type& elements);
  void Int32Array(ObjectId id, std::span<const int32_t> values);

  // A value whose declared type is primitive.
  template <Scalar T>
  void Bare(T value) {
    Put(value);
  }

  // A primitive value whose declared type is not.
  template <Scalar T>
  void Boxed(T value) {
    Put(RecordType::MemberPrimitiveTyped, kPrimitiveOf<T>, value);
  }

  void NullValue() { Put(RecordType::ObjectNull); }

  // A reference to a new object, whose body runs when its turn comes.
  void Refer(Body body);

 private:
  static constexpr ObjectId kRootId = 1;
  static constexpr ObjectId kLibraryId = 2;
  static constexpr ObjectId kNoHeaders = -1;

  template <class... T>
  void Put(T... values) {
    static_assert(std::endian::native == std::endian::little);
    (bytes_.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  }

  void PutString(std::string_view text);
  void PutTypeDetails(const Type& type);

  std::string bytes_;
  std::deque<std::pair<ObjectId, Body>> waiting_;
  std::map<std::string, ObjectId> firstInstances_;
  ObjectId nextId_ = kLibraryId + 1;
};

}  // namespace nrbf
