// Dresses and drapes of the bride: lehenga, saree, frock, the default outfit, dupatta and heels.
#pragma once

#include <cairo.h>

#include "palette.h"
#include "patterns.h"

namespace artgen {

// The blouse worn with the lehenga and the saree.
struct CholiDesign {
    Rgb colour, trim;
    int neckline = 0;  // 0 round, 1 sweetheart, 2 deep V
    Motif motif = Motif::Dot;
};

struct LehengaDesign {
    Fabric fabric;
    CholiDesign choli;
    int panels = 12;  // kalis of the flared skirt
    double hem_half_width = 10;
    BorderStyle border = BorderStyle::Zari;
    double border_height = 5;
    Motif buti = Motif::Flower;
    double buti_spacing = 2.6;
    bool knee_band = false;
    bool heavy = false;  // dense zari jaal (wedding-event pieces)
};
void DrawLehenga(cairo_t* cr, const LehengaDesign& d);

struct SareeDesign {
    Fabric fabric;
    Rgb pallu;  // ground of the pallu end
    CholiDesign choli;
    BorderStyle border = BorderStyle::Zari;
    double border_height = 2.2;
    Motif buti = Motif::Dot;
    int pleats = 7;
    bool silk = false;  // broad contrasting temple borders (wedding-event pieces)
};
void DrawSaree(cairo_t* cr, const SareeDesign& d);

struct FrockDesign {
    Fabric fabric;
    int tiers = 1;
    double hem_half_width = 8.5;
    double hem_y = -41;
    Motif motif = Motif::Flower;
    bool net = false;  // sheer sparkling overlay
    Rgb sash;
    int neckline = 0;
};
void DrawFrock(cairo_t* cr, const FrockDesign& d);

void DrawDefaultOutfit(cairo_t* cr);

struct DupattaDesign {
    Rgb net;
    double alpha = 0.55;
    BorderStyle border = BorderStyle::Zari;
    Rgb border_ground, thread;
    Motif buti = Motif::Dot;
};
void DrawDupatta(cairo_t* cr, const DupattaDesign& d);

struct HeelsDesign {
    int style = 0;  // 0 strappy stiletto, 1 pump, 2 block heel, 3 jutti, 4 wedge, 5 kolhapuri
    Rgb colour;
    Metal metal;
    Stone stone;
};
void DrawHeels(cairo_t* cr, const HeelsDesign& d);

}  // namespace artgen
