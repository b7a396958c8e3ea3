/*
 * Paints full-canvas venue scenes with cairo. The one public function picks a scene by enum value,
 * and the scene builds its picture from the small helpers above it. Shapes go on back to front, so
 * the order of calls in a scene is its depth order. Most positions are fractions of w and h with y
 * growing downward, while beads, line widths and some ornaments have fixed sizes, so another
 * canvas size changes the proportions. The cairo context is shared, so transforms and clips are
 * set between cairo_save and cairo_restore.
 */
#include "draw_backgrounds.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "palette.h"
#include "patterns.h"
#include "shapes.h"

namespace artgen {

namespace {

// y1 is both the lower edge of the band and the end of the gradient, so h * 0.5 squeezes the full
// colour range into the upper half and leaves the rest untouched.
void Sky(cairo_t* cr, double w, double y1, Stops stops) {
    cairo_rectangle(cr, 0, 0, w, y1);
    SetLinear(cr, {0, 0}, {0, y1}, stops);
    cairo_fill(cr);
}

// A floor of tiles seen in perspective from `y0` (horizon line of the floor) to the bottom.
void TiledFloor(cairo_t* cr, double w, double h, double y0, Rgb a, Rgb b) {
    cairo_rectangle(cr, 0, y0, w, h - y0);
    SetLinear(cr, {0, y0}, {0, h}, {{0, Darken(a, 0.15)}, {1, a}});
    cairo_fill(cr);
    // The vanishing point lies above the floor line by 1.2 times the floor's depth. y0 must be
    // less than h, because h - vy is a divisor below.
    const double vx = w / 2, vy = y0 - (h - y0) * 1.2;
    // Joints reach from -w to 2w along the bottom edge. The ones outside the canvas are needed
    // because the fan narrows upward: at y0 the spacing is only 1.2 / 2.2, about 0.55, of w / 8,
    // and joints -4 to 4 alone would leave the far corners bare.
    for (int i = -12; i <= 12; ++i) {
        const double xb = w / 2 + i * w / 8;
        const Pt top = Lerp({vx, vy}, {xb, h}, (y0 - vy) / (h - vy));
        StrokeLine(cr, {top, {xb, h}}, b, 3, 0.5);
    }
    for (int j = 1; j < 9; ++j) {
        // The exponent bunches the cross joints near the far edge to suggest depth: j = 1 gives t
        // of about 0.02, j = 8 about 0.81.
        const double t = std::pow(j / 9.0, 1.8);
        StrokeLine(cr, {{0, y0 + t * (h - y0)}, {w, y0 + t * (h - y0)}}, b, 3, 0.5);
    }
}

// Straight sides take the lower 55% of the height and the smoothed curve the rest, up to a tip at
// base - height. Points run from lower left to lower right, so closing the polygon supplies the
// bottom edge.
Poly CuspedArch(double cx, double base, double half_w, double height) {
    Poly p = {{cx - half_w, base}, {cx - half_w, base - height * 0.55}};
    const Poly curve = Smooth({{cx - half_w, base - height * 0.55},
                               {cx - half_w * 0.85, base - height * 0.78},
                               {cx - half_w * 0.45, base - height * 0.92},
                               {cx, base - height},
                               {cx + half_w * 0.45, base - height * 0.92},
                               {cx + half_w * 0.85, base - height * 0.78},
                               {cx + half_w, base - height * 0.55}},
                              false, 8);
    p.insert(p.end(), curve.begin(), curve.end());
    p.push_back({cx + half_w, base});
    return p;
}

void Pillar(cairo_t* cr, double x, double top, double bottom, double half_w, Rgb c) {
    const Poly shaft = {{x - half_w, top}, {x + half_w, top}, {x + half_w, bottom}, {x - half_w, bottom}};
    AddPoly(cr, shaft);
    SetLinear(cr, {x - half_w, 0}, {x + half_w, 0},
              {{0, Darken(c, 0.25)}, {0.4, Lighten(c, 0.2)}, {1, Darken(c, 0.3)}});
    cairo_fill(cr);
    for (double y : {top, bottom - half_w * 0.6})
        FillPoly(cr, RoundRect(x - half_w * 1.35, y - half_w * 0.3, half_w * 2.7, half_w * 0.6, 6),
                 Darken(c, 0.1));
    for (double y = top + half_w * 1.5; y < bottom - half_w; y += half_w * 2.4)
        DrawMotif(cr, Motif::Diamond, {x, y}, half_w * 1.1, col::kGold, Darken(c, 0.2));
}

void Garland(cairo_t* cr, Pt a, Pt b, double sag, double r) {
    const Poly swag = Smooth({a, Lerp(a, b, 0.5) + Pt{0, sag}, b}, false, 12);
    // Bead centres are about 1.6 radii apart, less than a diameter, so neighbours overlap.
    const int n = static_cast<int>(PolyLength(swag) / (r * 1.6));
    int i = 0;
    for (const Station& s : Spaced(swag, n)) {
        // The i++ in the condition takes effect before the inner i % 2 is read, so that test sees
        // the next index. The colours repeat every six beads: marigold, saffron, red, saffron,
        // marigold, red.
        Dot(cr, s.p, r, (i++ % 3 == 2) ? col::kRed : (i % 2 ? col::kMarigold : col::kSaffron));
        Dot(cr, s.p + Pt{-r * 0.3, -r * 0.3}, r * 0.35, {1, 0.9, 0.5}, 0.7);
    }
}

// n must be at least 2, because the strings are spread from x0 to x1 inclusive by dividing by n -
// 1.
void HangingStrings(cairo_t* cr, double x0, double x1, double y, double len, int n, double r) {
    for (int i = 0; i < n; ++i) {
        const double x = x0 + (x1 - x0) * i / (n - 1);
        // The sine varies the length between 0.4 and 1.0 of len in a repeatable way: string 0 gets
        // 0.7, string 1 about 0.997. The tassel below uses the same expression, so change both
        // together or it parts from the beads.
        for (double yy = y; yy < y + len * (0.7 + 0.3 * std::sin(i * 1.7)); yy += r * 1.7)
            Dot(cr, {x, yy}, r, i % 2 ? col::kMarigold : col::kSaffron);
        FillPoly(cr, Drop({x, y + len * (0.7 + 0.3 * std::sin(i * 1.7))}, r * 3, r * 1.6, kPi / 2),
                 col::kRed);
    }
}

// y scales the whole curtain: the swags join at 0.6 * y and dip to about y, and the side curtains
// fall to 5 * y. Haveli passes h * 0.08, so its sides end near 0.4 of the height.
void Drapes(cairo_t* cr, double w, double y, Rgb c, int swags) {
    for (int k = 0; k < swags; ++k) {
        const double x0 = w * k / swags, x1 = w * (k + 1) / swags;
        const Poly swag =
            Smooth({{x0, 0}, {x1, 0}, {x1, y * 0.6}, {(x0 + x1) / 2, y}, {x0, y * 0.6}}, true, 8);
        AddPoly(cr, swag);
        SetLinear(cr, {0, 0}, {0, y}, {{0, Darken(c, 0.3)}, {1, c}});
        cairo_fill(cr);
        StrokeLine(cr, Smooth({{x0, y * 0.6}, {(x0 + x1) / 2, y}, {x1, y * 0.6}}, false), col::kGold, 8);
    }
    // s = 0 is the left curtain, s = 1 its mirror image. They follow the swags so that they cover
    // the outer ends of the row.
    for (int s : {0, 1}) {
        const double x = s ? w : 0;
        const Poly side = Smooth({{x, 0},
                                  {x + (s ? -1 : 1) * w * 0.16, 0},
                                  {x + (s ? -1 : 1) * w * 0.08, y * 2.8},
                                  {x + (s ? -1 : 1) * w * 0.12, y * 5},
                                  {x, y * 5}},
                                 true, 8);
        AddPoly(cr, side);
        SetLinear(cr, {x, 0}, {x + (s ? -1 : 1) * w * 0.16, 0}, {{0, Darken(c, 0.35)}, {1, c}});
        cairo_fill(cr);
    }
}

void Lights(cairo_t* cr, Pt a, Pt b, double sag, int n, Rgb c) {
    const Poly wire = Smooth({a, Lerp(a, b, 0.5) + Pt{0, sag}, b}, false, 12);
    StrokeLine(cr, wire, {0.1, 0.1, 0.1}, 2, 0.6);
    for (const Station& s : Spaced(wire, n)) {
        Glow(cr, s.p, 26, c, 0.55);
        Dot(cr, s.p, 6, Lighten(c, 0.6));
    }
}

// s scales everything but the line widths and cap thickness. The body is centred s below top with
// a vertical radius of 0.6 * s, so the cord stops at 0.4 * s and the caps sit at 0.4 and 1.6. For
// s = 60 the body spans 24 to 96 below top.
void Lantern(cairo_t* cr, Pt top, double s, Rgb c) {
    StrokeLine(cr, {top, top + Pt{0, s * 0.4}}, {0.2, 0.15, 0.1}, 3);
    Glow(cr, top + Pt{0, s * 1.0}, s * 1.2, c, 0.5);
    FillPoly(cr, Ellipse(top + Pt{0, s}, s * 0.45, s * 0.6, 24), c);
    StrokeLine(cr, {top + Pt{-s * 0.45, s}, top + Pt{s * 0.45, s}}, col::kGold, 4);
    for (double y : {0.4, 1.6})
        FillPoly(cr, RoundRect(top.x - s * 0.25, top.y + s * y - 6, s * 0.5, 12, 4), col::kGold);
}

void Rangoli(cairo_t* cr, Pt c, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // The pattern is built as a circle and flattened by ry / rx so that it seems to lie on the
    // floor; Mandap's 0.38 and 0.1 of w give about 0.26. rx must not be zero.
    cairo_scale(cr, 1, ry / rx);
    const std::array<Rgb, 4> colours = {col::kMagenta, col::kMarigold, col::kTurquoise, col::kRed};
    // The outer ring goes first, since its longer petals also start at the centre and would hide
    // the inner rings. Ring 3 has 20 petals of 0.96 * rx, ring 0 has 8 of 0.3 * rx. The ring also
    // indexes colours, so a fifth ring needs a fifth colour.
    for (int ring = 3; ring >= 0; --ring) {
        const int n = 8 + 4 * ring;
        for (int i = 0; i < n; ++i)
            FillPoly(cr, Petal({0, 0}, rx * (0.3 + 0.22 * ring), rx * 0.12, i * 2 * kPi / n),
                     colours[static_cast<size_t>(ring)]);
    }
    Dot(cr, {0, 0}, rx * 0.12, col::kWhite);
    cairo_restore(cr);
}

void Diya(cairo_t* cr, Pt c, double s) {
    Glow(cr, c + Pt{0, -s * 0.6}, s * 1.6, col::kMarigold, 0.55);
    FillPoly(cr,
             Smooth({{c.x - s, c.y}, {c.x, c.y + s * 0.5}, {c.x + s, c.y}, {c.x, c.y + s * 0.15}}, true, 5),
             {0.72, 0.3, 0.1});
    FillPoly(cr, Drop({c.x, c.y + s * 0.05}, s * 0.9, s * 0.4, -kPi / 2), {1, 0.8, 0.25});
}

void Bokeh(cairo_t* cr, double w, double h, Rgb c, int n, unsigned seed) {
    unsigned s = seed;
    auto next = [&s] {
        s = s * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24 of a 32-bit value, so dividing by 2^24 gives a number
        // from 0 up to but not including 1. The fixed seed repeats the same sequence on each run.
        return static_cast<double>(s >> 8) / (1 << 24);
    };
    for (int i = 0; i < n; ++i) Glow(cr, {next() * w, next() * h}, 20 + next() * 60, c, 0.25 + 0.3 * next());
}

void Mandap(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, {{0, {0.98, 0.78, 0.55}}, {1, {0.99, 0.92, 0.8}}});
    TiledFloor(cr, w, h, h * 0.66, {0.96, 0.88, 0.74}, {0.8, 0.66, 0.5});
    Rangoli(cr, {w / 2, h * 0.9}, w * 0.38, w * 0.1);
    // canopy and four pillars
    FillPoly(cr,
             {{w * 0.05, h * 0.2},
              {w * 0.5, h * 0.08},
              {w * 0.95, h * 0.2},
              {w * 0.95, h * 0.26},
              {w * 0.05, h * 0.26}},
             col::kRed);
    Border(cr, {{w * 0.05, h * 0.26}, {w * 0.95, h * 0.26}}, 40, BorderStyle::Scallop, col::kCrimson,
           col::kGold, col::kMarigold);
    for (double x : {0.12, 0.88}) Pillar(cr, w * x, h * 0.26, h * 0.72, 34, col::kIvory);
    // The inner pair is thinner and ends on the floor's far edge at 0.66, while the outer pair
    // reaches 0.72, so the inner pillars look farther away.
    for (double x : {0.26, 0.74}) Pillar(cr, w * x, h * 0.28, h * 0.66, 22, col::kCream);
    Garland(cr, {w * 0.12, h * 0.28}, {w * 0.88, h * 0.28}, h * 0.08, 16);
    HangingStrings(cr, w * 0.16, w * 0.84, h * 0.27, h * 0.14, 9, 11);
    for (double x : {0.08, 0.92}) Diya(cr, {w * x, h * 0.8}, 30);
    Bokeh(cr, w, h * 0.5, {1, 0.95, 0.7}, 18, 3);
}

void PalaceCourtyard(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.5, {{0, {0.45, 0.7, 0.95}}, {1, {0.85, 0.93, 1.0}}});
    cairo_rectangle(cr, 0, h * 0.2, w, h * 0.5);
    SetLinear(cr, {0, h * 0.2}, {0, h * 0.7}, {{0, {0.99, 0.95, 0.88}}, {1, {0.92, 0.84, 0.72}}});
    cairo_fill(cr);
    // Centred on the roof line, so the upper half stands against the sky as a dome, while the
    // lower half has the wall's top colour and almost merges with it.
    FillPoly(cr, Ellipse({w / 2, h * 0.2}, w * 0.18, h * 0.1, 40), {0.99, 0.95, 0.88});
    FillPoly(cr, {{w / 2 - 8, h * 0.08}, {w / 2 + 8, h * 0.08}, {w / 2, h * 0.04}}, col::kGold);
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.18 + 0.32 * i);
        const Poly arch = CuspedArch(cx, h * 0.66, w * 0.12, h * 0.3);
        FillPoly(cr, arch, {0.98, 0.8, 0.55});
        StrokePoly(cr, arch, col::kGold, 8);
        FillPoly(cr, CuspedArch(cx, h * 0.66, w * 0.08, h * 0.22), {0.55, 0.75, 0.95}, 0.6);
    }
    TiledFloor(cr, w, h, h * 0.7, {0.93, 0.9, 0.86}, {0.7, 0.6, 0.55});
    // fountain
    FillPoly(cr, Ellipse({w / 2, h * 0.84}, w * 0.3, h * 0.04, 40), {0.85, 0.8, 0.75});
    FillPoly(cr, Ellipse({w / 2, h * 0.835}, w * 0.27, h * 0.03, 40), {0.45, 0.75, 0.9});
    for (int i = 0; i < 12; ++i)
        FillPoly(cr, Petal({w / 2 + (i - 5.5) * 38, h * 0.835}, 22, 12, -kPi / 2), col::kRani);
    Garland(cr, {0, h * 0.25}, {w, h * 0.25}, h * 0.06, 14);
}

