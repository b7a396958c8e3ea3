#include <malloc.h>

#include "app/app.h"

int main(int argc, char** argv) {
    // Decoded pictures and canvases are megabytes each: blocks of 1 MiB and more get their own mapping,
    // so freeing them gives the memory back to the system instead of leaving it in the heap.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    return RunApp(argc, argv);
}
