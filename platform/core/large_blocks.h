#pragma once
// How the process gives memory back. The game's large blocks (decoded pictures, their levels, held
// samples, canvases) come and go with the scenes and are made on several threads; by default the C
// library keeps freed ones for reuse in per-thread heaps (raising the size above which it maps blocks
// of their own each time one is freed), so the process's resident memory stays at its highest point.
// ReturnLargeBlocks makes every block of at least kLeast bytes a mapping of its own, given back to the
// system as soon as it is freed. Called once at start, before the worker threads.
#include <cstddef>

namespace LargeBlocks {
inline constexpr size_t kLeast = size_t(256) << 10;
// False where the C library has no such setting (nothing changes then).
bool ReturnLargeBlocks();
}  // namespace LargeBlocks
