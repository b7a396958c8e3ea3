// What the bride wears on her hands: mehndi, bangles, the gana hand ornament and the bag.
#pragma once

#include <cairo.h>

#include "palette.h"

namespace artgen {

// Hand items are designed on the right hand; side -1 mirrors them onto the left.
struct MehndiDesign {
    Rgb ink;
    int hand = 0;     // 0 mandala, 1 lotus, 2 paisley, 3 peacock fan, 4 vine
    int fingers = 0;  // 0 filled tips, 1 dotted, 2 vines, 3 tips and bands
    int forearm = 0;  // 0 wrist band only, 1 bands, 2 rising vine, 3 lattice
};
void DrawMehndi(cairo_t* cr, const MehndiDesign& d, int side);

struct BanglesDesign {
    Rgb a, b;  // alternating glass colours
    Metal metal;
    Stone stone;
    int count = 8;
    int style =
        0;  // 0 glass and gold, 1 bridal chooda, 2 gold kadas, 3 stone-set kada pair, 4 thin glass stack
};
void DrawBangles(cairo_t* cr, const BanglesDesign& d, int side);

struct GanaDesign {
    Metal metal;
    Stone stone;
    int medallion = 0;  // 0 kundan flower, 1 lotus, 2 sun, 3 heart, 4 pearl cluster
    int rings = 3;      // 1 (middle finger), 3 or 5 finger rings
    bool pearls = false;
};
void DrawGana(cairo_t* cr, const GanaDesign& d);  // on the left hand

struct BagDesign {
    int style = 0;  // 0 potli, 1 clutch on a chain, 2 metal minaudiere, 3 envelope, 4 round bag
    Rgb colour, trim;
    Metal metal;
    Stone stone;
};
void DrawBag(cairo_t* cr, const BagDesign& d);  // hangs from the right wrist

}  // namespace artgen