void MarigoldGarden(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.6, {{0, {0.98, 0.62, 0.45}}, {1, {1.0, 0.9, 0.7}}});
    FillPoly(cr,
             Smooth({{0, h * 0.55}, {w * 0.3, h * 0.5}, {w * 0.7, h * 0.53}, {w, h * 0.49}, {w, h}, {0, h}},
                    true, 8),
             {0.35, 0.62, 0.25});
    cairo_rectangle(cr, 0, h * 0.62, w, h * 0.38);
    SetLinear(cr, {0, h * 0.62}, {0, h}, {{0, {0.45, 0.72, 0.3}}, {1, {0.3, 0.55, 0.2}}});
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i) {
        // i / 7 must stay an integer division: it picks the row, at 0.6 or 0.66 of the height. i %
        // 7 over 6.0 spreads seven bushes from edge to edge, with the outer ones centred on the
        // canvas sides.
        const Pt c{w * (i % 7) / 6.0, h * (0.6 + 0.06 * (i / 7))};
        FillPoly(cr, Ellipse(c, 110, 70, 24), {0.15, 0.45, 0.15});
        for (int k = 0; k < 6; ++k)
            Dot(cr, c + Pt{(k - 2.5) * 32, -30 + 20 * std::sin(k * 2.0 + i)}, 14,
                k % 2 ? col::kMarigold : col::kSaffron);
    }
    // floral arch
    const Poly arch = Arc({w / 2, h * 0.62}, w * 0.38, h * 0.34, kPi, 2 * kPi, 40);
    // The arc from kPi to 2 * kPi is the upper half, as y grows downward. Bead colour depends on
    // x: strips 7 units wide, every third one in kRani, which gives uneven accents.
    for (const Station& s : Spaced(arch, 60))
        Dot(cr, s.p, 20, (static_cast<int>(s.p.x) / 7) % 3 ? col::kMarigold : col::kRani);
    for (double x : {0.1, 0.9}) HangingStrings(cr, w * x - 60, w * x + 60, 0, h * 0.42, 4, 12);
    Garland(cr, {0, h * 0.05}, {w, h * 0.05}, h * 0.06, 14);
}

