/*
 * Builds shapes as plain point lists and puts them on a cairo context. The builders sample curves
 * or transform other lists and return new ones, so they can be chained freely. Drawing goes
 * through AddPoly or AddLine, which append to the current path, after which a fill, stroke or clip
 * consumes it. AddPoly gives its polygons one winding, and cairo's default non-zero rule then
 * merges overlapping parts into a union. Colours, line settings and gradient sources stay set on
 * the context afterwards.
 */
#include "shapes.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Pt Lerp(Pt a, Pt b, double t) {
    return a + (b - a) * t;
}
Pt Rotate(Pt p, double r) {
    return {p.x * std::cos(r) - p.y * std::sin(r), p.x * std::sin(r) + p.y * std::cos(r)};
}
double Length(Pt p) {
    return std::hypot(p.x, p.y);
}
// A vector with almost no length gives (0, 0) instead of a division by zero, so Offset leaves such
// a point in place and Spaced reports a zero tangent.
Pt Normalised(Pt p) {
    const double l = Length(p);
    return l > 1e-12 ? p * (1.0 / l) : Pt{0, 0};
}

// Needs at least one point, since the box starts from p[0].
Box BoundsOf(const Poly& p) {
    Box b{p[0].x, p[0].y, p[0].x, p[0].y};
    for (const Pt& q : p) {
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x);
        b.y1 = std::max(b.y1, q.y);
    }
    return b;
}

// The curve passes through its control points: at t = 0 the formula reduces to p1. Each segment
// leaves out its end, which the next one supplies, so a closed curve has n * steps points and an
// open one (n - 1) * steps + 1; 8 points at 5 steps give 40 closed. Fewer than three points come
// back unchanged.
Poly Smooth(const Poly& c, bool closed, int steps) {
    Poly out;
    const int n = static_cast<int>(c.size());
    if (n < 3) return c;
    auto at = [&](int i) {
        // The extra + n is needed because % keeps the sign in C++: index -1 must wrap to n - 1.
        if (closed) return c[static_cast<size_t>((i % n + n) % n)];
        // An open curve repeats its end points as the missing neighbours.
        return c[static_cast<size_t>(std::clamp(i, 0, n - 1))];
    };
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const Pt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        for (int s = 0; s < steps; ++s) {
            const double t = static_cast<double>(s) / steps, t2 = t * t, t3 = t2 * t;
            out.push_back((p1 * 2.0 + (p2 - p0) * t + (p0 * 2.0 - p1 * 5.0 + p2 * 4.0 - p3) * t2 +
                           (p1 * 3.0 - p0 - p2 * 3.0 + p3) * t3) *
                          0.5);
        }
    }
    if (!closed) out.push_back(c.back());
    return out;
}

// Stops one step short of the full turn, because Arc includes both ends and would repeat the first
// point. With n = 40 the last point is at 351 degrees. n must be at least 2.
Poly Ellipse(Pt c, double rx, double ry, int n) {
    return Arc(c, rx, ry, 0, 2 * kPi * (n - 1) / n, n - 1);
}
Poly Circle(Pt c, double r, int n) {
    return Ellipse(c, r, r, n);
}

