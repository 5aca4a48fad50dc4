/// Counts the calling thread's allocations: the benchmark program replaces `operator new`.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

std::int64_t AllocationCount();

/// Make it just before the timed loop; it reports the counter "allocations", per iteration.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state) : _state(state) {}
  ~AllocationCounter();

 private:
  benchmark::State& _state;
  std::int64_t _countBefore = AllocationCount();
};
