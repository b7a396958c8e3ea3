#include "allocation_counter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

std::atomic<long> g_allocations{0};

// Replacements of the global allocation functions (kept out of line: GCC would otherwise pair the
// inlined free with its built-in new and warn of a mismatch).
__attribute__((noinline)) void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept {
    std::free(p);
}
__attribute__((noinline)) void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

void CountAllocations(benchmark::State& state, long before) {
    state.counters["allocs"] =
        double(g_allocations - before) / double(std::max<int64_t>(1, state.iterations()));
}