void Beach(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.5, {{0, {0.98, 0.55, 0.45}}, {0.6, {1.0, 0.78, 0.5}}, {1, {1.0, 0.9, 0.7}}});
    Glow(cr, {w * 0.5, h * 0.47}, w * 0.35, {1, 0.9, 0.5}, 0.9);
    Dot(cr, {w * 0.5, h * 0.47}, w * 0.12, {1, 0.85, 0.45});
    // The sea must follow the sun: its edge at 0.48 * h cuts the disc centred at 0.47 * h, leaving
    // a little more than half in view.
    cairo_rectangle(cr, 0, h * 0.48, w, h * 0.16);
    SetLinear(cr, {0, h * 0.48}, {0, h * 0.64}, {{0, {0.2, 0.55, 0.75}}, {1, {0.3, 0.75, 0.8}}});
    cairo_fill(cr);
    for (int i = 0; i < 7; ++i)
        StrokeLine(cr, {{w * 0.3, h * (0.5 + 0.02 * i)}, {w * 0.7, h * (0.5 + 0.02 * i)}}, {1, 0.9, 0.7}, 4,
                   0.4);
    FillPoly(cr, Smooth({{0, h * 0.64}, {w * 0.5, h * 0.62}, {w, h * 0.64}, {w, h}, {0, h}}, true, 8),
             {0.96, 0.86, 0.68});
    // flowered arch with drapes
    for (double x : {0.14, 0.86}) {
        FillPoly(cr, RoundRect(w * x - 12, h * 0.22, 24, h * 0.6, 8), col::kIvory);
        FillPoly(cr,
                 Smooth({{w * x, h * 0.22},
                         {w * x + (x < 0.5 ? 90 : -90), h * 0.45},
                         {w * x + (x < 0.5 ? 40 : -40), h * 0.82},
                         {w * x, h * 0.82}},
                        true, 6),
                 {1, 1, 1}, 0.7);
    }
    FillPoly(cr, RoundRect(w * 0.12, h * 0.21, w * 0.76, 26, 8), col::kIvory);
    Garland(cr, {w * 0.14, h * 0.22}, {w * 0.86, h * 0.22}, h * 0.05, 16);
    for (int i = 0; i < 12; ++i)
        FillPoly(cr, Petal({w * (0.15 + i * 0.065), h * (0.9 + 0.03 * std::sin(i))}, 26, 14, i), col::kRani);
}

