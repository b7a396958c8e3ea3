// Jewellery motifs: metal fills, stones, pearls, beads, chains, kundan settings, jhumka bells.
#pragma once

#include <cairo.h>

#include "palette.h"
#include "shapes.h"

namespace artgen {

// Sets a metal gradient running from a to b as the source.
void MetalSource(cairo_t* cr, Pt a, Pt b, const Metal& m);
// Fills the shape with metal, lit from the top left, and gives it a dark rim.
void MetalFill(cairo_t* cr, const Poly& shape, const Metal& m, double rim = 0.0);
void Gem(cairo_t* cr, Pt c, double r, const Stone& s);
void GemDrop(cairo_t* cr, Pt top, double len, double width, const Stone& s, double angle = -kPi / 2);
void Pearl(cairo_t* cr, Pt c, double r);
void Bead(cairo_t* cr, Pt c, double r, const Metal& m);
// A stone in a petalled metal setting.
void Kundan(cairo_t* cr, Pt c, double r, const Metal& m, const Stone& s, int petals = 8);
// Beads along a line: `kind` 0 metal, 1 pearl, 2 stone, 3 alternating metal and stone.
void BeadString(cairo_t* cr, const Poly& line, double r, int kind, const Metal& m, const Stone& s);
void Chain(cairo_t* cr, const Poly& line, double width, const Metal& m);
// A bell earring hanging from `top`, `size` tall.
void Jhumka(cairo_t* cr, Pt top, double size, const Metal& m, const Stone& s);
// A crescent earring hanging from `top`.
void Chandbali(cairo_t* cr, Pt top, double size, const Metal& m, const Stone& s);
// Small sparkle cross.
void Sparkle(cairo_t* cr, Pt c, double r, Rgb colour = {1, 1, 1}, double alpha = 0.9);

}  // namespace artgen
