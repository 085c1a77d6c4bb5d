// Reads any MS-NRBF object graph, in time and memory that grow only with the stream's size.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace nrbf {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A stream may leave out the member types of a class that its reader is expected to know; `known` supplies those.
// Throws FormatError for a stream that is not valid, or whose graph would hold more than `maxCost` bytes of memory.
// Without that limit, a graph may take more than twenty times the memory of its stream.
Graph Read(std::string_view bytes, std::span<const ClassLayout> known = {}, size_t maxCost = SIZE_MAX);

}  // namespace nrbf
