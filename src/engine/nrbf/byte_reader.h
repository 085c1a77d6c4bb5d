// Takes the format's numbers and strings off the front of a stream, never reading past its end.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace nrbf {

// The bytes of one value of the type, or 0 where that varies from value to value.
size_t SizeOf(Primitive type);

// Throws FormatError where the bytes run out or make no sense.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  T Fixed() {
    static_assert(std::endian::native == std::endian::little);
    T value;
    std::memcpy(&value, Take(sizeof value).data(), sizeof value);
    return value;
  }

  // A length or a number of things, which cannot be negative.
  int32_t Count();
  std::string_view String();
  Value Bare(Primitive type);
  std::string_view Take(size_t size);

  size_t Remaining() const { return rest_.size(); }

 private:
  int64_t CodePoint();

  std::string_view rest_;
};

}  // namespace nrbf
