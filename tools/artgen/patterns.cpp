/*
 * Draws textile decoration straight onto a cairo context. DrawMotif is the shared building block:
 * Scatter repeats it over a staggered grid, and most Border styles place it along a curve.
 * Stripes, Lattice and Sequins instead collect their whole pattern into one path and paint it in a
 * single operation. Sizes are fractions of the motif size or band height, so a pattern keeps its
 * proportions at any scale. Coverage deliberately runs past the given box in several of these,
 * which leaves trimming to the caller's clip.
 */
#include "patterns.h"

#include <cmath>

namespace artgen {

// Parts are painted back to front, so the order of the calls inside a case decides what stays
// visible.
void DrawMotif(cairo_t* cr, Motif m, Pt c, double s, Rgb colour, Rgb accent, double angle) {
    switch (m) {
        case Motif::Dot:
            Dot(cr, c, s * 0.3, colour);
            Dot(cr, c, s * 0.12, accent);
            break;
        case Motif::Flower:
            for (int i = 0; i < 5; ++i)
                FillPoly(cr, Petal(c, s * 0.5, s * 0.32, angle + 2 * kPi * i / 5), colour);
            Dot(cr, c, s * 0.13, accent);
            break;
        case Motif::Paisley:
            FillPoly(cr, Paisley(c, s * 0.8, angle), colour);
            FillPoly(cr, Paisley(c + Pt{0, -0.05 * s}, s * 0.45, angle), accent);
            Dot(cr, c + Pt{0, -0.08 * s}, s * 0.09, colour);
            break;
        case Motif::Lotus:
            // Five petals fan out from one foot in steps of 0.42 radians. Their lengths are 0.55,
            // 0.65, 0.75, 0.65 and 0.55 of s, and the middle and outermost ones take `colour`. The
            // parity test compares with 0 because -1 % 2 is -1 in C++.
            for (int i = -2; i <= 2; ++i) {
                FillPoly(cr,
                         Petal(c + Pt{0, -0.35 * s}, s * (0.75 - 0.1 * std::abs(i)), s * 0.28,
                               angle + kPi / 2 + i * 0.42),
                         i % 2 == 0 ? colour : accent);
            }
            FillPoly(cr, Ellipse(c + Pt{0, -0.38 * s}, s * 0.35, s * 0.1), colour);
            break;
        case Motif::Star:
            FillPoly(cr, Star(c, s * 0.5, s * 0.22, 8, angle), colour);
            Dot(cr, c, s * 0.1, accent);
            break;
        case Motif::Diamond: {
            Poly d = {
                {c.x, c.y + s * 0.5}, {c.x + s * 0.32, c.y}, {c.x, c.y - s * 0.5}, {c.x - s * 0.32, c.y}};
            FillPoly(cr, d, colour);
            Poly inner = {
                {c.x, c.y + s * 0.25}, {c.x + s * 0.16, c.y}, {c.x, c.y - s * 0.25}, {c.x - s * 0.16, c.y}};
            FillPoly(cr, inner, accent);
            break;
        }
        case Motif::LeafPair:
            // Both leaves start from the same foot and lean 0.5 radians to either side of the
            // upright.
            FillPoly(cr, Petal(c + Pt{0, -0.4 * s}, s * 0.7, s * 0.3, angle + kPi / 2 - 0.5), colour);
            FillPoly(cr, Petal(c + Pt{0, -0.4 * s}, s * 0.7, s * 0.3, angle + kPi / 2 + 0.5), colour);
            Dot(cr, c + Pt{0, 0.38 * s}, s * 0.12, accent);
            break;
        case Motif::Sun:
            FillPoly(cr, Star(c, s * 0.5, s * 0.34, 12, angle), colour);
            Dot(cr, c, s * 0.26, accent);
            Dot(cr, c, s * 0.12, colour);
            break;
    }
}

void Scatter(cairo_t* cr, const Box& box, double spacing, Motif m, double size, Rgb colour, Rgb accent) {
    int row = 0;
    // Rows 0.87 of the spacing apart, with every other row shifted by half, put diagonal
    // neighbours about 1.003 spacings away, so the grid looks evenly triangular.
    for (double y = box.y0; y <= box.y1 + spacing; y += spacing * 0.87, ++row) {
        const double shift = (row % 2) * spacing * 0.5;
        for (double x = box.x0 - shift; x <= box.x1 + spacing; x += spacing)
            DrawMotif(cr, m, {x, y}, size, colour, accent);
    }
}

void Stripes(cairo_t* cr, const Box& box, double spacing, double width, double angle, Rgb colour,
             double alpha) {
    const Pt c{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    // The box diagonal, so that the bands still cover the corners at any angle.
    const double reach = Length(Pt{box.x1 - box.x0, box.y1 - box.y0});
    const Pt along = Rotate({0, 1}, angle), across = Rotate({1, 0}, angle);
    for (double d = -reach; d <= reach; d += spacing) {
        const Pt o = c + across * d;
        Poly band = {o - along * reach, o + along * reach, o + along * reach + across * width,
                     o - along * reach + across * width};
        AddPoly(cr, band);
    }
    // All bands share one fill, so a translucent colour does not build up where wide bands
    // overlap.
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

void Lattice(cairo_t* cr, const Box& box, double spacing, double width, Rgb colour, double alpha) {
    cairo_save(cr);
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    // Width plus height: the 45 degree lines start along the y0 edge, far enough beyond both sides
    // to cross the whole box. One stroke for all of them keeps crossings from getting darker at
    // partial alpha.
    const double reach = (box.x1 - box.x0) + (box.y1 - box.y0);
    for (double d = -reach; d <= reach; d += spacing) {
        cairo_move_to(cr, box.x0 + d, box.y0);
        cairo_line_to(cr, box.x0 + d + reach, box.y0 + reach);
        cairo_move_to(cr, box.x0 + d, box.y0);
        cairo_line_to(cr, box.x0 + d - reach, box.y0 + reach);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Border(cairo_t* cr, const Poly& curve, double height, BorderStyle style, Rgb ground, Rgb thread,
            Rgb accent) {
    const double h = std::abs(height);
    // Line at fraction f of the band, 0 on the curve and 1 on the far edge; the signed height
    // picks the side.
    auto at = [&](double f) { return Offset(curve, height * f); };
    FillPoly(cr, Ribbon(curve, at(1.0)), ground);
    StrokeLine(cr, at(0.08), thread, 0.07 * h);
    StrokeLine(cr, at(0.92), thread, 0.07 * h);
    // About one motif per 0.85 band heights, at least three: a curve of length 100 with h = 10
    // gives 11.
    const int count = std::max(3, static_cast<int>(PolyLength(curve) / (h * 0.85)));
    const double sign = height < 0 ? -1.0 : 1.0;
    for (const Station& m : Spaced(at(0.5), count, false)) {
        const Pt n = Pt{-m.tangent.y, m.tangent.x} * sign;  // towards the far edge
        // Zero when the far edge lies towards +y, so a motif's own up direction points across the
        // band.
        const double ang = std::atan2(n.y, n.x) - kPi / 2;
        switch (style) {
            case BorderStyle::Zari:
                DrawMotif(cr, Motif::Flower, m.p, h * 0.42, thread, accent, ang);
                Dot(cr, m.p + m.tangent * (0.45 * h), h * 0.06, thread);
                break;
            case BorderStyle::Scallop:
                FillPoly(cr, Arc(m.p - n * (0.3 * h), h * 0.42, h * 0.42, ang, ang + kPi, 10), thread);
                Dot(cr, m.p + n * (0.2 * h), h * 0.09, accent);
                break;
            case BorderStyle::Temple: {
                // The triangle's foot sits at 0.1 of the band height and its tip at 0.85; the
                // inner one shares the foot and ends at 0.5.
                const Pt base = m.p - n * (0.4 * h), side = m.tangent * (0.4 * h);
                FillPoly(cr, Poly{base - side, base + side, base + n * (0.75 * h)}, thread);
                FillPoly(cr, Poly{base - side * 0.45, base + side * 0.45, base + n * (0.4 * h)}, accent);
                break;
            }
            case BorderStyle::PaisleyBand:
                DrawMotif(cr, Motif::Paisley, m.p, h * 0.6, thread, accent, ang + 0.6);
                break;
            case BorderStyle::LotusBand:
                DrawMotif(cr, Motif::Lotus, m.p + n * (0.1 * h), h * 0.7, thread, accent, ang);
                break;
            case BorderStyle::Diamonds:
                DrawMotif(cr, Motif::Diamond, m.p, h * 0.62, thread, accent, ang);
                break;
        }
    }
}

void Sequins(cairo_t* cr, const Box& box, int count, double r, Rgb colour, unsigned seed) {
    // Unsigned arithmetic wraps by definition, so a seed gives the same sequence on platforms with
    // 32-bit unsigned.
    unsigned s = seed * 2654435761u + 12345u;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, giving a value from 0 up to but not including 1.
        return static_cast<double>(s >> 8) / static_cast<double>(1u << 24);
    };
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, which fixes that x takes the first number and y the
        // second; the radius takes the third, between 0.6 and 1.2 times r.
        const Pt p{box.x0 + next() * (box.x1 - box.x0), box.y0 + next() * (box.y1 - box.y0)};
        // Without a new sub-path, cairo would join each circle to the previous one with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, r * (0.6 + 0.6 * next()), 0, 2 * kPi);
    }
    SetColour(cr, colour, 0.9);
    cairo_fill(cr);
}

}  // namespace artgen
