#pragma once

#include <cstddef>

namespace loramel {

// How many times the program has asked for memory with `new` so far. Whatever must allocate nothing reads it before
// and after.
size_t AllocationCount();

}  // namespace loramel
