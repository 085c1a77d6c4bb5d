// How much memory a call takes from the heap, as this test program's own operator new counts it.
#pragma once

#include <cstddef>

namespace Heap {

void StartCounting();
size_t PeakSinceStart();

// The most that the heap held at once while the call ran, beyond what it held before.
size_t PeakDuring(const auto& call) {
  StartCounting();
  call();
  return PeakSinceStart();
}

}  // namespace Heap
