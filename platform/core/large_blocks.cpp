#include "core/large_blocks.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace LargeBlocks {
bool ReturnLargeBlocks() {
#if defined(__GLIBC__)
    // A fixed threshold also stops it from growing; freed space at the top of a heap beyond the trim
    // threshold is given back too.
    return mallopt(M_MMAP_THRESHOLD, static_cast<int>(kLeast)) == 1 &&
           mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kLeast)) == 1;
#else
    return false;
#endif
}
}  // namespace LargeBlocks
