// Face layers: eye lenses, eye shadow, lips, hair, and the pictures the makeup brushes paint with.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace artgen {

void DrawLens(cairo_t* cr, Rgb iris);
void DrawEyeShadow(cairo_t* cr, Rgb shade);
void DrawLips(cairo_t* cr, Rgb colour, bool gloss);

struct HairDesign {
    Rgb colour;
    int style = 0;  // 0 loose straight, 1 top bun, 2 long braid, 3 waves, 4 side-swept, 5 half-up, 6 curls
    bool side_parting = false;
    int flowers = 0;  // 0 none, 1 jasmine gajra, 2 roses
};
void DrawHair(cairo_t* cr, const HairDesign& d);

// Brush pictures, drawn in the makeup frame (rig::kMakeupBox).
enum class BrushPicture { Blush, EyeShadow, Mascara, Liner, LipStick };
void DrawBrushPicture(cairo_t* cr, BrushPicture kind, Rgb colour);

}  // namespace artgen
