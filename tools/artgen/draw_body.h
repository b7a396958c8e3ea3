// The bride's skin layers: face, body and the two arms, in any skin tone.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace artgen {

void DrawFaceSkin(cairo_t* cr, Rgb tone);
void DrawBodySkin(cairo_t* cr, Rgb tone);
// side -1 is the screen-left arm, +1 the screen-right arm.
void DrawArmSkin(cairo_t* cr, Rgb tone, int side);
// Just the right hand (no arm), for thumbnails of hand items.
void DrawHandSkin(cairo_t* cr, Rgb tone);
// The outline colour that goes with a tone.
Rgb SkinLine(Rgb tone);

}  // namespace artgen
