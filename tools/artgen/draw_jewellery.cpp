/*
 * Paints necklaces, earrings, nose rings, forehead ornaments and bindis straight in rig
 * coordinates, where y falls towards the feet. Each piece builds a curve, spreads stations along
 * it and sets beads, stones or drops on them, so draw order decides what overlaps. Style numbers
 * are wrapped with a remainder, so a non-negative number beyond the last design starts again at
 * the first. The long necklaces share one strand shape, several pieces share the pendants and
 * pearl fringes, and earrings are described for one ear and repeated for the other.
 */
#include "draw_jewellery.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "rig.h"
#include "shapes.h"

namespace artgen {

namespace {

// A U-shaped strand from the sides of the neck down to `bottom`.
Poly Strand(double spread, double bottom) {
    // Seven control points mirrored about x = 0. spread pushes the sides outwards, with 80 percent
    // of it near the bottom, so wider strands still close to a point. bottom should stay below
    // -11.8, or the points at bottom + 2.8 would rise above the ones at -9.
    return Smooth({{-1.35, -5.6},
                   {-2.1 - spread, -9.0},
                   {-1.4 - spread * 0.8, bottom + 2.8},
                   {0, bottom},
                   {1.4 + spread * 0.8, bottom + 2.8},
                   {2.1 + spread, -9.0},
                   {1.35, -5.6}},
                  false, 8);
}

void DropPearls(cairo_t* cr, Pt from, int n, double spacing, double len, const Metal& m) {
    for (int i = 0; i < n; ++i) {
        // Centres the row on from: three pearls at spacing 0.25 get offsets -0.25, 0 and 0.25.
        // Dividing by 2.0 keeps the half step that an even count needs.
        const Pt p = from + Pt{(i - (n - 1) / 2.0) * spacing, 0};
        Chain(cr, {p, p + Pt{0, -len}}, 0.04, m);
        Pearl(cr, p + Pt{0, -len - 0.08}, 0.11);
    }
}

// top is the hanging point, and the body's offsets and dimensions scale with size, so one design
// serves several necklaces. Line widths and the pearls of the fringe keep a fixed size.
void Pendant(cairo_t* cr, int style, Pt top, double size, const JewelDesign& d) {
    switch (style % 4) {
        case 0:
            Kundan(cr, top + Pt{0, -0.5 * size}, 0.45 * size, d.metal, d.stone);
            for (int i = -2; i <= 2; ++i)
                GemDrop(cr, top + Pt{i * 0.28 * size, -0.95 * size}, 0.5 * size, 0.22 * size, d.accent);
            break;
        case 1:
            MetalFill(cr, Paisley(top + Pt{0, -0.6 * size}, 1.1 * size, kPi), d.metal, 0.03);
            Gem(cr, top + Pt{0, -0.55 * size}, 0.22 * size, d.stone);
            DropPearls(cr, top + Pt{0, -1.15 * size}, 3, 0.25 * size, 0.25 * size, d.metal);
            break;
        case 2:
            MetalFill(cr, Circle(top + Pt{0, -0.55 * size}, 0.5 * size, 32), d.metal, 0.04);
            StrokePoly(cr, Circle(top + Pt{0, -0.55 * size}, 0.38 * size, 32), d.metal.dark, 0.03);
            for (const Station& s : Spaced(Circle(top + Pt{0, -0.55 * size}, 0.44 * size, 24), 12, false))
                Dot(cr, s.p, 0.03 * size, d.metal.light);
            Gem(cr, top + Pt{0, -0.55 * size}, 0.16 * size, d.stone);
            break;
        default:
            // Five petals fan out around straight up, 0.42 radians apart, from a common point 0.9
            // * size below the hanging point. The gem is drawn afterwards to cover their lower
            // parts.
            for (int i = -2; i <= 2; ++i)
                MetalFill(cr, Petal(top + Pt{0, -0.9 * size}, 0.8 * size, 0.34 * size, kPi / 2 + i * 0.42),
                          d.metal, 0.02);
            Gem(cr, top + Pt{0, -0.75 * size}, 0.2 * size, d.stone);
            DropPearls(cr, top + Pt{0, -1.0 * size}, 5, 0.22 * size, 0.2 * size, d.metal);
            break;
    }
}

}  // namespace

void DrawHaar(cairo_t* cr, const JewelDesign& d) {
    // Runs from the longest strand to the shortest, so the shorter, inner ones lie on top.
    for (int s = d.strands - 1; s >= 0; --s) {
        const Poly strand = Strand(0.35 * s, -16.0 - 1.2 * s);
        // Adding s to the style gives neighbouring strands different bead patterns, and the outer
        // strands get slightly larger beads.
        BeadString(cr, strand, 0.16 + 0.02 * s, (d.style + s) % 4, d.metal, d.accent);
        for (const Station& st : Spaced(strand, 7, false)) {
            // Settings within 0.5 of the centre line are left out to keep the bottom of the strand
            // free for the pendant.
            if (std::abs(st.p.x) > 0.5) Kundan(cr, st.p, 0.22, d.metal, d.stone, 6);
        }
    }
    // Hangs 0.2 above the lowest point of the longest strand, so it overlaps the beads: three
    // strands reach -18.4 and the pendant starts at -18.2. It is drawn even when there are no
    // strands.
    Pendant(cr, d.style, {0, -16.0 - 1.2 * (d.strands - 1) + 0.2}, 2.0, d);
}

void DrawMangalSutar(cairo_t* cr, const JewelDesign& d) {
    for (int s = 0; s < d.strands; ++s) {
        const Poly strand = Strand(-0.35 + 0.3 * s, -12.6 - 0.6 * s);
        // The bead count comes from the strand's length, so spacing stays near 0.2 however long
        // the strand is; a length of 20 gives 100 beads.
        const auto beads = Spaced(strand, static_cast<int>(PolyLength(strand) / 0.2));
        for (size_t i = 0; i < beads.size(); ++i) {
            // One metal bead in each group of seven, at positions 3, 10, 17 and so on, with black
            // ones between.
            if (i % 7 == 3) {
                Bead(cr, beads[i].p, 0.11, d.metal);
            } else {
                Gem(cr, beads[i].p, 0.085, stone::kOnyx);
            }
        }
    }
    // Just above the first strand's lowest point at -12.6. It does not move with the strand count,
    // so further strands, which hang 0.6 lower each, pass behind the pendant.
    const Pt top{0, -12.55};
    Bead(cr, top, 0.14, d.metal);
    switch (d.style % 5) {
        case 0:  // twin vati
            for (int s : {-1, 1}) {
                // Angles from kPi to 2 * kPi give the lower half of a circle, and filling it
                // closes the flat top into a small bowl. With centres 0.84 apart and radii of
                // 0.38, a gap of 0.08 is left between the two.
                MetalFill(cr, Arc(top + Pt{s * 0.42, -0.55}, 0.38, 0.38, kPi, 2 * kPi, 14), d.metal, 0.02);
                Dot(cr, top + Pt{s * 0.42, -0.62}, 0.08, d.metal.dark);
            }
            break;
        case 1:
            GemDrop(cr, top + Pt{0, -0.15}, 1.1, 0.62, d.stone);
            break;
        case 2:
            MetalFill(cr, Heart(top + Pt{0, -0.7}, 1.1), d.metal, 0.02);
            Gem(cr, top + Pt{0, -0.65}, 0.18, d.stone);
            break;
        case 3:
            for (int i = 0; i < 6; ++i)
                Gem(cr, top + Pt{0, -0.6} + Rotate({0.28, 0}, i * kPi / 3), 0.14, d.stone);
            Gem(cr, top + Pt{0, -0.6}, 0.15, stone::kPolki);
            break;
        default:
            // The bar spans 1.6 to 0.15 below top, and the three stones at 0.4, 0.82 and 1.24
            // below fit inside it. x is written as plain -0.2 because top.x is zero.
            MetalFill(cr, RoundRect(-0.2, top.y - 1.6, 0.4, 1.45, 0.15), d.metal, 0.02);
            for (int i = 0; i < 3; ++i) Gem(cr, top + Pt{0, -0.4 - 0.42 * i}, 0.1, d.stone);
            break;
    }
}

void DrawNecklace(cairo_t* cr, const JewelDesign& d) {
    const Poly choker =
        Smooth({{-1.55, -5.4}, {-1.25, -6.5}, {0, -7.0}, {1.25, -6.5}, {1.55, -5.4}}, false, 8);
    const Poly collar = Smooth({{-2.3, -6.6}, {-1.9, -8.4}, {0, -9.3}, {1.9, -8.4}, {2.3, -6.6}}, false, 8);
    switch (d.style % 5) {
        case 0:  // kundan choker with pearl drops
            for (const Station& s : Spaced(choker, 11)) {
                Chain(cr, {s.p, s.p + Pt{0, -0.55}}, 0.04, d.metal);
                GemDrop(cr, s.p + Pt{0, -0.5}, 0.4, 0.2, d.accent);
            }
            // A second pass over the same stations, so that the settings cover the upper ends of
            // the chains and drops already drawn.
            for (const Station& s : Spaced(choker, 11)) Kundan(cr, s.p, 0.24, d.metal, d.stone, 6);
            break;
        case 1: {  // two rows of kundan with drops
            const Poly outer =
                Smooth({{-2.5, -6.2}, {-2.1, -8.6}, {0, -9.8}, {2.1, -8.6}, {2.5, -6.2}}, false, 8);
            Chain(cr, collar, 0.06, d.metal);
            Chain(cr, outer, 0.06, d.metal);
            for (const Station& s : Spaced(outer, 11)) {
                Chain(cr, {s.p, s.p + Pt{0, -0.5}}, 0.04, d.metal);
                GemDrop(cr, s.p + Pt{0, -0.45}, 0.45, 0.24, d.accent);
                Kundan(cr, s.p, 0.2, d.metal, d.stone, 6);
            }
            for (const Station& s : Spaced(collar, 9)) Kundan(cr, s.p, 0.2, d.metal, d.accent, 6);
            // Pendant design 0 is fixed here and does not follow d.style. Its top lies 0.1 below
            // the outer row's lowest control point at -9.8.
            Pendant(cr, 0, {0, -9.9}, 1.1, d);
            break;
        }
        case 2:  // layered pearls with a pendant
            for (int i = 0; i < 3; ++i) {
                // Each row is wider and lower than the one before, with bottoms at -7.9, -9.0 and
                // -10.1. The centrepiece at -10.5 is placed for the third row, so a change in the
                // row count or step means moving it.
                const Poly row = Smooth({{-1.6 - 0.3 * i, -5.6},
                                         {-1.5 - 0.4 * i, -7.3 - 0.8 * i},
                                         {0, -7.9 - 1.1 * i},
                                         {1.5 + 0.4 * i, -7.3 - 0.8 * i},
                                         {1.6 + 0.3 * i, -5.6}},
                                        false, 8);
                BeadString(cr, row, 0.12, 1, d.metal, d.stone);
            }
            Kundan(cr, {0, -10.5}, 0.4, d.metal, d.stone);
            GemDrop(cr, {0, -10.9}, 0.8, 0.45, d.accent);
            break;
        case 3:  // temple coins
            Chain(cr, collar, 0.08, d.metal);
            for (const Station& s : Spaced(collar, 11)) {
                MetalFill(cr, Circle(s.p + Pt{0, -0.35}, 0.3, 20), d.metal, 0.03);
                Dot(cr, s.p + Pt{0, -0.35}, 0.1, d.stone.body);
            }
            Pendant(cr, 2, {0, -9.5}, 1.3, d);
            break;
        default: {  // polki crescent with emerald drops
            const Poly moon = Ribbon(
                choker,
                Smooth({{1.75, -5.5}, {1.5, -7.0}, {0, -7.75}, {-1.5, -7.0}, {-1.75, -5.5}}, false, 8));
            MetalFill(cr, moon, d.metal, 0.04);
            // This curve runs between the two edges of the crescent, -7.4 at the centre against
            // -7.0 and -7.75, which keeps the stones on the metal.
            for (const Station& s :
                 Spaced(Smooth({{-1.6, -5.6}, {-1.35, -6.8}, {0, -7.4}, {1.35, -6.8}, {1.6, -5.6}}, false),
                        11)) {
                Gem(cr, s.p, 0.14, stone::kPolki);
            }
            for (const Station& s : Spaced(Smooth({{-1.6, -6.5}, {0, -7.75}, {1.6, -6.5}}, false), 9)) {
                Bead(cr, s.p + Pt{0, -0.22}, 0.09, d.metal);
                Gem(cr, s.p + Pt{0, -0.48}, 0.15, d.accent);
            }
            break;
        }
    }
}

namespace {

// Draws a single earring from the lobe point; DrawEarrings passes it to BothSides for the pair.
// Nothing in here should mirror x itself.
void OneEarring(cairo_t* cr, const JewelDesign& d) {
    const Pt lobe = rig::kEarLobe;
    switch (d.style % 7) {
        case 0:
            Jhumka(cr, lobe, 2.2, d.metal, d.stone);
            break;
        case 1:
            Chandbali(cr, lobe, 2.6, d.metal, d.stone);
            break;
        case 2:
            Kundan(cr, lobe + Pt{0, -0.1}, 0.2, d.metal, d.stone, 6);
            Chain(cr, {lobe + Pt{0, -0.3}, lobe + Pt{0, -0.7}}, 0.04, d.metal);
            GemDrop(cr, lobe + Pt{0, -0.7}, 1.0, 0.55, d.accent);
            break;
        case 3:  // long dangler
            for (int i = 0; i < 4; ++i) {
                // Four stones at 0.15, 0.65, 1.15 and 1.65 below the lobe, shrinking from 0.17 to
                // 0.14 and alternating stone and accent. Each link fills part of the gap below its
                // stone, and the last one leads to the pearl.
                Gem(cr, lobe + Pt{0, -0.15 - 0.5 * i}, 0.17 - 0.01 * i, i % 2 ? d.accent : d.stone);
                Chain(cr, {lobe + Pt{0, -0.32 - 0.5 * i}, lobe + Pt{0, -0.48 - 0.5 * i}}, 0.04, d.metal);
            }
            Pearl(cr, lobe + Pt{0, -2.2}, 0.16);
            break;
        case 4: {  // hoop with beads
            // Sweeps 1.9 * kPi and leaves an 18 degree opening at the top. The centre is 0.85
            // below the lobe, the same as the vertical radius, so that opening sits at lobe
            // height.
            const Poly hoop = Arc(lobe + Pt{0.05, -0.85}, 0.8, 0.85, kPi * 0.55, kPi * 2.45, 40);
            StrokeLine(cr, hoop, d.metal.dark, 0.14);
            StrokeLine(cr, hoop, d.metal.mid, 0.09);
            for (const Station& s :
                 Spaced(Arc(lobe + Pt{0.05, -0.85}, 0.8, 0.85, kPi * 1.15, kPi * 1.85, 12), 5))
                Gem(cr, s.p, 0.12, d.stone);
            break;
        }
        case 5:  // jhumka with an ear chain into the hair
            // Only the first point follows the lobe; the others are fixed spots in the hair and
            // need moving if the ear or head changes. The jhumka is drawn last and covers the
            // start of both strings.
            Chain(cr, Smooth({lobe + Pt{0, -0.1}, {3.7, 0.2}, {3.2, 1.9}}, false), 0.05, d.metal);
            BeadString(cr, Smooth({lobe + Pt{0.1, -0.2}, {3.85, 0.4}, {3.3, 2.0}}, false), 0.07, 1, d.metal,
                       d.stone);
            Jhumka(cr, lobe, 1.9, d.metal, d.stone);
            break;
        default:  // big kundan flower stud with a pearl fringe
            Kundan(cr, lobe + Pt{0, -0.35}, 0.42, d.metal, d.stone, 10);
            DropPearls(cr, lobe + Pt{0, -0.85}, 3, 0.24, 0.25, d.metal);
            break;
    }
}

}  // namespace

void DrawEarrings(cairo_t* cr, const JewelDesign& d) {
    BothSides(cr, [&] { OneEarring(cr, d); });
}

void DrawNoseRing(cairo_t* cr, const JewelDesign& d) {
    const Pt p = rig::kNosePiercing;
    const int style = d.style % 5;
    // The stud has no hoop, so it returns before any of the ring geometry below.
    if (style == 2) {  // laung stud
        for (int i = 0; i < 6; ++i) Gem(cr, p + Rotate({0.12, 0}, i * kPi / 3), 0.07, d.stone);
        Gem(cr, p, 0.08, stone::kPolki);
        return;
    }
    const double r = style == 1 ? 0.42 : 0.92;
    // The offset (0.8, -0.45) is about 0.92 long, so scaling it by r / 0.92 puts the piercing on
    // the circle for either radius. For r = 0.42 the offset becomes about (0.37, -0.21).
    const Pt c = p + Pt{0.8, -0.45} * (r / 0.92);
    // The angle from the centre back to the piercing. The later positions on the hoop are measured
    // from it, so they turn with the ring. The hoop covers 93 percent of a turn and leaves a small
    // opening.
    const double a0 = std::atan2(p.y - c.y, p.x - c.x);
    const Poly hoop = Arc(c, r, r, a0, a0 + 2 * kPi * 0.93, 48);
    StrokeLine(cr, hoop, d.metal.dark, style == 4 ? 0.16 : 0.09);
    StrokeLine(cr, hoop, d.metal.mid, style == 4 ? 0.1 : 0.055);
    if (style == 0 || style == 3) {
        const Poly lower = Arc(c, r, r, a0 + kPi * 0.55, a0 + kPi * 1.25, 16);
        for (const Station& s : Spaced(lower, 7)) {
            if (style == 0) {
                Gem(cr, s.p, 0.085, d.stone);
            } else {
                Pearl(cr, s.p, 0.08);
            }
        }
        // An arc with equal start and end angles is used to get one point on the hoop, taken from
        // index 0.
        Kundan(cr, Arc(c, r, r, a0 + kPi * 0.9, a0 + kPi * 0.9, 1)[0], 0.16, d.metal, d.accent, 6);
    }
    if (style == 0 || style == 4) {  // chain up to the hair
        // 1.6 * kPi is less than the hoop's sweep of 1.86 * kPi, so the chain starts on drawn wire
        // and not in the opening.
        const Pt start = Arc(c, r, r, a0 + kPi * 1.6, a0 + kPi * 1.6, 1)[0];
        const Poly chain = Smooth({start, {2.4, -1.6}, {3.2, 0.2}, {3.1, 1.8}}, false);
        BeadString(cr, chain, 0.05, 1, d.metal, d.stone);
    }
    Dot(cr, p, 0.06, d.metal.light);
}

void DrawMangTikka(cairo_t* cr, const JewelDesign& d) {
    const Pt top = rig::kParting, pend = rig::kTikka;
    // This style only adds the hairline strings; its centre pendant is the one of style 0, through
    // the shared case below. The strings come first so that the parting string lies over them.
    if (d.style % 6 == 3) {  // matha patti along the hairline
        for (int s : {-1, 1}) {
            const Poly line = Smooth({{0, 4.0}, {s * 1.5, 3.85}, {s * 2.6, 3.25}, {s * 3.25, 2.4}}, false);
            BeadString(cr, line, 0.09, 3, d.metal, d.stone);
            for (const Station& st : Spaced(line, 5, false))
                GemDrop(cr, st.p + Pt{0, -0.1}, 0.35, 0.16, d.accent);
        }
    }
    // Stops 0.35 above the pendant's centre, where the ornament drawn next takes over.
    BeadString(cr, {top, pend + Pt{0, 0.35}}, 0.07, d.style % 2 ? 1 : 0, d.metal, d.stone);
    switch (d.style % 6) {
        case 0:
        case 3:
            Kundan(cr, pend, 0.3, d.metal, d.stone);
            GemDrop(cr, pend + Pt{0, -0.3}, 0.45, 0.22, d.accent);
            break;
        case 1:
            GemDrop(cr, pend + Pt{0, 0.3}, 0.9, 0.55, d.stone);
            break;
        case 2: {
            Poly moon = Arc(pend, 0.5, 0.42, kPi * 1.05, kPi * 1.95, 16);
            // The inner arc runs in the opposite direction to the outer one, so joining them
            // traces a closed crescent without crossing itself. It is smaller and 0.12 higher,
            // which makes the metal 0.3 thick at the bottom.
            const Poly inner = Arc(pend + Pt{0, 0.12}, 0.34, 0.24, kPi * 1.95, kPi * 1.05, 16);
            moon.insert(moon.end(), inner.begin(), inner.end());
            MetalFill(cr, moon, d.metal, 0.02);
            Gem(cr, pend + Pt{0, 0.15}, 0.14, d.stone);
            for (const Station& s : Spaced(Arc(pend, 0.5, 0.42, kPi * 1.1, kPi * 1.9, 12), 5))
                Pearl(cr, s.p + Pt{0, -0.1}, 0.07);
            break;
        }
        case 4:  // borla sphere
            Bead(cr, pend, 0.38, d.metal);
            // The row bends down at its ends: offsets from the centre are 0.05, then 0.02, then
            // -0.01, which suggests the roundness of the ball.
            for (int i = -2; i <= 2; ++i)
                Dot(cr, pend + Pt{i * 0.13, 0.05 - std::abs(i) * 0.03}, 0.045, d.metal.dark);
            Gem(cr, pend + Pt{0, -0.2}, 0.09, d.stone);
            break;
        default:
            MetalFill(cr, Star(pend, 0.42, 0.22, 8), d.metal, 0.02);
            Gem(cr, pend, 0.18, d.stone);
            for (int i = -1; i <= 1; ++i) {
                Chain(cr, {pend + Pt{i * 0.2, -0.3}, pend + Pt{i * 0.2, -0.55}}, 0.03, d.metal);
                Pearl(cr, pend + Pt{i * 0.2, -0.62}, 0.07);
            }
            break;
    }
}

// Centred on one forehead point, so no mirroring is involved. Flat marks use d.colour, while the
// jewelled styles take the metal or stone.
void DrawBindi(cairo_t* cr, const BindiDesign& d) {
    const Pt c = rig::kBindi;
    switch (d.style % 7) {
        case 0:
            Dot(cr, c, 0.2, d.colour);
            break;
        case 1:
            Dot(cr, c, 0.17, d.colour);
            for (int i = 0; i < 8; ++i) Dot(cr, c + Rotate({0.3, 0}, i * kPi / 4), 0.045, d.metal.mid);
            break;
        case 2:
            FillPoly(cr, Drop(c + Pt{0, -0.3}, 0.65, 0.32, kPi / 2), d.colour);
            break;
        case 3:
            FillPoly(cr, Star(c, 0.3, 0.14, 6), d.metal.mid);
            Gem(cr, c, 0.12, d.stone);
            break;
        case 4:
            FillPoly(cr,
                     Ribbon(Arc(c + Pt{0, 0.18}, 0.32, 0.28, kPi * 1.1, kPi * 1.9, 12),
                            Arc(c + Pt{0, 0.3}, 0.26, 0.18, kPi * 1.1, kPi * 1.9, 12)),
                     d.colour);
            Dot(cr, c + Pt{0, -0.05}, 0.1, d.colour);
            break;
        case 5:  // tilak
            FillPoly(cr, Drop(c + Pt{0, -0.35}, 1.1, 0.22, kPi / 2), d.colour);
            Dot(cr, c + Pt{0, -0.5}, 0.1, d.metal.mid);
            break;
        default:
            Gem(cr, c, 0.16, d.stone);
            // Ten small stones at 36 degree steps around the centre stone. They are a fixed polki,
            // so only the middle follows the design's stone.
            for (int i = 0; i < 10; ++i) Gem(cr, c + Rotate({0.28, 0}, i * kPi / 5), 0.05, stone::kPolki);
            break;
    }
}

}  // namespace artgen
