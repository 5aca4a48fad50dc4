/*
 * Counts calls of the replaced operator new, per thread, and lets an AllocationCounter report how
 * far that count grew between its construction and its destruction.
 */
#include "allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {
thread_local std::int64_t allocationCount = 0;
}

// The library's array and nothrow forms all come through these.
void* operator new(std::size_t size) {
  ++allocationCount;
  // malloc(0) may return null, which would pass for a failure here, so zero becomes one byte.
  void* memory = std::malloc(std::max<std::size_t>(size, 1));
  if (!memory) throw std::bad_alloc();
  return memory;
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

std::int64_t AllocationCount() { return allocationCount; }

AllocationCounter::~AllocationCounter() {
  // Read before the entry is added below, as that may allocate too.
  const auto count = static_cast<double>(AllocationCount() - _countBefore);
  _state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}