void NightLights(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, {{0, {0.04, 0.04, 0.18}}, {0.7, {0.18, 0.06, 0.3}}, {1, {0.3, 0.1, 0.3}}});
    Bokeh(cr, w, h, {1, 0.85, 0.5}, 40, 11);
    for (int i = 0; i < 5; ++i)
        Lights(cr, {0, h * (0.08 + 0.09 * i)}, {w, h * (0.06 + 0.09 * i)}, h * 0.06, 14,
               i % 2 ? col::kMarigold : Rgb{1, 0.95, 0.8});
    for (double x : {0.15, 0.35, 0.65, 0.85})
        Lantern(cr, {w * x, h * 0.02}, 60, x < 0.5 ? col::kRed : col::kMagenta);
    // The bokeh is scattered over the full height, so the ground is painted after it to hide the
    // spots below 0.72 * h.
    cairo_rectangle(cr, 0, h * 0.72, w, h * 0.28);
    SetLinear(cr, {0, h * 0.72}, {0, h}, {{0, {0.2, 0.08, 0.2}}, {1, {0.1, 0.03, 0.1}}});
    cairo_fill(cr);
    for (int i = 0; i < 9; ++i) Diya(cr, {w * (0.06 + 0.11 * i), h * 0.92}, 26);
}

void Temple(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.6, {{0, {0.98, 0.7, 0.35}}, {1, {1.0, 0.88, 0.6}}});
    // gopuram tower
    const Rgb stone{0.82, 0.6, 0.42};
    // Tiers stack upward from 0.62 * h, each 0.065 * h tall. Tier 0 tapers to 0.92 * 0.34, about
    // 0.313 of w per side, and tier 1 starts at 0.30, which leaves a small ledge.
    for (int t = 0; t < 7; ++t) {
        const double y1 = h * (0.62 - 0.065 * t), y0 = y1 - h * 0.065;
        const double hw = w * (0.34 - 0.04 * t);
        FillPoly(cr, {{w / 2 - hw, y1}, {w / 2 + hw, y1}, {w / 2 + hw * 0.92, y0}, {w / 2 - hw * 0.92, y0}},
                 t % 2 ? stone : Darken(stone, 0.08));
        for (int k = -3; k <= 3; ++k)
            DrawMotif(cr, Motif::Diamond, {w / 2 + k * hw / 3.5, (y0 + y1) / 2}, 30, Darken(stone, 0.25),
                      col::kGold);
    }
    FillPoly(cr, Smooth({{w * 0.42, h * 0.17}, {w * 0.5, h * 0.1}, {w * 0.58, h * 0.17}}, true, 6),
             Darken(stone, 0.1));
    for (int i = -1; i <= 1; ++i) FillPoly(cr, Drop({w / 2 + i * 40, h * 0.1}, 50, 20, -kPi / 2), col::kGold);
    // steps and lamps
    for (int s = 0; s < 4; ++s)
        FillPoly(cr,
                 RoundRect(w * (0.05 - 0.02 * s), h * (0.62 + 0.04 * s), w * (0.9 + 0.04 * s), h * 0.04, 4),
                 Lighten(stone, 0.1 + 0.05 * s));
    // The ground starts where the last step ends, at 0.74 + 0.04 = 0.78 of the height.
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    SetColour(cr, Lighten(stone, 0.3));
    cairo_fill(cr);
    for (int i = 0; i < 6; ++i) Diya(cr, {w * (0.1 + 0.16 * i), h * 0.8}, 28);
    for (double x : {0.2, 0.8}) {
        StrokeLine(cr, {{w * x, 0}, {w * x, h * 0.25}}, col::kGold, 5);
        FillPoly(cr, Smooth({{w * x - 40, h * 0.32}, {w * x, h * 0.24}, {w * x + 40, h * 0.32}}, true, 6),
                 col::kGold);
    }
    Garland(cr, {0, h * 0.3}, {w, h * 0.3}, h * 0.05, 14);
}

