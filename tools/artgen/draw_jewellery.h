// Jewellery of the neck and face: haar, mangalsutra, necklace, earrings, bindi, nose ring, maang tikka.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace artgen {

struct JewelDesign {
    Metal metal;
    Stone stone;
    Stone accent;
    int style = 0;
    int strands = 1;
};

void DrawHaar(cairo_t* cr, const JewelDesign& d);         // style: pendant 0..3; strands 1..3
void DrawMangalSutar(cairo_t* cr, const JewelDesign& d);  // style: pendant 0..4; strands 1..2
void DrawNecklace(cairo_t* cr, const JewelDesign& d);     // style 0..4
void DrawEarrings(cairo_t* cr, const JewelDesign& d);     // style 0..6
void DrawNoseRing(cairo_t* cr, const JewelDesign& d);     // style 0..4
void DrawMangTikka(cairo_t* cr, const JewelDesign& d);    // style 0..5

struct BindiDesign {
    Rgb colour;
    Metal metal;
    Stone stone;
    int style = 0;  // 0 dot, 1 dot and dots, 2 drop, 3 stone star, 4 crescent, 5 tilak, 6 jewelled
};
void DrawBindi(cairo_t* cr, const BindiDesign& d);

}  // namespace artgen
