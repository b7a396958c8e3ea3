// bd_artgen <out dir> [--threads N]: draws the generated art pack of Bridal Duel into <out dir>.
//
// Output:
//   <path>.png for every sprite of the catalogue (catalogue.cpp lists the path families and the UI kit)
//   manifest.json   where each sprite sits, read by the engine's resource loader:
//                     {"sprites": {"<path without .png>": {"w": W, "h": H, "pivot": [px, py], "ppu": P}}}
//                   W x H is the image size, the pivot is normalised from the bottom-left corner
//                   ([0.5, 0.5] is the centre; rig sprites are cropped to their drawing, so their pivot,
//                   the rig origin, may lie outside [0, 1]) and P is the pixels per world unit at which
//                   the sprite shows at its rig size on a node at its rest scale. A file placed under
//                   Assets/Resources/<path>.png replaces the generated one.
//   rig.json        the rig's layer nodes with their sorting orders and rest scales
//   contact_sheet.png, rig_preview.png   review pictures (every sprite; full brides on the rig)
// Files an earlier run listed in manifest.json and the catalogue no longer has are removed.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "pack.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: bd_artgen <out dir> [--threads N]\n");
        return 2;
    }
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    if (argc == 4) {
        threads = std::atoi(argv[3]);
        if (std::string(argv[2]) != "--threads" || threads < 1) {
            std::fprintf(stderr, "usage: bd_artgen <out dir> [--threads N]\n");
            return 2;
        }
    }
    artgen::PackReport report;
    std::string error;
    const bool ok = artgen::GeneratePack(argv[1], threads, report, error);
    // Release the font caches of cairo's text API so that leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    if (!ok) {
        std::fprintf(stderr, "bd_artgen: %s\n", error.c_str());
        return 1;
    }
    std::printf("bd_artgen: %d sprites in %.1f s (%d threads) -> %s\n", report.sprites, report.seconds,
                threads, argv[1]);
    return 0;
}