void Haveli(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetLinear(cr, {0, 0}, {0, h}, {{0, {0.88, 0.5, 0.32}}, {1, {0.96, 0.7, 0.5}}});
    cairo_fill(cr);
    Scatter(cr, {0, 0, w, h * 0.7}, 120, Motif::Flower, 40, {0.82, 0.44, 0.28}, {0.9, 0.6, 0.4});
    for (int row = 0; row < 2; ++row) {
        for (int i = 0; i < 3; ++i) {
            // Window positions scale with the canvas but sizes are fixed: about 370 units from
            // hood tip to sill bottom. Rows are 0.26 * h apart, so h must exceed roughly 1423 to
            // keep them from overlapping.
            const double cx = w * (0.2 + 0.3 * i), base = h * (0.32 + 0.26 * row);
            FillPoly(cr, RoundRect(cx - 120, base - 20, 240, 40, 8), {0.6, 0.3, 0.2});
            const Poly win = CuspedArch(cx, base - 20, 95, 260);
            FillPoly(cr, win, {0.3, 0.15, 0.25});
            // The box repeats the arch's bounds, so resizing the arch means changing it too. The
            // gold outline follows so that it stays on top of the bars.
            Lattice(cr, {cx - 95, base - 280, cx + 95, base - 20}, 28, 3, col::kGold, 0.5);
            StrokePoly(cr, win, col::kGold, 8);
            FillPoly(cr, Smooth({{cx - 130, base - 280}, {cx, base - 350}, {cx + 130, base - 280}}, true, 6),
                     {0.7, 0.35, 0.22});
        }
    }
    TiledFloor(cr, w, h, h * 0.7, {0.8, 0.25, 0.2}, {0.55, 0.12, 0.1});
    for (double x : {0.15, 0.5, 0.85}) Lantern(cr, {w * x, h * 0.6}, 50, col::kMarigold);
    Drapes(cr, w, h * 0.08, col::kMagenta, 5);
}

