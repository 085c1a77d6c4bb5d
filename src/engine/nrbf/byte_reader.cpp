// The encodings of the format's primitive values.
#include "engine/nrbf/byte_reader.h"

#include "engine/nrbf/reader.h"

namespace nrbf {

// Decodes primitives off the front of a view, with every read going through Take, so that a short
// stream throws. SizeOf and Bare must agree on each type, because a packed array keeps its raw
// bytes and hands Bare a slice of SizeOf bytes later. A size of 0 means that the values must be
// decoded one after another.
size_t SizeOf(Primitive type) {
  switch (type) {
    case Primitive::Boolean:
    case Primitive::Byte:
    case Primitive::SByte: return 1;
    case Primitive::Int16:
    case Primitive::UInt16: return 2;
    case Primitive::Int32:
    case Primitive::UInt32:
    case Primitive::Single: return 4;
    case Primitive::Int64:
    case Primitive::UInt64:
    case Primitive::TimeSpan:
    case Primitive::DateTime:
    case Primitive::Double: return 8;
    case Primitive::Char:
    case Primitive::Decimal: return 0;
  }
  throw FormatError("unknown primitive type");
}

// The result points into the caller's bytes and lives no longer than they do. A failed call
// consumes nothing.
std::string_view ByteReader::Take(size_t size) {
  if (size > rest_.size()) throw FormatError("the stream ends early");
  const std::string_view taken = rest_.substr(0, size);
  rest_.remove_prefix(size);
  return taken;
}

int32_t ByteReader::Count() {
  const auto count = Fixed<int32_t>();
  if (count < 0) throw FormatError("a count is negative");
  return count;
}

// The length comes seven bits at a time, lowest first, in at most five bytes.
std::string_view ByteReader::String() {
  // Wider than the limit, since a fifth byte reaches bit 34. Bytes 0xAC 0x02 give 0x2C + (2 << 7)
  // = 300.
  uint64_t length = 0;
  for (int shift = 0; shift < 5 * 7; shift += 7) {
    const uint64_t byte = Fixed<uint8_t>();
    length |= (byte & 0x7f) << shift;
    if (byte < 0x80 && length <= INT32_MAX) return Take(static_cast<size_t>(length));
    if (byte < 0x80) break;
  }
  throw FormatError("a string is too long");
}

int64_t ByteReader::CodePoint() {
  const auto lead = Fixed<uint8_t>();
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  if (size == 1 || size > 4) throw FormatError("a character is not UTF-8");
  // The leading ones give the sequence's length and the rest is payload: 0xE2 has three and leaves
  // 2, so 0xE2 0x82 0xAC becomes 0x20AC.
  int64_t code = lead & (0x7f >> size);
  for (const char byte : Take(size - 1)) code = code << 6 | (byte & 0x3f);
  return code;
}

Value ByteReader::Bare(Primitive type) {
  switch (type) {
    case Primitive::Boolean: return Fixed<uint8_t>() != 0;
    case Primitive::Char: return CodePoint();
    case Primitive::Byte: return int64_t{Fixed<uint8_t>()};
    case Primitive::SByte: return int64_t{Fixed<int8_t>()};
    case Primitive::Int16: return int64_t{Fixed<int16_t>()};
    case Primitive::UInt16: return int64_t{Fixed<uint16_t>()};
    case Primitive::Int32: return int64_t{Fixed<int32_t>()};
    case Primitive::UInt32: return int64_t{Fixed<uint32_t>()};
    case Primitive::Int64:
    // From 2^63 up, these come out negative.
    case Primitive::UInt64:
    case Primitive::TimeSpan:
    case Primitive::DateTime: return Fixed<int64_t>();
    case Primitive::Single: return double{Fixed<float>()};
    case Primitive::Double: return Fixed<double>();
    // Read only to move past its text.
    case Primitive::Decimal: String(); return {};
  }
  throw FormatError("unknown primitive type");
}

}  // namespace nrbf
