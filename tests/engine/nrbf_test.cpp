// The reader against streams put together by hand, and the writer against the reader.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "engine/nrbf/reader.h"
#include "engine/nrbf/writer.h"

namespace nrbf {
namespace {

using enum RecordType;

// The length goes in as one byte, which the format reads as a whole length only up to 127, so
// longer names can't be written this way.
void Append(std::string& bytes, const char* text) { bytes += static_cast<char>(std::strlen(text)) + std::string(text); }
void Append(std::string& bytes, const std::string& raw) { bytes += raw; }
// Copies the value as it lies in memory, so its type decides the width: a plain 1 takes four bytes
// and uint8_t{1} one. The streams come out right on a little-endian machine.
void Append(std::string& bytes, auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

// Each part goes in as its own bytes, except that a literal gets its length in front.
std::string Bytes(auto... parts) {
  std::string bytes;
  (Append(bytes, parts), ...);
  return bytes;
}

// The root is object 1.
std::string Stream(auto... parts) { return Bytes(SerializationHeader, 1, -1, 1, 0, parts..., MessageEnd); }

// Spells out the one integer type in which the reader gives back whole numbers, whatever their
// width in the stream.
Value Whole(int64_t n) { return n; }

TEST(NrbfReader, KeepsItsPlaceThroughEveryPrimitive) {
  // Any byte but 0 is true, a Char is read as UTF-8 and gives its code point, and a Decimal is
  // text that is read past and comes back as null.
  const struct {
    Primitive type;
    std::string bytes;
    Value value;
  } cases[] = {
      {Primitive::Boolean, Bytes(uint8_t{2}), true},
      {Primitive::Byte, Bytes(uint8_t{200}), Whole(200)},
      {Primitive::SByte, Bytes(int8_t{-3}), Whole(-3)},
      {Primitive::Char, "A", Whole('A')},
      {Primitive::Char, "\xE2\x82\xAC", Whole(0x20AC)},
      {Primitive::Decimal, Bytes("-1.25"), Null()},
      {Primitive::Double, Bytes(0.1), 0.1},
      {Primitive::Single, Bytes(0.25f), 0.25},
      {Primitive::Int16, Bytes(int16_t{-300}), Whole(-300)},
      {Primitive::UInt16, Bytes(uint16_t{60000}), Whole(60000)},
      {Primitive::Int32, Bytes(INT_MIN), Whole(INT_MIN)},
      {Primitive::UInt32, Bytes(UINT_MAX), Whole(UINT_MAX)},
      {Primitive::Int64, Bytes(int64_t{-5}), Whole(-5)},
      {Primitive::UInt64, Bytes(uint64_t{5}), Whole(5)},
      {Primitive::TimeSpan, Bytes(int64_t{6}), Whole(6)},
      {Primitive::DateTime, Bytes(int64_t{7}), Whole(7)},
  };
  for (const auto& [type, bytes, value] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // The value stands there twice and the second is checked, which comes out right only if
    // reading the first took exactly its own bytes.
    EXPECT_EQ(Read(Stream(ArraySinglePrimitive, 1, 2, type, bytes, bytes)).Root().At(1), value);
    EXPECT_EQ(Read(Stream(ArraySingleObject, 1, 2, ObjectNull, MemberPrimitiveTyped, type, bytes)).Root().At(1), value);
  }
}

TEST(NrbfReader, FollowsNestedSharedAndForwardReferences) {
  // Object 1 has in "next" an object -3 of the same class, with a library record just before it.
  // That object points back to 1, and both name array 4, which comes later in the stream. The
  // array holds three nulls in one record and then the string "last" at index 3.
  const Graph graph = Read(
      Stream(SystemClassWithMembersAndTypes, 1, "Node", 2, "next", "names", TypeKind::Object, TypeKind::StringArray,  //
             BinaryLibrary, 2, "Late", ClassWithId, -3, 1, MemberReference, 1, MemberReference, 4,                    //
             MemberReference, 4,                                                                                      //
             ArraySingleString, 4, 4, ObjectNullMultiple256, uint8_t{3}, BinaryObjectString, 5, "last"));

  const Object& root = graph.Root();
  const Object& inner = *graph.Follow(root.MemberNamed("next"));
  EXPECT_TRUE(inner.IsInstanceOf("Node"));
  EXPECT_EQ(graph.Follow(inner.MemberNamed("next")), &root);
  EXPECT_EQ(inner.MemberNamed("names"), root.MemberNamed("names"));
  const Object& names = *graph.Follow(root.MemberNamed("names"));
  EXPECT_EQ(graph.Follow(names.At(2)), nullptr);
  EXPECT_EQ(graph.Follow(names.At(3))->bytes, "last");
  EXPECT_EQ(root.MemberNamed("absent"), Value());
}

TEST(NrbfReader, TakesUnstatedMemberTypesFromTheClassesItKnows) {
  // The records name their members without types. "x" is matched by name, as it comes first here
  // and second in the stream, and is read as four raw bytes; "extra" is unknown to the layout and
  // read as a record.
  const ClassLayout point{"Point", {{"x", {TypeKind::Primitive, Primitive::Int32}}}};
  // The two heads differ at the end: ClassWithMembers closes with the id of its library, and the
  // system class has none.
  for (const std::string& head : {Bytes(ClassWithMembers, 1, "Point", 2, "extra", "x", 2),
                                  Bytes(SystemClassWithMembers, 1, "Point", 2, "extra", "x")}) {
    EXPECT_EQ(Read(Stream(head, ObjectNull, 42), {&point, 1}).Root().MemberNamed("x"), Whole(42));
  }
}

TEST(NrbfReader, FlattensArraysOfSeveralDimensions) {
  // The lengths are 2 and 3, so there are six elements. The lower bounds -5 and 9 are read but
  // don't shift the index, which runs from 0 to 5.
  const Graph graph = Read(Stream(BinaryArray, 1, ArrayShape::RectangularOffset, 2, 2, 3, -5, 9, TypeKind::Primitive,
                                  Primitive::Byte, std::string("abcdef")));
  EXPECT_EQ(graph.Root().length, 6);
  EXPECT_EQ(graph.Root().At(5), Whole('f'));
}

TEST(NrbfReader, StoresNothingForARunOfNulls) {
  // All elements but the last are null and the last refers to the array itself, so one stored
  // entry must serve for a length of INT_MAX.
  const Graph graph = Read(Stream(ArraySingleObject, 1, INT_MAX, ObjectNullMultiple, INT_MAX - 1, MemberReference, 1));
  EXPECT_EQ(graph.Root().entries.size(), 1u);
  EXPECT_EQ(graph.Root().At(INT_MAX - 1), Value(Reference{1}));
}

// Packed, a thousand booleans take a thousand bytes; as entries they would take twenty-four times that.
TEST(NrbfReader, RefusesAGraphThatWouldCostMoreThanItIsAllowed) {
  const std::string values(1000, '\1');
  const std::string stream = Stream(ArraySinglePrimitive, 1, 1000, Primitive::Boolean, values);
  EXPECT_THROW(Read(stream, {}, values.size() - 1), FormatError);
  // A limit of 2000 bytes lies between the 1000 needed when packed and the 24,000 needed as
  // entries, so it proves the packing. An index past the end gives an empty Value.
  EXPECT_EQ(Read(stream, {}, 2 * values.size()).Root().At(999), Value(true));
  EXPECT_EQ(Read(stream, {}, 2 * values.size()).Root().At(1000), Value());
}

TEST(NrbfReader, NestsDeeperThanTheCallStackCould) {
  constexpr int kDepth = 200'000;
  std::string nest;
  // Each array has one element, which is the next array, so the nest closes with a single null. A
  // reader that called itself for each level would run out of stack.
  for (int id = 1; id <= kDepth; ++id) nest += Bytes(ArraySingleObject, id, 1);
  EXPECT_EQ(std::ssize(Read(Stream(nest, ObjectNull)).objects), kDepth);
}

TEST(NrbfReader, RejectsWhatIsNotValid) {
  // The boasted lengths promise far more than the stream holds and must be refused before memory
  // is set aside for them; the string's five bytes encode INT_MAX. The four dimensions multiply to
  // 2^64, which wraps to 0 in 64 bits, so looking at the product alone would let them through.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"no header", Bytes(BinaryObjectString, 1, "a", MessageEnd)},
      {"another version", Bytes(SerializationHeader, 1, -1, 2, 0, BinaryObjectString, 1, "a", MessageEnd)},
      {"no root", Stream(BinaryObjectString, 2, "a")},
      {"unknown record", Stream(uint8_t{21})},
      {"stray value", Stream(BinaryObjectString, 1, "a", ObjectNull)},
      {"shared id", Stream(BinaryObjectString, 1, "a", BinaryObjectString, 1, "b")},
      {"dangling reference", Stream(ArraySingleObject, 1, 1, MemberReference, 9)},
      {"class of no object", Stream(ClassWithId, 1, 1)},
      {"class of an array", Stream(ArraySingleObject, 1, 1, ClassWithId, 2, 1)},
      {"negative length", Stream(ArraySingleObject, 1, -1)},
      {"too few elements", Stream(ArraySingleObject, 1, 2, ObjectNull)},
      {"too many nulls", Stream(ArraySingleObject, 1, 2, ObjectNullMultiple, 3)},
      {"boasted elements", Stream(ArraySinglePrimitive, 1, INT_MAX, Primitive::Int64)},
      {"boasted members", Stream(SystemClassWithMembers, 1, "A", INT_MAX)},
      {"boasted string", Stream(BinaryObjectString, 1, std::string("\xff\xff\xff\xff\x07"))},
      {"overflowing dimensions",
       Stream(BinaryArray, 1, ArrayShape::Rectangular, 4, 1 << 16, 1 << 16, 1 << 16, 1 << 16, TypeKind::Object)},
      {"unknown primitive", Stream(ArraySinglePrimitive, 1, 1, uint8_t{4}, 0)},
  };
  for (const auto& [name, bytes] : cases) EXPECT_THROW(Read(bytes), FormatError) << name;
}

TEST(NrbfWriter, WritesLongNamesThatReadBack) {
  // A length of 20,000 doesn't fit in two groups of seven bits, which end at 16,383, so the writer
  // has to spread it over three bytes.
  const ClassLayout layout{std::string(20'000, 'n'), {{"boxed", {}}}};
  const Graph graph = Read(Writer::Write("Library", [&](Writer& out, ObjectId id) {
    out.BeginInstance(id, layout);
    out.Boxed(0.5f);
  }));
  EXPECT_TRUE(graph.Root().IsInstanceOf(layout.name));
  // The float comes back as a double; 0.5 is exact in both, so plain equality holds.
  EXPECT_EQ(graph.Root().MemberNamed("boxed"), Value(0.5));
}

}  // namespace
}  // namespace nrbf
