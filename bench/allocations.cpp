/*
 * Replaces the global `new` and `delete` with ones over malloc and free, and counts the requests
 * of each thread apart.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread, but the library's own threads may allocate meanwhile.
thread_local size_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // malloc(0) may answer null, which would pass for a lack of memory, so an empty request takes
  // one byte.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

size_t loramel::AllocationCount() { return allocations; }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
