// Wedding venues behind the bride, drawn in pixels (origin top-left, y down).
#pragma once

#include <cairo.h>

namespace artgen {

enum class Venue {
    Default,
    Mandap,
    PalaceCourtyard,
    MarigoldGarden,
    Beach,
    NightLights,
    Temple,
    Haveli,
    Stage,
    LotusPond
};

void DrawVenue(cairo_t* cr, Venue v, double w, double h);

}  // namespace artgen
