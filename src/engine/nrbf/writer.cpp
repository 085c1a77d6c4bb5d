// The layouts of the records that we write.
#include "engine/nrbf/writer.h"

namespace nrbf {

// Other readers of the format look these names up, so they must be spelled just so.
std::string NullableTypeName(Primitive type) {
  // Whatever is neither Boolean nor Single is named Int32, which fits the three types that Scalar
  // admits.
  const std::string name = type == Primitive::Boolean ? "Boolean" : type == Primitive::Single ? "Single" : "Int32";
  return "System.Nullable`1[[System." + name +
         ", mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
}

// Bodies run from a queue and not by recursion: Refer appends to it while the front body runs, so
// each object is written whole before the next begins, and a deep graph needs no deep stack.
std::string Writer::Write(std::string_view library, Body root) {
  Writer writer;
  writer.Put(RecordType::SerializationHeader, kRootId, kNoHeaders, kMajorVersion, kMinorVersion);
  writer.Put(RecordType::BinaryLibrary, kLibraryId);
  writer.PutString(library);
  writer.waiting_.emplace_back(kRootId, std::move(root));
  for (; !writer.waiting_.empty(); writer.waiting_.pop_front()) {
    // These references stay good while the body calls Refer, because a deque does not move its
    // elements when it grows at the end. The entry is popped only after its body has returned.
    const auto& [id, body] = writer.waiting_.front();
    body(writer, id);
  }
  writer.Put(RecordType::MessageEnd);
  return std::move(writer.bytes_);
}

void Writer::BeginInstance(ObjectId id, const ClassLayout& layout) {
  // Layouts are told apart by name alone, so one name must always stand for the same members. A
  // later instance just points to the id of the first.
  const auto [first, isFirst] = firstInstances_.try_emplace(layout.name, id);
  if (!isFirst) return Put(RecordType::ClassWithId, id, first->second);

  Put(RecordType::ClassWithMembersAndTypes, id);
  PutString(layout.name);
  Put(static_cast<int32_t>(layout.members.size()));
  for (const Member& member : layout.members) PutString(member.name);
  for (const Member& member : layout.members) Put(member.type.kind);
  for (const Member& member : layout.members) PutTypeDetails(member.type);
  Put(kLibraryId);
}

void Writer::BeginArray(ObjectId id, size_t length, const Type& elements) {
  constexpr int32_t kRank = 1;
  Put(RecordType::BinaryArray, id, ArrayShape::Single, kRank, static_cast<int32_t>(length), elements.kind);
  PutTypeDetails(elements);
}

void Writer::Int32Array(ObjectId id, std::span<const int32_t> values) {
  Put(RecordType::ArraySinglePrimitive, id, static_cast<int32_t>(values.size()), Primitive::Int32);
  for (const int32_t value : values) Put(value);
}

void Writer::Refer(Body body) {
  // The id goes into the stream before its object exists. Ids 1 and 2 belong to the root and the
  // library, so the first reference gets 3.
  Put(RecordType::MemberReference, nextId_);
  waiting_.emplace_back(nextId_++, std::move(body));
}

void Writer::PutString(std::string_view text) {
  // The length goes out seven bits at a time, lowest first, with the top bit set on all bytes but
  // the last: 300 becomes AC 02.
  size_t length = text.size();
  for (; length >= 0x80; length >>= 7) Put(static_cast<uint8_t>(length | 0x80));
  Put(static_cast<uint8_t>(length));
  bytes_ += text;
}

void Writer::PutTypeDetails(const Type& type) {
  switch (type.kind) {
    case TypeKind::Primitive:
    case TypeKind::PrimitiveArray: return Put(type.primitive);
    case TypeKind::SystemClass: return PutString(type.className);
    case TypeKind::Class: PutString(type.className); return Put(kLibraryId);
    default: return;
  }
}

}  // namespace nrbf
