/*
 * Fixes glibc's mmap threshold at kLeast, 1 MiB; with other C libraries it reports false.
 */
#include "core/large_blocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace LargeBlocks {
bool ReturnLargeBlocks() {
#if defined(__GLIBC__)
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLeast)) == 1;
#else
    return false;
#endif
}
}  // namespace LargeBlocks
