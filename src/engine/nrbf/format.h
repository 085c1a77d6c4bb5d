// The vocabulary of MS-NRBF, the published binary format for object graphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nrbf {

using ObjectId = int32_t;

inline constexpr int32_t kMajorVersion = 1;
inline constexpr int32_t kMinorVersion = 0;

// The two records of remote calls are left out: no stored graph holds them.
enum class RecordType : uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
};

enum class TypeKind : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray
};

enum class ArrayShape : uint8_t { Single, Jagged, Rectangular, SingleOffset, JaggedOffset, RectangularOffset };

enum class Primitive : uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
};

// The declared type of a member or of an array's elements.
struct Type {
  TypeKind kind = TypeKind::Object;
  Primitive primitive = Primitive::Int32;  // for Primitive and PrimitiveArray
  std::string className{};                 // for SystemClass and Class
};

struct Member {
  std::string name;
  Type type;
};

struct ClassLayout {
  std::string name;
  std::vector<Member> members;
};

}  // namespace nrbf
