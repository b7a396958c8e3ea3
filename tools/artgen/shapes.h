// Point-list geometry and the cairo helpers every drawing uses. Shapes are point lists so that
// several of them can be filled as one union (they are always added with the same winding).
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "palette.h"

namespace artgen {

inline constexpr double kPi = 3.14159265358979323846;

struct Pt {
    double x = 0, y = 0;
};
inline Pt operator+(Pt a, Pt b) {
    return {a.x + b.x, a.y + b.y};
}
inline Pt operator-(Pt a, Pt b) {
    return {a.x - b.x, a.y - b.y};
}
inline Pt operator*(Pt a, double s) {
    return {a.x * s, a.y * s};
}
Pt Lerp(Pt a, Pt b, double t);
Pt Rotate(Pt p, double radians);
double Length(Pt p);
Pt Normalised(Pt p);

using Poly = std::vector<Pt>;

// An axis-aligned rectangle (in rig units, y up, unless said otherwise).
struct Box {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
Box BoundsOf(const Poly& p);

// Catmull-Rom curve through the control points, sampled `steps` times per segment.
Poly Smooth(const Poly& ctrl, bool closed, int steps = 8);
Poly Ellipse(Pt c, double rx, double ry, int n = 40);
Poly Circle(Pt c, double r, int n = 32);
Poly Capsule(Pt a, Pt b, double r, int n = 10);
Poly RoundRect(double x, double y, double w, double h, double r);
Poly Star(Pt c, double outer, double inner, int points, double rotation = 0);
// A petal from its base point, `len` long and `width` wide, pointing at `angle` (radians, 0 = +x).
Poly Petal(Pt base, double len, double width, double angle);
// A teardrop hanging from `top`, pointing along `angle` (radians; -pi/2 is straight down in y-up).
Poly Drop(Pt top, double len, double width, double angle);
Poly Paisley(Pt c, double size, double angle);
Poly Heart(Pt c, double size);
// Arc of an ellipse from angle a0 to a1 (radians).
Poly Arc(Pt c, double rx, double ry, double a0, double a1, int n = 24);
Poly MirrorX(const Poly& p);
// A right half listed from the top centre downwards, closed with its mirror image into one outline.
Poly Symmetric(const Poly& right_half);
Poly Translated(Poly p, Pt d);
Poly Reversed(Poly p);
// The band between a curve and the same curve moved by `offset`, as one closed shape.
Poly BandAlong(const Poly& curve, Pt offset);
// The curve moved sideways by d along its normal (to the left of its direction of travel).
Poly Offset(const Poly& curve, double d);
// The closed shape between two curves that run the same way.
Poly Ribbon(const Poly& a, const Poly& b);

// Points spaced evenly along a polyline, with the unit tangent at each.
struct Station {
    Pt p, tangent;
};
std::vector<Station> Spaced(const Poly& line, int count, bool include_ends = true);
double PolyLength(const Poly& line);

// Cairo helpers. AddPoly keeps one winding so that filled parts form a union.
void AddPoly(cairo_t* cr, const Poly& p);
void AddLine(cairo_t* cr, const Poly& p);
void FillPoly(cairo_t* cr, const Poly& p, Rgb c, double alpha = 1.0);
void FillPolys(cairo_t* cr, std::span<const Poly> parts, Rgb c, double alpha = 1.0);
void StrokeLine(cairo_t* cr, const Poly& p, Rgb c, double width, double alpha = 1.0);
void StrokePoly(cairo_t* cr, const Poly& p, Rgb c, double width, double alpha = 1.0);
// Fill the union of the parts with an outline around the union only.
void FillOutlined(cairo_t* cr, std::span<const Poly> parts, Rgb fill, Rgb line, double width);
void ClipTo(cairo_t* cr, std::span<const Poly> parts);
void Dot(cairo_t* cr, Pt c, double r, Rgb colour, double alpha = 1.0);

using Stops = std::initializer_list<std::pair<double, Rgb>>;
void SetLinear(cairo_t* cr, Pt a, Pt b, Stops stops, double alpha = 1.0);
void SetRadial(cairo_t* cr, Pt c, double r, Stops stops, double alpha = 1.0);
// Draws `draw` as it is and once more mirrored across x = 0 (both eyes, both ears, both feet).
template <typename F>
void BothSides(cairo_t* cr, F draw) {
    draw();
    cairo_save(cr);
    cairo_scale(cr, -1, 1);
    draw();
    cairo_restore(cr);
}

// Radial glow from colour at alpha `a0` in the centre to transparent at r.
void Glow(cairo_t* cr, Pt c, double r, Rgb colour, double a0);

}  // namespace artgen
