#pragma once
// Heap allocations counted by replacing the global operator new of the executable that links this.
#include <benchmark/benchmark.h>

#include <atomic>

extern std::atomic<long> g_allocations;

// Sets the "allocs" counter: heap allocations per iteration since `before` (a g_allocations reading
// taken after a warm-up iteration outside the loop).
void CountAllocations(benchmark::State& state, long before);
