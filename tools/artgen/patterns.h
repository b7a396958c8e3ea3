// Textile patterns: embroidery motifs, scattered buti, stripes, lattices and hem borders.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {

enum class Motif { Dot, Flower, Paisley, Lotus, Star, Diamond, LeafPair, Sun };
inline constexpr int kMotifCount = 8;
inline Motif MotifAt(int i) {
    return static_cast<Motif>(((i % kMotifCount) + kMotifCount) % kMotifCount);
}

// One motif centred on c, `size` across.
void DrawMotif(cairo_t* cr, Motif m, Pt c, double size, Rgb colour, Rgb accent, double angle = 0);

// Motifs on a staggered grid over the box (draw inside a clip).
void Scatter(cairo_t* cr, const Box& box, double spacing, Motif m, double size, Rgb colour, Rgb accent);
void Stripes(cairo_t* cr, const Box& box, double spacing, double width, double angle, Rgb colour,
             double alpha = 1.0);
void Lattice(cairo_t* cr, const Box& box, double spacing, double width, Rgb colour, double alpha = 1.0);

enum class BorderStyle { Zari, Scallop, Temple, PaisleyBand, LotusBand, Diamonds };
inline constexpr int kBorderCount = 6;
inline BorderStyle BorderAt(int i) {
    return static_cast<BorderStyle>(((i % kBorderCount) + kBorderCount) % kBorderCount);
}

// A border band from `curve` to its offset by `height` (to the left of the curve's direction; a
// negative height goes to the right), with edge lines and motifs.
void Border(cairo_t* cr, const Poly& curve, double height, BorderStyle style, Rgb ground, Rgb thread,
            Rgb accent);

// Sequins: small bright dots scattered pseudo-randomly (deterministic from `seed`).
void Sequins(cairo_t* cr, const Box& box, int count, double r, Rgb colour, unsigned seed);

}  // namespace artgen
