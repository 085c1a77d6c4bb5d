// Reads any MS-NRBF object graph, in time and memory that grow only with the stream's size.
#pragma once

#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/nrbf/graph.h"

namespace nrbf {

struct FormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A stream may leave out the member types of a class that its reader is expected to know; `known` supplies those.
// Throws FormatError for a stream that is not valid.
Graph Read(std::string_view bytes, std::span<const ClassLayout> known = {});

}  // namespace nrbf
