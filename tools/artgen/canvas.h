// Drawing surfaces of the generator: rig sprites (drawn in rig units, cropped, pivot recorded) and
// flat sprites (drawn in pixels, centre pivot).
#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "shapes.h"

namespace artgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

using DrawFn = std::function<void(cairo_t*)>;

// A finished sprite: its image, its pivot normalised from the bottom-left corner, and the pixels per
// unit to record for it.
struct Sprite {
    Surface image;
    double pivot_x = 0.5, pivot_y = 0.5;
    double ppu = 100;
};

// Draws `draw` in rig units over `box` at `ppu` pixels per unit, then crops the image to its drawn
// pixels. The pivot is where the rig origin falls in the cropped image; the recorded ppu is
// ppu * rest_scale, so that a node resting at scale `rest_scale` shows the sprite at rig size.
Sprite DrawRigSprite(const Box& box, double ppu, double rest_scale, const DrawFn& draw);

// Draws `draw` in pixels (origin top-left, y down) on a w x h image with a centre pivot.
Sprite DrawFlatSprite(int w, int h, double ppu, const DrawFn& draw);

// Maps the rig box `view` into the pixel square (x, y, size) of the current pixel space, y up,
// keeping the aspect ratio and centring the box.
void FitRigBox(cairo_t* cr, const Box& view, double x, double y, double size);

// Sets rig space (y up) over the whole pixel image: `box` at `ppu` pixels per unit.
void UseRigSpace(cairo_t* cr, const Box& box, double ppu);

// Bounding box of the pixels with any opacity; false when the image is empty.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};
bool OpaqueBounds(cairo_surface_t* image, PixelRect& out);

// Writes the image as PNG; false (with `error` set) on failure.
bool WritePng(cairo_surface_t* image, const std::string& file, std::string& error);

}  // namespace artgen