// Returns n + 1 points, both ends included, and needs n of at least 1. The sweep runs backwards
// when a1 is less than a0.
Poly Arc(Pt c, double rx, double ry, double a0, double a1, int n) {
    Poly out;
    for (int i = 0; i <= n; ++i) {
        const double a = a0 + (a1 - a0) * i / n;
        out.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return out;
}

// Two half circles, the first around b and the second around a; the straight sides come from
// joining them. The shape reaches r beyond both points, and equal points give a circle.
Poly Capsule(Pt a, Pt b, double r, int n) {
    const Pt d = b - a;
    const double ang = std::atan2(d.y, d.x);
    Poly out = Arc(b, r, r, ang - kPi / 2, ang + kPi / 2, n);
    const Poly back = Arc(a, r, r, ang + kPi / 2, ang + 3 * kPi / 2, n);
    out.insert(out.end(), back.begin(), back.end());
    return out;
}

Poly RoundRect(double x, double y, double w, double h, double r) {
    // Keeps opposite corners from overlapping: a 100 by 20 box with r = 15 uses 10.
    r = std::min({r, w / 2, h / 2});
    Poly out;
    auto corner = [&](Pt c, double a0) {
        const Poly a = Arc(c, r, r, a0, a0 + kPi / 2, 6);
        out.insert(out.end(), a.begin(), a.end());
    };
    corner({x + w - r, y + r}, -kPi / 2);
    corner({x + w - r, y + h - r}, 0);
    corner({x + r, y + h - r}, kPi / 2);
    corner({x + r, y + r}, kPi);
    return out;
}

Poly Star(Pt c, double outer, double inner, int points, double rotation) {
    Poly out;
    for (int i = 0; i < points * 2; ++i) {
        // Outer and inner points alternate, half a point apart: 36 degrees for five points. With
        // no rotation the first tip is at +y.
        const double a = rotation + kPi / 2 + kPi * i / points;
        const double r = i % 2 == 0 ? outer : inner;
        out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return out;
}

Poly Petal(Pt base, double len, double width, double angle) {
    Poly local = Smooth({{0, 0},
                         {len * 0.3, width * 0.5},
                         {len * 0.75, width * 0.35},
                         {len, 0},
                         {len * 0.75, -width * 0.35},
                         {len * 0.3, -width * 0.5}},
                        true, 5);
    // The shape is built along +x with its base at the origin, so it has to be turned before it is
    // moved.
    for (Pt& p : local) p = base + Rotate(p, angle);
    return local;
}

// Widest at 80 percent of the length, near the rounded end, where the control points lie width / 2
// to each side.
Poly Drop(Pt top, double len, double width, double angle) {
    const double w = width / 2;
    Poly local = Smooth(
        {{0, 0}, {len * 0.45, w * 0.7}, {len * 0.8, w}, {len, 0}, {len * 0.8, -w}, {len * 0.45, -w * 0.7}},
        true, 5);
    for (Pt& p : local) p = top + Rotate(p, angle);
    return local;
}

// The control points run from -0.5 s to 0.95 s in y, so c is not the middle of the shape and its
// height is about 1.45 s.
Poly Paisley(Pt c, double s, double angle) {
    Poly local = Smooth({{0, -0.5 * s},
                         {0.42 * s, -0.32 * s},
                         {0.5 * s, 0.05 * s},
                         {0.3 * s, 0.4 * s},
                         {0.05 * s, 0.62 * s},
                         {-0.1 * s, 0.95 * s},
                         {-0.32 * s, 0.45 * s},
                         {-0.45 * s, 0.0},
                         {-0.35 * s, -0.35 * s}},
                        true, 5);
    for (Pt& p : local) p = c + Rotate(p, angle);
    return local;
}

Poly Heart(Pt c, double s) {
    Poly out;
    for (int i = 0; i < 40; ++i) {
        const double t = 2 * kPi * i / 40;
        // x spans -16 to 16, so dividing by 32 makes the heart s wide. The notch is 5/32 s above c
        // and the point 17/32 s below.
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        out.push_back({c.x + x * s / 32, c.y + y * s / 32});
    }
    return out;
}

Poly MirrorX(const Poly& p) {
    Poly out;
    out.reserve(p.size());
    for (const Pt& q : p) out.push_back({-q.x, q.y});
    return out;
}

Poly Symmetric(const Poly& right) {
    Poly out = right;
    for (auto it = right.rbegin(); it != right.rend(); ++it) {
        // Points on the axis are their own mirror image; a second copy would put doubled control
        // points into Smooth and disturb the curve there.
        if (std::abs(it->x) > 1e-9) out.push_back({-it->x, it->y});
    }
    return out;
}

Poly Translated(Poly p, Pt d) {
    for (Pt& q : p) q = q + d;
    return p;
}

Poly Reversed(Poly p) {
    std::reverse(p.begin(), p.end());
    return p;
}

Poly BandAlong(const Poly& curve, Pt offset) {
    Poly out = curve;
    for (auto it = curve.rbegin(); it != curve.rend(); ++it) out.push_back(*it + offset);
    return out;
}

// The direction at each point is taken from its two neighbours, or from one at the ends, so the
// line counts as open. Going towards +x, d = 0.1 raises it by 0.1. Where d exceeds the radius of a
// bend, the result can fold over itself.
Poly Offset(const Poly& curve, double d) {
    Poly out;
    out.reserve(curve.size());
    for (size_t i = 0; i < curve.size(); ++i) {
        const Pt a = curve[i == 0 ? 0 : i - 1], b = curve[std::min(i + 1, curve.size() - 1)];
        const Pt t = Normalised(b - a);
        out.push_back(curve[i] + Pt{-t.y, t.x} * d);
    }
    return out;
}

Poly Ribbon(const Poly& a, const Poly& b) {
    Poly out = a;
    // The second curve is added backwards so that the loop goes out along one and returns along
    // the other; in the same direction the sides would cross.
    out.insert(out.end(), b.rbegin(), b.rend());
    return out;
}

double PolyLength(const Poly& line) {
    double len = 0;
    for (size_t i = 1; i < line.size(); ++i) len += Length(line[i] - line[i - 1]);
    return len;
}

// With ends, three stations sit at 0, 1/2 and 1 of the length; without them, at 1/6, 1/2 and 5/6.
// A single station goes to the middle either way.
std::vector<Station> Spaced(const Poly& line, int count, bool include_ends) {
    std::vector<Station> out;
    if (line.size() < 2 || count <= 0) return out;
    const double total = PolyLength(line);
    size_t seg = 1;
    double walked = 0;
    for (int i = 0; i < count; ++i) {
        const double frac =
            include_ends ? (count == 1 ? 0.5 : static_cast<double>(i) / (count - 1)) : (i + 0.5) / count;
        const double target = frac * total;
        // The targets only increase, so seg and walked carry over from one station to the next.
        // The loop stops at the last segment, where the clamp below absorbs rounding.
        while (seg + 1 < line.size() && walked + Length(line[seg] - line[seg - 1]) < target) {
            walked += Length(line[seg] - line[seg - 1]);
            ++seg;
        }
        const Pt a = line[seg - 1], b = line[seg];
        const double l = Length(b - a);
        const double t = l > 1e-12 ? std::clamp((target - walked) / l, 0.0, 1.0) : 0.0;
        out.push_back({Lerp(a, b, t), Normalised(b - a)});
    }
    return out;
}

namespace {
// Twice the enclosed area, positive when the points run anticlockwise with y up; AddPoly uses just
// the sign.
double SignedArea(const Poly& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a;
}
}  // namespace

// Adds to the current path without painting, walking the list backwards when its area is negative.
// Without that, a mirrored part overlapping an unmirrored one would cancel to a hole. The
// direction is judged in the current user space, so parts added under a mirrored transform wind
// the other way.
void AddPoly(cairo_t* cr, const Poly& p) {
    if (p.size() < 3) return;
    const bool forward = SignedArea(p) >= 0;
    const size_t n = p.size();
    for (size_t k = 0; k < n; ++k) {
        const Pt& q = p[forward ? k : n - 1 - k];
        if (k == 0)
            cairo_move_to(cr, q.x, q.y);
        else
            cairo_line_to(cr, q.x, q.y);
    }
    cairo_close_path(cr);
}

void AddLine(cairo_t* cr, const Poly& p) {
    for (size_t k = 0; k < p.size(); ++k) {
        if (k == 0)
            cairo_move_to(cr, p[k].x, p[k].y);
        else
            cairo_line_to(cr, p[k].x, p[k].y);
    }
}

void FillPoly(cairo_t* cr, const Poly& p, Rgb c, double alpha) {
    FillPolys(cr, std::span<const Poly>(&p, 1), c, alpha);
}

// All parts go into a single fill, so with alpha below 1 their overlaps do not come out darker.
void FillPolys(cairo_t* cr, std::span<const Poly> parts, Rgb c, double alpha) {
    for (const Poly& p : parts) AddPoly(cr, p);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

namespace {
void StrokeCurrent(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}
}  // namespace

void StrokeLine(cairo_t* cr, const Poly& p, Rgb c, double width, double alpha) {
    AddLine(cr, p);
    StrokeCurrent(cr, c, width, alpha);
}

void StrokePoly(cairo_t* cr, const Poly& p, Rgb c, double width, double alpha) {
    AddPoly(cr, p);
    StrokeCurrent(cr, c, width, alpha);
}

// The stroke is centred on the edges, so it is drawn at double width and the opaque fill then
// hides its inner half and the lines between overlapping parts. A width of 0.05 strokes 0.1 and
// leaves 0.05 showing outside.
void FillOutlined(cairo_t* cr, std::span<const Poly> parts, Rgb fill, Rgb line, double width) {
    for (const Poly& p : parts) AddPoly(cr, p);
    SetColour(cr, line);
    cairo_set_line_width(cr, width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    FillPolys(cr, parts, fill);
}

// Narrows the existing clip and stays in force until cairo_restore, so callers save first. With no
// parts and no path, nothing drawn afterwards shows.
void ClipTo(cairo_t* cr, std::span<const Poly> parts) {
    for (const Poly& p : parts) AddPoly(cr, p);
    cairo_clip(cr);
}

void Dot(cairo_t* cr, Pt c, double r, Rgb colour, double alpha) {
    // Keeps cairo_arc from drawing a line to the circle from an earlier current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

void SetLinear(cairo_t* cr, Pt a, Pt b, Stops stops, double alpha) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(a.x, a.y, b.x, b.y);
    for (const auto& [t, c] : stops) cairo_pattern_add_color_stop_rgba(pat, t, c.r, c.g, c.b, alpha);
    cairo_set_source(cr, pat);
    // The context holds its own reference to the pattern, so this releases just the local one.
    cairo_pattern_destroy(pat);
}

// Sets the source without painting. Beyond r the last stop's colour continues, so the shape filled
// next decides where it ends.
void SetRadial(cairo_t* cr, Pt c, double r, Stops stops, double alpha) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    for (const auto& [t, col] : stops) cairo_pattern_add_color_stop_rgba(pat, t, col.r, col.g, col.b, alpha);
    cairo_set_source(cr, pat);
    cairo_pattern_destroy(pat);
}

void Glow(cairo_t* cr, Pt c, double r, Rgb colour, double a0) {
    cairo_pattern_t* pat = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
    cairo_pattern_add_color_stop_rgba(pat, 0, colour.r, colour.g, colour.b, a0);
    cairo_pattern_add_color_stop_rgba(pat, 1, colour.r, colour.g, colour.b, 0);
    cairo_set_source(cr, pat);
    cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

}  // namespace artgen
