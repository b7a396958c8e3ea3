// One record of manifest.json: image size, pivot normalised from the bottom-left, pixels per unit.
#pragma once

namespace artgen {

struct ManifestEntry {
    int w = 0, h = 0;
    double pivot_x = 0.5, pivot_y = 0.5;
    double ppu = 100;
};

}  // namespace artgen