void Stage(cairo_t* cr, double w, double h) {
    Sky(cr, w, h, {{0, {0.25, 0.05, 0.15}}, {1, {0.45, 0.1, 0.22}}});
    // flower wall backdrop
    const Poly wall = RoundRect(w * 0.08, h * 0.12, w * 0.84, h * 0.52, 60);
    FillPoly(cr, wall, {0.98, 0.92, 0.9});
    cairo_save(cr);
    // The grid of blossoms runs past the wall's edges, and the clip trims it to the rounded shape.
    // Without the restore after the loops, the clip would also cut the frame, the sofa and the
    // floor.
    ClipTo(cr, std::array<Poly, 1>{wall});
    // Alternate rows shift by half a step: y grows by 34, so fmod(y, 68) / 2 changes by 17. A
    // start of 10 gives shifts of 5, 22, 5.
    for (double y = h * 0.12; y < h * 0.65; y += 34) {
        for (double x = w * 0.08; x < w * 0.93; x += 34)
            Dot(cr, {x + std::fmod(y, 68.0) / 2, y}, 15,
                static_cast<int>(x + y) % 5 ? Rgb{1, 0.85, 0.88} : col::kRani);
    }
    cairo_restore(cr);
    StrokePoly(cr, wall, col::kGold, 12);
    // the throne sofa
    FillPoly(cr,
             Smooth({{w * 0.22, h * 0.62},
                     {w * 0.24, h * 0.48},
                     {w * 0.5, h * 0.44},
                     {w * 0.76, h * 0.48},
                     {w * 0.78, h * 0.62}},
                    true, 8),
             col::kGold);
    FillPoly(cr, RoundRect(w * 0.2, h * 0.6, w * 0.6, h * 0.06, 20), col::kRed);
    cairo_rectangle(cr, 0, h * 0.68, w, h * 0.32);
    SetLinear(cr, {0, h * 0.68}, {0, h}, {{0, {0.7, 0.1, 0.2}}, {1, {0.45, 0.05, 0.12}}});
    cairo_fill(cr);
    FillPoly(cr, {{w * 0.35, h * 0.68}, {w * 0.65, h * 0.68}, {w * 0.8, h}, {w * 0.2, h}}, col::kCrimson);
    for (int i = 0; i < 8; ++i)
        FillPoly(cr, Petal({w * (0.3 + 0.06 * i), h * (0.8 + 0.02 * (i % 3))}, 22, 12, i * 0.8), col::kRani);
    for (double x : {0.04, 0.96}) {
        Glow(cr, {w * x, h * 0.06}, 260, {1, 0.95, 0.8}, 0.5);
    }
    Lights(cr, {0, h * 0.08}, {w, h * 0.08}, h * 0.04, 18, {1, 0.95, 0.8});
}

