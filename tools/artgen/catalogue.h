// The list of every sprite of the art pack: its resource path, how it is placed and how it is drawn.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"
#include "rig.h"

namespace artgen {

struct SpriteJob {
    std::string path;  // resource path without ".png"
    bool on_rig = false;
    // rig sprites: drawn in rig units over the layer's box, cropped, pivot at the rig origin
    Box box;
    double ppu = 100;
    double rest_scale = 1;
    // flat sprites: drawn in pixels, centre pivot
    int width = 0, height = 0;
    DrawFn draw;
};

std::vector<SpriteJob> BuildCatalogue();

// The sprites of a full bride for the review picture, bottom layer first.
struct PreviewLayer {
    rig::LayerId layer;
    std::string path;
};
std::vector<std::vector<PreviewLayer>> PreviewBrides();

}  // namespace artgen
