// Replaces the program's operator new and delete, to count the bytes that the heap holds.
#include "definitions/heap.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Since the last start; it goes below zero where older memory is freed.
std::atomic<ptrdiff_t> held = 0;
std::atomic<ptrdiff_t> peak = 0;

void* Allocate(size_t size) noexcept {
  void* memory = std::malloc(std::max<size_t>(size, 1));
  if (!memory) return nullptr;
  const ptrdiff_t now = held += static_cast<ptrdiff_t>(malloc_usable_size(memory));
  for (ptrdiff_t most = peak; now > most && !peak.compare_exchange_weak(most, now);) {
  }
  return memory;
}

void Free(void* memory) noexcept {
  if (!memory) return;
  held -= static_cast<ptrdiff_t>(malloc_usable_size(memory));
  std::free(memory);
}

}  // namespace

namespace Heap {

void StartCounting() { held = peak = 0; }
size_t PeakSinceStart() { return static_cast<size_t>(peak.load()); }

}  // namespace Heap

// Every form of the single-object operators is replaced, so that each allocation is freed by its own kind.
void* operator new(size_t size) {
  if (void* memory = Allocate(size)) return memory;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void operator delete(void* memory) noexcept { Free(memory); }
void operator delete(void* memory, size_t) noexcept { Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Free(memory); }