void LotusPond(cairo_t* cr, double w, double h) {
    Sky(cr, w, h * 0.5, {{0, {0.6, 0.85, 0.98}}, {1, {0.95, 0.95, 1.0}}});
    // pavilion
    for (double x : {0.3, 0.7}) Pillar(cr, w * x, h * 0.22, h * 0.5, 20, col::kIvory);
    FillPoly(cr, Smooth({{w * 0.22, h * 0.22}, {w * 0.5, h * 0.1}, {w * 0.78, h * 0.22}}, true, 8),
             col::kIvory);
    FillPoly(cr, Drop({w * 0.5, h * 0.1}, 60, 24, -kPi / 2), col::kGold);
    cairo_rectangle(cr, 0, h * 0.5, w, h * 0.5);
    SetLinear(cr, {0, h * 0.5}, {0, h}, {{0, {0.3, 0.65, 0.7}}, {1, {0.1, 0.45, 0.55}}});
    cairo_fill(cr);
    for (int i = 0; i < 16; ++i) {
        // Steps of 0.37 modulo 1 scatter the pads without a random generator: 0, 0.37, 0.74, 0.11
        // and so on. y grows with i, so nearer pads cover farther ones.
        const Pt c{w * std::fmod(i * 0.37, 1.0), h * (0.56 + 0.028 * i)};
        Poly pad = Arc(c, 60 + 4 * (i % 3), 18 + 2 * (i % 3), 0.3, 2 * kPi - 0.3, 24);
        // The arc leaves out 0.3 radians on either side of angle 0, and adding the centre turns
        // that gap into the leaf's notch.
        pad.push_back(c);
        FillPoly(cr, pad, {0.2, 0.55, 0.25});
        if (i % 2) DrawMotif(cr, Motif::Lotus, c + Pt{0, -22}, 70, col::kRani, col::kBlush);
    }
    for (int i = 0; i < 8; ++i)
        StrokeLine(cr, {{w * (0.1 * i), h * (0.6 + 0.04 * i)}, {w * (0.1 * i) + 120, h * (0.6 + 0.04 * i)}},
                   {1, 1, 1}, 3, 0.35);
}

