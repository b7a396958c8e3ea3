/*
 * Draws jewellery by painting gradients and small shapes straight onto the cairo context, with y
 * growing upwards, so a hanging part has a negative y offset. Larger motifs are built from smaller
 * ones: a Kundan is beads under a gem, and the two earrings combine gems, pearls, chains and metal
 * shapes. Later calls paint over earlier ones, so call order decides what overlaps. Sizes scale
 * with the radius or size passed in.
 */
#include "jewels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace artgen {

void MetalSource(cairo_t* cr, Pt a, Pt b, const Metal& m) {
    SetLinear(cr, a, b, {{0, m.light}, {0.45, m.mid}, {0.7, m.light}, {1, m.dark}});
}

void MetalFill(cairo_t* cr, const Poly& shape, const Metal& m, double rim) {
    if (shape.size() < 3) return;
    const Box b = BoundsOf(shape);
    AddPoly(cr, shape);
    MetalSource(cr, {b.x0, b.y1}, {b.x1, b.y0}, m);
    if (rim > 0) {
        // Keeps the path for the rim stroke, which is centred on the edge, so half of the rim
        // width lies outside the shape.
        cairo_fill_preserve(cr);
        SetColour(cr, m.dark);
        cairo_set_line_width(cr, rim);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Gem(cairo_t* cr, Pt c, double r, const Stone& s) {
    // The gradient centre is shifted up and left by about 0.42r, so the far lower-right edge is
    // about 1.42r away and reaches the darkest stop at 1.3r.
    SetRadial(cr, c + Pt{-0.3 * r, 0.3 * r}, r * 1.3,
              {{0, Lighten(s.body, 0.35)}, {0.6, s.body}, {1, Darken(s.body, 0.45)}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
    FillPoly(cr, Star(c, r * 0.62, r * 0.3, 4, kPi / 4), s.glint, 0.35);
    Dot(cr, c + Pt{-0.35 * r, 0.35 * r}, r * 0.22, s.glint, 0.9);
}

void GemDrop(cairo_t* cr, Pt top, double len, double width, const Stone& s, double angle) {
    const Poly d = Drop(top, len, width, angle);
    AddPoly(cr, d);
    // The tip lies len along the angle, so the shading follows the drop however it is turned.
    const Pt tip = top + Rotate({len, 0}, angle);
    SetLinear(cr, top, tip, {{0, Lighten(s.body, 0.3)}, {0.6, s.body}, {1, Darken(s.body, 0.4)}});
    cairo_fill(cr);
    Dot(cr, Lerp(top, tip, 0.45) + Rotate({0, width * 0.18}, angle), width * 0.14, s.glint, 0.9);
}

void Pearl(cairo_t* cr, Pt c, double r) {
    SetRadial(cr, c + Pt{-0.35 * r, 0.35 * r}, r * 1.4,
              {{0, {1, 1, 1}}, {0.5, {0.96, 0.93, 0.88}}, {1, {0.72, 0.66, 0.62}}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

void Bead(cairo_t* cr, Pt c, double r, const Metal& m) {
    SetRadial(cr, c + Pt{-0.35 * r, 0.35 * r}, r * 1.4, {{0, m.light}, {0.55, m.mid}, {1, m.dark}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
}

// Petals reach 1.05r + 0.32r = 1.37r from the centre, so leave room beyond r. They come first
// because the central disc must cover their inner halves.
void Kundan(cairo_t* cr, Pt c, double r, const Metal& m, const Stone& s, int petals) {
    for (int i = 0; i < petals; ++i) {
        const double a = 2 * kPi * i / petals;
        Bead(cr, c + Rotate({r * 1.05, 0}, a), r * 0.32, m);
    }
    Bead(cr, c, r * 1.02, m);
    Gem(cr, c, r * 0.72, s);
}

void BeadString(cairo_t* cr, const Poly& line, double r, int kind, const Metal& m, const Stone& s) {
    // One bead per 2.1r, just over a diameter, rounded down: length 100 with r 5 gives 9. Lines
    // that are too short still ask for 2. r must be above zero, as it divides the length.
    const int count = std::max(2, static_cast<int>(PolyLength(line) / (r * 2.1)));
    const auto stations = Spaced(line, count);
    for (size_t i = 0; i < stations.size(); ++i) {
        const Pt p = stations[i].p;
        switch (kind) {
            case 0:
                Bead(cr, p, r, m);
                break;
            case 1:
                Pearl(cr, p, r);
                break;
            case 2:
                Gem(cr, p, r, s);
                break;
            default:
                if (i % 2) {
                    Gem(cr, p, r * 0.9, s);
                } else {
                    Bead(cr, p, r * 0.7, m);
                }
                break;
        }
    }
}

void Chain(cairo_t* cr, const Poly& line, double width, const Metal& m) {
    StrokeLine(cr, line, m.dark, width * 1.5);
    StrokeLine(cr, line, m.mid, width);
    cairo_set_dash(cr, std::array<double, 2>{width * 1.2, width * 1.2}.data(), 2, 0);
    StrokeLine(cr, line, m.light, width * 0.5);
    // The dash is context state; left set, it would break up later strokes.
    cairo_set_dash(cr, nullptr, 0, 0);
}

// At size 100 the bell hangs from 34 to about 84 below top, and the middle fringe pearl ends at
// about 101.
void Jhumka(cairo_t* cr, Pt top, double size, const Metal& m, const Stone& s) {
    const double s1 = size;
    Kundan(cr, top + Pt{0, -0.12 * s1}, 0.12 * s1, m, s, 6);
    Chain(cr, {top + Pt{0, -0.22 * s1}, top + Pt{0, -0.34 * s1}}, 0.03 * s1, m);
    // the bell
    const Pt b = top + Pt{0, -0.34 * s1};
    const Poly bell = Smooth({b + Pt{-0.05 * s1, 0}, b + Pt{0.05 * s1, 0}, b + Pt{0.2 * s1, -0.22 * s1},
                              b + Pt{0.3 * s1, -0.45 * s1}, b + Pt{0, -0.5 * s1},
                              b + Pt{-0.3 * s1, -0.45 * s1}, b + Pt{-0.2 * s1, -0.22 * s1}},
                             true, 5);
    MetalFill(cr, bell, m, 0.015 * s1);
    for (int i = -2; i <= 2; ++i) Dot(cr, b + Pt{i * 0.1 * s1, -0.36 * s1}, 0.03 * s1, s.body);
    for (int i = -3; i <= 3; ++i) {
        // Outer strands start higher, by 0.015 of the size per step, to follow the bell's curved
        // lip.
        const Pt p = b + Pt{i * 0.09 * s1, -0.5 * s1 + std::abs(i) * 0.015 * s1};
        Chain(cr, {p, p + Pt{0, -0.1 * s1}}, 0.015 * s1, m);
        Pearl(cr, p + Pt{0, -0.13 * s1}, 0.04 * s1);
    }
}

void Chandbali(cairo_t* cr, Pt top, double size, const Metal& m, const Stone& s) {
    Gem(cr, top + Pt{0, -0.08 * size}, 0.08 * size, s);
    const Pt c = top + Pt{0, -0.48 * size};
    Poly moon = Arc(c, 0.4 * size, 0.34 * size, kPi * 1.02, kPi * 1.98, 18);
    // Runs backwards so that the joined outline does not cross itself. Its raised centre makes the
    // crescent thickest at the bottom: at size 100, 34 - 12 = 22 deep there, against about 12 at
    // the sides.
    const Poly inner = Arc(c + Pt{0, 0.08 * size}, 0.28 * size, 0.2 * size, kPi * 1.98, kPi * 1.02, 18);
    moon.insert(moon.end(), inner.begin(), inner.end());
    MetalFill(cr, moon, m, 0.012 * size);
    // Arches over the top from one side to the other, its crown meeting the bottom of the gem.
    Chain(cr, Arc(c, 0.4 * size, 0.34 * size, kPi * 0.9, kPi * 0.1, 8), 0.02 * size, m);
    for (const auto& st : Spaced(Arc(c, 0.33 * size, 0.27 * size, kPi * 1.1, kPi * 1.9, 12), 5))
        Gem(cr, st.p, 0.035 * size, s);
    for (const auto& st : Spaced(Arc(c, 0.42 * size, 0.36 * size, kPi * 1.05, kPi * 1.95, 16), 9)) {
        Pearl(cr, st.p + Pt{0, -0.05 * size}, 0.03 * size);
    }
}

void Sparkle(cairo_t* cr, Pt c, double r, Rgb colour, double alpha) {
    // The small inner radius pinches the star into four thin arms.
    FillPoly(cr, Star(c, r, r * 0.18, 4), colour, alpha);
}

}  // namespace artgen
