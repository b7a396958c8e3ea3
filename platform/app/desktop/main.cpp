/*
 * Calls LargeBlocks before RunApp, whose result is the exit status.
 */
#include "app/app.h"
#include "core/large_blocks.h"

int main(int argc, char** argv) {
    LargeBlocks::ReturnLargeBlocks();
    return RunApp(argc, argv);
}
