/*
 * Paints henna, bangles, a chained hand ornament and a handbag as layers of cairo strokes and
 * fills, where a later shape covers an earlier one. The hand pieces save the cairo state, flip x
 * when needed, switch to hand space, draw, and restore, so one set of coordinates serves both
 * hands. In hand space the wrist lies near zero, the hand at positive heights and the forearm at
 * negative ones. The bag takes no such step: it is placed directly in rig coordinates. Style
 * numbers select the variant, and an unlisted number usually falls to the last design.
 */
#include "draw_hands.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "patterns.h"
#include "rig.h"

namespace artgen {

namespace {

// Changes the current transform and does not undo it, so callers wrap it in save and restore. It
// must run before the switch to hand space, so that the whole hand placement is flipped and not
// just the pattern inside it.
void Mirror(cairo_t* cr, int side) {
    if (side < 0) cairo_scale(cr, -1, 1);
}

void Ink(cairo_t* cr, const Poly& line, Rgb ink, double w) {
    StrokeLine(cr, line, ink, w);
}

void Ring(cairo_t* cr, Pt c, double r, Rgb ink, double w) {
    StrokePoly(cr, Circle(c, r, 28), ink, w);
}

// The motifs are built around c in hand space and rely on DrawMehndi's clip to trim what reaches
// past the skin. The vine is also the fallback for any number outside 0 to 3.
void HandMotif(cairo_t* cr, const MehndiDesign& d) {
    const Pt c{0, 1.05};
    const Rgb k = d.ink;
    switch (d.hand) {
        case 0:  // mandala
            Dot(cr, c, 0.12, k);
            Ring(cr, c, 0.22, k, 0.04);
            // Ten petals sit at 36 degree steps and the twenty dots below at 18 degree steps, so
            // every second dot lines up with a petal and the others fall between two petals.
            for (int i = 0; i < 10; ++i)
                StrokePoly(cr, Petal(c + Rotate({0.24, 0}, i * kPi / 5), 0.3, 0.16, i * kPi / 5), k, 0.035);
            Ring(cr, c, 0.6, k, 0.04);
            for (int i = 0; i < 20; ++i) Dot(cr, c + Rotate({0.7, 0}, i * kPi / 10), 0.04, k);
            break;
        case 1:  // lotus
            // The fan is symmetric about the middle petal, which has the full length of 0.75. The
            // next pair gets 0.67 and the outer pair 0.59, with 0.4 radians between neighbours.
            for (int i = -2; i <= 2; ++i)
                StrokePoly(cr, Petal(c + Pt{0, 0.35}, 0.75 - 0.08 * std::abs(i), 0.32, -kPi / 2 + i * 0.4), k,
                           0.04);
            StrokeLine(cr, Arc(c + Pt{0, 0.4}, 0.55, 0.2, 0, kPi, 12), k, 0.04);
            for (int i = 0; i < 7; ++i) Dot(cr, c + Pt{-0.45 + 0.15 * i, 0.55}, 0.035, k);
            break;
        case 2:  // paisley with infill
            StrokePoly(cr, Paisley(c, 1.2, 0.5), k, 0.05);
            StrokePoly(cr, Paisley(c, 0.75, 0.5), k, 0.035);
            Dot(cr, c + Pt{0.05, -0.1}, 0.1, k);
            break;
        case 3:  // peacock fan
            for (int i = 0; i < 7; ++i) {
                // Seven rays spread 0.9 radians to each side of straight down towards the wrist; i
                // = 3 gives exactly -kPi / 2. Changing the count or the 0.3 step alone would tilt
                // the fan.
                const double a = -kPi / 2 - 0.9 + i * 0.3;
                StrokeLine(cr, {c + Pt{0, 0.4}, c + Pt{0, 0.4} + Rotate({0.75, 0}, a)}, k, 0.03);
                Dot(cr, c + Pt{0, 0.4} + Rotate({0.8, 0}, a), 0.08, k);
            }
            StrokePoly(cr, Paisley(c + Pt{0, 0.45}, 0.45, 0), k, 0.04);
            break;
        default: {  // diagonal vine
            const Poly vine = Smooth({{-0.7, 0.1}, {-0.2, 0.6}, {0.1, 1.1}, {0.6, 1.8}}, false);
            Ink(cr, vine, k, 0.045);
            // Each station carries the direction of the curve, so a leaf pair turned 0.9 radians
            // either way from it follows the bends of the vine.
            for (const Station& s : Spaced(vine, 6)) {
                StrokePoly(cr, Petal(s.p, 0.3, 0.14, std::atan2(s.tangent.y, s.tangent.x) + 0.9), k, 0.03);
                StrokePoly(cr, Petal(s.p, 0.3, 0.14, std::atan2(s.tangent.y, s.tangent.x) - 0.9), k, 0.03);
            }
            break;
        }
    }
}

// Works in a frame of its own for each finger: dir runs from knuckle to tip and side is
// perpendicular to it. Distances along the finger are mostly fractions of len, so short and long
// fingers get the same pattern. Knuckle and tip must differ, or there is no direction to
// normalise.
void FingerPattern(cairo_t* cr, const MehndiDesign& d) {
    for (int f = 0; f < 5; ++f) {
        const Pt a = rig::Knuckle(f), b = rig::FingerTip(f);
        const Pt dir = Normalised(b - a), side{-dir.y, dir.x};
        const double len = Length(b - a);
        if (d.fingers == 0 || d.fingers == 3) {
            FillPoly(cr, Capsule(b - dir * 0.22, b - dir * 0.02, 0.15, 6), d.ink, 0.95);
        }
        if (d.fingers == 1) {
            // Dots sit at 1/7 to 6/7 of the length, which leaves the knuckle and the very tip
            // free.
            for (int i = 1; i < 7; ++i) Dot(cr, a + dir * (len * i / 7.0), 0.045, d.ink);
        }
        if (d.fingers == 2) {
            Poly zig;
            // Nine points cover the first 85 percent of the finger. Even ones lie 0.09 to one side
            // and odd ones 0.09 to the other, which makes the zigzag.
            for (int i = 0; i <= 8; ++i)
                zig.push_back(a + dir * (len * 0.85 * i / 8.0) + side * ((i % 2 ? 1 : -1) * 0.09));
            Ink(cr, zig, d.ink, 0.03);
        }
        if (d.fingers == 3 || d.fingers == 0) {
            for (double t : {0.35, 0.6})
                Ink(cr, {a + dir * (len * t) - side * 0.3, a + dir * (len * t) + side * 0.3}, d.ink, 0.035);
        }
    }
}

void ForearmPattern(cairo_t* cr, const MehndiDesign& d) {
    // wrist band: a row of scallops
    for (int i = -3; i <= 3; ++i) StrokeLine(cr, Arc({i * 0.18, 0.08}, 0.09, 0.09, 0, kPi, 6), d.ink, 0.03);
    Ink(cr, {{-0.7, -0.05}, {0.7, -0.05}}, d.ink, 0.04);
    // The wrist band above is common to all designs; 0 and unknown numbers add nothing to it.
    switch (d.forearm) {
        case 1:
            for (int b = 1; b <= 3; ++b) {
                // Bands fall at -1.6, -3.2 and -4.8. The flower is centred 0.7 nearer the hand, at
                // -0.9 for the first band, so it fills the space between bands instead of sitting
                // on a line.
                const double v = -1.6 * b;
                Ink(cr, {{-0.9, v}, {0.9, v}}, d.ink, 0.04);
                for (int i = -4; i <= 4; ++i) Dot(cr, {i * 0.18, v - 0.15}, 0.04, d.ink);
                DrawMotif(cr, Motif::Flower, {0, v + 0.7}, 0.6, d.ink, Lighten(d.ink, 0.6));
            }
            break;
        case 2: {
            const Poly vine =
                Smooth({{0.1, -0.2}, {-0.35, -1.6}, {0.3, -3.2}, {-0.3, -4.8}, {0.2, -6.3}}, false);
            Ink(cr, vine, d.ink, 0.045);
            for (const Station& s : Spaced(vine, 9)) {
                const double a = std::atan2(s.tangent.y, s.tangent.x);
                StrokePoly(cr, Petal(s.p, 0.32, 0.15, a + 1.0), d.ink, 0.03);
                StrokePoly(cr, Petal(s.p, 0.32, 0.15, a - 1.0), d.ink, 0.03);
            }
            break;
        }
        case 3:
            cairo_save(cr);
            // The rectangle is the lattice box written as origin and size: -6.5 plus 6.2 gives the
            // upper edge -0.3. Keep both in step. The clip narrows the one set by DrawMehndi, and
            // the restore brings that wider clip back.
            cairo_rectangle(cr, -1.2, -6.5, 2.4, 6.2);
            cairo_clip(cr);
            Lattice(cr, {-1.2, -6.5, 1.2, -0.3}, 0.55, 0.03, d.ink);
            cairo_restore(cr);
            break;
        default:
            break;
    }
}

}  // namespace

void DrawMehndi(cairo_t* cr, const MehndiDesign& d, int side) {
    cairo_save(cr);
    Mirror(cr, side);
    std::vector<Poly> clip;
    // The hand outlines are converted to rig space because the clip is set while the rig transform
    // is still active, and the arm outline is added to them unconverted.
    for (const Poly& p : rig::HandPartsLocal()) clip.push_back(rig::HandToRig(p));
    clip.push_back(rig::Arm());
    ClipTo(cr, clip);
    // Must come after the clip. Cairo keeps a clip fixed on the surface when the transform
    // changes, so the patterns can now use hand coordinates while the skin outline stays put.
    rig::UseHandSpace(cr);
    HandMotif(cr, d);
    FingerPattern(cr, d);
    ForearmPattern(cr, d);
    cairo_restore(cr);
}

namespace {

// The front arc of a ring around the forearm at hand-space height v.
Poly BangleArc(double v, double half_width) {
    Poly out;
    for (int i = 0; i <= 16; ++i) {
        // Seventeen points run from -half_width to half_width, and the height is a parabola: 0.12
        // above v in the middle, v at both ends. DrawGana depends on index 8 being the middle
        // point. half_width must not be zero.
        const double u = -half_width + 2 * half_width * i / 16;
        out.push_back({u, v + 0.12 * (1 - (u / half_width) * (u / half_width))});
    }
    return out;
}

// The forearm widens away from the wrist, where v is negative: 0.6 at v = 0 and 0.67 at v = -2.
double ArmHalfWidth(double v) {
    return 0.6 + 0.035 * -v;
}

// Layers from back to front: a dark outline 0.05 wider than the band, the band itself, a white
// highlight, then stones. A null metal gives flat colour and a null stone gives none. body is
// needed even with metal, because the outline is darkened from it.
void OneBangle(cairo_t* cr, double v, double width, Rgb body, const Metal* metal, const Stone* stone) {
    const double hw = ArmHalfWidth(v) + 0.14;
    const Poly arc = BangleArc(v, hw);
    StrokeLine(cr, arc, Darken(body, 0.45), width + 0.05);
    if (metal) {
        AddLine(cr, arc);
        MetalSource(cr, {0, v + width}, {0, v - width}, *metal);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        StrokeLine(cr, arc, body, width);
    }
    StrokeLine(cr, Translated(BangleArc(v, hw * 0.8), {0, width * 0.25}), {1, 1, 1}, width * 0.18, 0.55);
    if (stone) {
        // The stones follow a narrower arc, so they keep clear of the bangle's ends at the edge of
        // the arm.
        for (const Station& s : Spaced(BangleArc(v, hw * 0.85), 7)) Gem(cr, s.p, width * 0.3, *stone);
    }
}

}  // namespace

void DrawBangles(cairo_t* cr, const BanglesDesign& d, int side) {
    cairo_save(cr);
    Mirror(cr, side);
    rig::UseHandSpace(cr);
    // v is the height of the next bangle. It starts just below the wrist and each style lowers it
    // by its own step, so count and style together decide how far up the arm the stack reaches.
    // Eight thin glass ones end at -1.02.
    double v = -0.25;
    for (int i = 0; i < d.count; ++i) {
        switch (d.style) {
            case 0:  // glass with a gold bangle every third
                // Bangles 1, 4 and 7 are gold. Glass colour follows the parity of i, so a stack of
                // eight reads b, gold, b, a, gold, a, b, gold.
                if (i % 3 == 1) {
                    OneBangle(cr, v, 0.2, d.metal.mid, &d.metal, nullptr);
                } else {
                    OneBangle(cr, v, 0.16, i % 2 ? d.a : d.b, nullptr, nullptr);
                }
                v -= 0.2;
                break;
            case 1:  // chooda: red and ivory, gold at both ends
                // A single bangle counts as an end and is gold. With eight, 0 and 7 are gold, 3
                // and 6 ivory and the rest colour a.
                if (i == 0 || i == d.count - 1) {
                    OneBangle(cr, v, 0.34, d.metal.mid, &d.metal, &d.stone);
                    v -= 0.36;
                } else {
                    OneBangle(cr, v, 0.22, i % 3 == 0 ? col::kIvory : d.a, nullptr, nullptr);
                    v -= 0.23;
                }
                break;
            case 2:  // gold kadas
                OneBangle(cr, v, 0.3, d.metal.mid, &d.metal, i % 2 ? &d.stone : nullptr);
                v -= 0.32;
                break;
            case 3:  // a stone-set kada pair around glass
                if (i == 0 || i == d.count - 1) {
                    OneBangle(cr, v, 0.42, d.metal.mid, &d.metal, &d.stone);
                    v -= 0.42;
                } else {
                    OneBangle(cr, v, 0.13, i % 2 ? d.a : d.b, nullptr, nullptr);
                    v -= 0.15;
                }
                break;
            default:  // thin glass stack
                OneBangle(cr, v, 0.1, i % 2 ? d.a : d.b, nullptr, nullptr);
                v -= 0.11;
                break;
        }
    }
    cairo_restore(cr);
}

void DrawGana(cairo_t* cr, const GanaDesign& d) {
    cairo_save(cr);
    // The flip is unconditional because this ornament is worn on the left hand only.
    cairo_scale(cr, -1, 1);
    rig::UseHandSpace(cr);
    const Pt c{0, 1.0};
    // bracelet across the wrist
    const Poly wrist = BangleArc(-0.05, 0.74);
    if (d.pearls) {
        BeadString(cr, wrist, 0.08, 1, d.metal, d.stone);
    } else {
        Chain(cr, wrist, 0.07, d.metal);
        for (const Station& s : Spaced(wrist, 5)) Gem(cr, s.p, 0.07, d.stone);
    }
    // Index 8 is the middle of the 17-point wrist arc, here (0, 0.07), so the chain runs straight
    // up to the medallion.
    Chain(cr, {wrist[8], c}, 0.045, d.metal);
    // finger rings and their chains
    const std::array<int, 5> order = {2, 1, 3, 0, 4};
    // Rings are taken in the order above, from the middle finger outwards, so 1 and 3 rings stay
    // balanced. d.rings must not exceed 5, the size of that list; zero draws no rings.
    for (int k = 0; k < d.rings; ++k) {
        const int f = order[static_cast<size_t>(k)];
        const Pt a = rig::Knuckle(f), b = rig::FingerTip(f);
        const Pt ring = Lerp(a, b, f == 4 ? 0.55 : 0.4);
        Chain(cr, {c, ring}, 0.04, d.metal);
        const Pt dir = Normalised(b - a), side{-dir.y, dir.x};
        StrokeLine(cr, {ring - side * 0.24, ring + side * 0.24}, d.metal.mid, 0.09);
        Gem(cr, ring, 0.1, d.stone);
    }
    // Drawn after the finger chains, which all start at c, so the medallion hides the point where
    // they meet.
    switch (d.medallion) {
        case 0:
            Kundan(cr, c, 0.3, d.metal, d.stone);
            break;
        case 1:
            for (int i = -2; i <= 2; ++i)
                MetalFill(cr, Petal(c + Pt{0, 0.2}, 0.5, 0.24, -kPi / 2 + i * 0.45), d.metal, 0.02);
            Gem(cr, c + Pt{0, 0.15}, 0.12, d.stone);
            break;
        case 2:
            MetalFill(cr, Star(c, 0.45, 0.3, 12), d.metal, 0.02);
            Gem(cr, c, 0.2, d.stone);
            break;
        case 3:
            MetalFill(cr, Heart(c, 0.8), d.metal, 0.02);
            Gem(cr, c + Pt{0, 0.05}, 0.14, d.stone);
            break;
        default:
            for (int i = 0; i < 6; ++i) Pearl(cr, c + Rotate({0.25, 0}, i * kPi / 3), 0.11);
            Gem(cr, c, 0.15, d.stone);
            break;
    }
    cairo_restore(cr);
}

// All positions are fixed rig coordinates beside the right wrist, so a change to the arm pose
// means moving them too. The cord is drawn before the bag, which lets the body cover its lower
// end.
void DrawBag(cairo_t* cr, const BagDesign& d) {
    const Pt wrist{6.8, -26.0};
    const Pt top{7.9, -31.3};
    const Rgb edge = Darken(d.colour, 0.45);
    // the loop round the wrist and the cord or chain down to the bag
    StrokeLine(cr, Smooth({{6.1, -25.8}, {6.8, -26.15}, {7.5, -25.9}}, false), d.trim, 0.14);
    const Poly cord = Smooth({wrist + Pt{0.4, -0.2}, {7.7, -28.5}, top}, false);
    if (d.style == 1 || d.style == 2) {
        Chain(cr, cord, 0.09, d.metal);
    } else {
        StrokeLine(cr, cord, d.trim, 0.1);
    }
    switch (d.style) {
        case 0: {  // potli with a ruffled neck and tassels
            const Poly body = Smooth({{7.3, -32.2},
                                      {6.2, -34.0},
                                      {6.4, -36.6},
                                      {7.9, -37.5},
                                      {9.4, -36.6},
                                      {9.6, -34.0},
                                      {8.5, -32.2}},
                                     true, 6);
            FillOutlined(cr, std::array<Poly, 1>{body}, d.colour, edge, 0.04);
            cairo_save(cr);
            ClipTo(cr, std::array<Poly, 1>{body});
            // The border curve runs from x 5.8 to 10, wider than the body, and the clip cuts it to
            // the body's outline. The clip is lifted before the frill and tassels, which lie
            // outside that outline.
            Border(cr, Smooth({{5.8, -36.4}, {7.9, -37.0}, {10, -36.4}}, false), 0.9, BorderStyle::Zari,
                   d.trim, d.metal.mid, d.colour);
            cairo_restore(cr);
            DrawMotif(cr, Motif::Lotus, {7.9, -34.6}, 1.4, d.metal.mid, d.trim);
            const Poly frill = Smooth({{7.3, -31.7},
                                       {6.6, -31.2},
                                       {7.2, -31.0},
                                       {7.9, -30.8},
                                       {8.6, -31.0},
                                       {9.2, -31.2},
                                       {8.5, -31.7}},
                                      true, 5);
            FillOutlined(cr, std::array<Poly, 1>{frill}, Lighten(d.colour, 0.15), edge, 0.03);
            // The tie covers the gap between the top of the body at -32.2 and the lower edge of
            // the frill at -31.7.
            StrokeLine(cr, {{7.25, -32.05}, {8.55, -32.05}}, d.trim, 0.14);
            for (int i = -1; i <= 1; ++i) {
                const Pt p{7.9 + i * 0.5, -37.3};
                // Threads start at -37.3, slightly above the lowest point of the body at -37.5, so
                // they look attached. The drop begins 0.1 before the thread ends, which hides the
                // join.
                StrokeLine(cr, {p, p + Pt{0, -1.1}}, d.trim, 0.08);
                FillPoly(cr, Drop(p + Pt{0, -1.0}, 0.9, 0.4, -kPi / 2), d.trim);
            }
            break;
        }
        case 1: {  // clutch
            const Poly body = RoundRect(6.2, -35.5, 3.6, 2.4, 0.35);
            FillOutlined(cr, std::array<Poly, 1>{body}, d.colour, edge, 0.04);
            cairo_save(cr);
            ClipTo(cr, std::array<Poly, 1>{body});
            // The lattice box equals the body's bounds, 6.2 + 3.6 = 9.8 and -35.5 + 2.4 = -33.1,
            // and the clip rounds its corners.
            Lattice(cr, {6.2, -35.5, 9.8, -33.1}, 0.6, 0.04, d.trim, 0.8);
            cairo_restore(cr);
            FillOutlined(cr, std::array<Poly, 1>{Poly{{6.2, -33.2}, {9.8, -33.2}, {8.0, -34.5}}},
                         Darken(d.colour, 0.1), edge, 0.03);
            Gem(cr, {8.0, -34.35}, 0.28, d.stone);
            break;
        }
        case 2: {  // metal minaudiere
            const Poly body =
                Smooth({{6.4, -32.4}, {9.4, -32.4}, {9.8, -34.5}, {8.9, -36.2}, {6.9, -36.2}, {6.0, -34.5}},
                       true, 3);
            MetalFill(cr, body, d.metal, 0.05);
            for (const Station& s : Spaced(Smooth({{6.5, -34.3}, {7.9, -35.6}, {9.3, -34.3}}, false), 7))
                Gem(cr, s.p, 0.16, d.stone);
            Kundan(cr, {7.9, -33.6}, 0.35, d.metal, d.stone);
            break;
        }
        case 3: {  // envelope
            const Poly body = RoundRect(6.1, -35.9, 3.8, 2.6, 0.15);
            FillOutlined(cr, std::array<Poly, 1>{body}, d.colour, edge, 0.04);
            // The flap's upper edge matches the body's top, -35.9 + 2.6 = -33.3, so both must move
            // together. The gem drawn later sits just above the flap's point as a clasp.
            const Poly flap = {{6.1, -33.3}, {9.9, -33.3}, {8.0, -35.0}};
            FillOutlined(cr, std::array<Poly, 1>{flap}, Lighten(d.colour, 0.12), edge, 0.03);
            cairo_save(cr);
            ClipTo(cr, std::array<Poly, 1>{body});
            Border(cr, {{6.0, -35.8}, {10.0, -35.8}}, 0.55, BorderStyle::Diamonds, d.trim, d.metal.mid,
                   d.colour);
            cairo_restore(cr);
            Gem(cr, {8.0, -34.8}, 0.22, d.stone);
            break;
        }
        default: {  // round bag
            const Poly body = Circle({7.9, -34.3}, 1.8, 36);
            FillOutlined(cr, std::array<Poly, 1>{body}, d.colour, edge, 0.04);
            StrokePoly(cr, Circle({7.9, -34.3}, 1.45, 36), d.trim, 0.12);
            DrawMotif(cr, Motif::Sun, {7.9, -34.3}, 1.6, d.metal.mid, d.trim);
            Gem(cr, {7.9, -34.3}, 0.25, d.stone);
            break;
        }
    }
}

}  // namespace artgen