void DefaultBG(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetRadial(cr, {w / 2, h * 0.4}, h * 0.75,
              {{0, {1.0, 0.88, 0.86}}, {0.6, {0.96, 0.62, 0.72}}, {1, {0.75, 0.2, 0.45}}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.38);
    // The petals share the origin and are only 12% opaque, so their overlaps add up to a brighter
    // centre.
    for (int ring = 0; ring < 5; ++ring) {
        const int n = 12 + 6 * ring;
        for (int i = 0; i < n; ++i)
            FillPoly(cr, Petal({0, 0}, w * (0.16 + 0.09 * ring), w * 0.05, i * 2 * kPi / n), {1, 1, 1}, 0.12);
    }
    cairo_restore(cr);
    // The arch uses canvas coordinates, so the translation must be undone first. Its tip lies at
    // 0.95 - 0.78 = 0.17 of the height.
    const Poly arch = CuspedArch(w / 2, h * 0.95, w * 0.42, h * 0.78);
    StrokePoly(cr, arch, col::kGold, 14, 0.8);
    Bokeh(cr, w, h, {1, 1, 0.9}, 30, 5);
    Garland(cr, {0, h * 0.04}, {w, h * 0.04}, h * 0.05, 14);
}

}  // namespace

// There is no default case, so a value without a case draws nothing. A new venue needs both a
// scene function and a case here.
void DrawVenue(cairo_t* cr, Venue v, double w, double h) {
    switch (v) {
        case Venue::Default:
            DefaultBG(cr, w, h);
            break;
        case Venue::Mandap:
            Mandap(cr, w, h);
            break;
        case Venue::PalaceCourtyard:
            PalaceCourtyard(cr, w, h);
            break;
        case Venue::MarigoldGarden:
            MarigoldGarden(cr, w, h);
            break;
        case Venue::Beach:
            Beach(cr, w, h);
            break;
        case Venue::NightLights:
            NightLights(cr, w, h);
            break;
        case Venue::Temple:
            Temple(cr, w, h);
            break;
        case Venue::Haveli:
            Haveli(cr, w, h);
            break;
        case Venue::Stage:
            Stage(cr, w, h);
            break;
        case Venue::LotusPond:
            LotusPond(cr, w, h);
            break;
    }
}

}  // namespace artgen
