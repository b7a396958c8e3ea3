#pragma once
// How the process gives memory back. Decoded pictures, their levels and the canvases are megabytes each
// and come and go with the scenes; by default the C library keeps freed ones in its heaps (and raises
// the size above which it maps a block on its own each time one is freed), so the resident memory
// stays at its highest point. ReturnLargeBlocks gives every block of at least kLeast bytes a mapping of
// its own, handed back to the system as soon as it is freed. Called once at start, before any thread.
#include <cstddef>

namespace LargeBlocks {
inline constexpr size_t kLeast = size_t(1) << 20;
// False where the C library has no such setting (nothing changes then).
bool ReturnLargeBlocks();
}  // namespace LargeBlocks
