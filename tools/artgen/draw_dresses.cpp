/*
 * Draws the bride's clothes and shoes with cairo from design structs, in rig units with y growing
 * upward. A garment is usually built as a closed polygon, filled and outlined, patterned inside a
 * clip, then shaded and trimmed. Paint order does the layering: skirts come before blouses, and
 * the saree's loose end before everything else. Clips sit inside a save and restore pair, so trims
 * drawn afterwards can straddle an edge. Lehenga and saree share one blouse routine, and the
 * default outfit reuses its outline.
 */
#include "draw_dresses.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "rig.h"

namespace artgen {

namespace {

void Clip(cairo_t* cr, const Poly& p) {
    ClipTo(cr, std::array<Poly, 1>{p});
}

// Darkens the sides of a garment for a little roundness.
void SideShade(cairo_t* cr, const Poly& shape, double x0, double x1, double strength) {
    // Only x matters here: black fades from strength at x0 to nothing at 30%, a faint white
    // highlight peaks at 55%, and black returns from 75% to x1. A strength of 0.3 gives the
    // highlight an alpha of 0.105.
    cairo_save(cr);
    Clip(cr, shape);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, strength);
    cairo_pattern_add_color_stop_rgba(p, 0.3, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, strength * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.75, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Gives the right half of the neckline, from the centre front out to the shoulder. The first point
// must stay at x = 0, because callers mirror the half and join it there. Styles other than 1 and 2
// get the default curve.
Poly Neckline(int style) {
    switch (style) {
        case 1:
            return {{0, -9.9}, {0.7, -9.2}, {1.45, -9.45}, {2.0, -7.3}};
        case 2:
            return {{0, -11.0}, {1.0, -9.2}, {1.95, -7.2}};
        default:
            return {{0, -9.9}, {1.2, -9.5}, {1.9, -7.2}};
    }
}

// Continues the neckline over the shoulder, down the side and back to the centre, then mirrors it.
// The bottom argument is a positive depth: 13.9 puts the hem at y = -14.05 in the middle and
// -13.55 at the sides. It must exceed 12.55, or the side point would rise above the fixed one at
// -12.2.
Poly CholiShape(int neckline, double bottom) {
    Poly right = Neckline(neckline);
    const Poly rest = {{3.2, -7.55}, {4.7, -8.05},           {4.85, -9.4},   {4.25, -10.7},
                       {4.1, -12.2}, {3.75, -bottom + 0.35}, {2.0, -bottom}, {0, -bottom - 0.15}};
    right.insert(right.end(), rest.begin(), rest.end());
    return Smooth(Symmetric(right), true, 5);
}

void DrawCholi(cairo_t* cr, const CholiDesign& c, double bottom = 13.9) {
    const Poly shape = CholiShape(c.neckline, bottom);
    FillOutlined(cr, std::array<Poly, 1>{shape}, c.colour, Darken(c.colour, 0.45), 0.06);
    cairo_save(cr);
    Clip(cr, shape);
    Scatter(cr, {-5, -bottom - 1, 5, -7}, 1.15, c.motif, 0.5, c.trim, Lighten(c.colour, 0.3));
    cairo_restore(cr);
    SideShade(cr, shape, -4.9, 4.9, 0.35);
    // trims: neckline and hem of the blouse
    Poly neck = Neckline(c.neckline);
    // Mirroring the reversed half runs from the left shoulder to the centre; the right half then
    // skips its first point, so the centre is not repeated.
    Poly both = MirrorX(Reversed(neck));
    both.insert(both.end(), neck.begin() + 1, neck.end());
    const Poly neck_line = Smooth(both, false, 6);
    StrokeLine(cr, neck_line, c.trim, 0.32);
    for (const Station& s : Spaced(neck_line, 18)) Dot(cr, s.p, 0.09, Lighten(c.trim, 0.5));
    // These points repeat the lower edge in CholiShape, so the two must change together or the
    // trim will leave the hem.
    StrokeLine(cr,
               Smooth({{-3.75, -bottom + 0.35},
                       {-2.0, -bottom},
                       {0, -bottom - 0.15},
                       {2.0, -bottom},
                       {3.75, -bottom + 0.35}},
                      false),
               c.trim, 0.3);
}

// A parabola from left to right with its lowest point in the middle when rise is positive. With
// half_width 10 and rise 1.6, x = 5 is lifted by 0.4 and the ends by the full 1.6. Both half_width
// and n must be non-zero, since each is a divisor.
Poly HemCurve(double half_width, double centre_y, double rise, int n = 48) {
    Poly out;
    for (int i = 0; i <= n; ++i) {
        const double x = -half_width + 2 * half_width * i / n;
        out.push_back({x, centre_y + rise * (x / half_width) * (x / half_width)});
    }
    return out;
}

}  // namespace

void DrawLehenga(cairo_t* cr, const LehengaDesign& d) {
    const double w = d.hem_half_width, hem_c = rig::kHemY - 0.3, rise = 1.6;
    const Poly hem = HemCurve(w, hem_c, rise);
    Poly right_side =
        Smooth({{3.3, -15.3}, {4.9, -20.8}, {w * 0.62 + 1.5, -36}, {w, hem_c + rise}}, false, 8);
    // The outline goes down the left side, along the hem and up the right side. Both sides end on
    // the hem's end points, so the hem gives up its first and last points to avoid duplicates.
    Poly skirt = MirrorX(right_side);
    skirt.insert(skirt.end(), hem.begin() + 1, hem.end() - 1);
    skirt.insert(skirt.end(), right_side.rbegin(), right_side.rend());
    const Poly waist = Smooth({{-3.3, -15.3}, {0, -15.75}, {3.3, -15.3}}, false, 8);

    FillOutlined(cr, std::array<Poly, 1>{skirt}, d.fabric.base, d.fabric.shade, 0.08);
    cairo_save(cr);
    Clip(cr, skirt);
    // kalis: alternate panels from the waist to the hem
    const auto tops = Spaced(waist, d.panels + 1);
    // Panel k uses stations k and k + 1 on both edges, so n panels need n + 1 stations: 8 panels
    // use 0 to 8. Waist and hem both run left to right, which keeps the seams from crossing.
    const auto bottoms = Spaced(hem, d.panels + 1);
    for (int k = 0; k < d.panels; ++k) {
        const Poly panel = {tops[k].p, tops[k + 1].p, bottoms[k + 1].p, bottoms[k].p};
        if (k % 2) FillPoly(cr, panel, Lighten(d.fabric.base, 0.12));
        StrokeLine(cr, {tops[k].p, bottoms[k].p}, d.fabric.shade, 0.09, 0.6);
    }
    // Heavy fabric ignores buti_spacing. Its motif pitch is 2.2 * 1.414, about 3.11, the diagonal
    // of a square with the lattice's 2.2 pitch as its side.
    if (d.heavy) {
        Lattice(cr, {-w, hem_c, w, -15}, 2.2, 0.1, d.fabric.thread, 0.55);
        Scatter(cr, {-w, hem_c, w, -15}, 2.2 * 1.414, d.buti, 0.8, d.fabric.thread, d.fabric.border);
    } else {
        Scatter(cr, {-w, hem_c, w, -16}, d.buti_spacing, d.buti, 0.9, d.fabric.thread, d.fabric.border);
    }
    if (d.knee_band) {
        // A hem half width of 10 gives 9.0 here, and the curve adds 1 more so that the band
        // overshoots the skirt and the clip trims its ends.
        const double kw = w * 0.78 + 1.2;
        Border(cr, HemCurve(kw + 1, -41.5, 1.0), 1.7, BorderAt(static_cast<int>(d.border) + 1),
               d.fabric.border, d.fabric.thread, Lighten(d.fabric.base, 0.3));
    }
    Border(cr, hem, d.border_height, d.border, d.fabric.border, d.fabric.thread,
           Lighten(d.fabric.base, 0.25));
    // The seed comes from the design, so the same design asks for the same sequin layout on each
    // draw: 12 panels and a border height of 2 give 386.
    Sequins(cr, {-w, hem_c, w, -16}, d.heavy ? 260 : 120, 0.06, Lighten(d.fabric.thread, 0.4),
            static_cast<unsigned>(d.panels * 31 + d.border_height * 7));
    cairo_restore(cr);
    SideShade(cr, skirt, -w, w, 0.3);
    Border(cr, waist, -1.0, BorderStyle::Diamonds, d.fabric.border, d.fabric.thread, d.fabric.base);
    // a tassel (latkan) hanging from the waist tie
    Chain(cr, {{2.4, -16.4}, {2.7, -21.5}}, 0.08, metal::kGold);
    FillPoly(cr, Drop({2.7, -21.4}, 1.4, 0.7, -kPi / 2), d.fabric.thread);
    // The blouse ends near y = -14 and the skirt starts below -15, which leaves the midriff bare
    // between them.
    DrawCholi(cr, d.choli);
}

// Layers go from back to front: the hanging pallu, the wrapped skirt with its pleats, the blouse,
// then the drape that crosses over the blouse. Moving one changes what hides what.
void DrawSaree(cairo_t* cr, const SareeDesign& d) {
    const Fabric& f = d.fabric;
    const Rgb border_ground = d.silk ? f.border : Darken(f.base, 0.15);
    // the pallu falling behind the right shoulder
    const Poly hang = Smooth({{4.4, -7.7},
                              {6.3, -8.5},
                              {8.6, -20},
                              {9.7, -34},
                              {10.3, -44.6},
                              {8.7, -45.2},
                              {7.2, -45.0},
                              {6.9, -34},
                              {6.6, -24},
                              {5.9, -12}},
                             true, 6);
    FillOutlined(cr, std::array<Poly, 1>{hang}, d.pallu, Darken(d.pallu, 0.4), 0.06);
    cairo_save(cr);
    Clip(cr, hang);
    Stripes(cr, {4, -46, 11, -7}, d.silk ? 1.6 : 2.4, 0.35, -0.12, f.thread, 0.7);
    Border(cr, Smooth({{6.9, -45.4}, {8.6, -45.1}, {10.6, -44.7}}, false), 4.5, BorderStyle::Temple,
           border_ground, f.thread, d.pallu);
    // This line runs slightly outside the pallu's edge, for instance x = 10.1 against 9.7 at y =
    // -34, and the clip cuts off the excess.
    Border(cr, Smooth({{10.8, -45}, {10.1, -34}, {8.9, -20}, {6.5, -8}}, false), d.border_height, d.border,
           border_ground, f.thread, f.base);
    cairo_restore(cr);
    // The tassels hang below the fabric, so they can only be drawn once its clip is gone.
    for (const Station& s : Spaced(Smooth({{7.3, -45.1}, {8.7, -45.3}, {10.3, -44.7}}, false), 9)) {
        StrokeLine(cr, {s.p, s.p + Pt{0, -0.9}}, f.thread, 0.12);
        Dot(cr, s.p + Pt{0, -1.0}, 0.16, f.thread);
    }

    // the wrap and the pleats
    const double w = 6.4, hem_c = rig::kHemY - 0.2, rise = 0.6;
    const Poly hem = HemCurve(w, hem_c, rise);
    const Poly right_side =
        Smooth({{3.4, -16.4}, {4.75, -20.6}, {4.6, -26}, {5.3, -40}, {w, hem_c + rise}}, false, 8);
    Poly skirt = MirrorX(right_side);
    skirt.insert(skirt.end(), hem.begin() + 1, hem.end() - 1);
    skirt.insert(skirt.end(), right_side.rbegin(), right_side.rend());
    FillOutlined(cr, std::array<Poly, 1>{skirt}, f.base, f.shade, 0.07);
    cairo_save(cr);
    Clip(cr, skirt);
    Scatter(cr, {-w, hem_c, w, -16}, 1.9, d.buti, 0.7, f.thread, border_ground);
    for (int k = 0; k < d.pleats; ++k) {
        // The pleats share 2.4 units at the waist and 5.6 at the hem, so 6 pleats are 0.4 wide at
        // the top and about 0.93 at the bottom. Corners go a, b, c, e around the pleat. With no
        // pleats the loop is skipped, so nothing is divided by zero.
        const double t0 = static_cast<double>(k) / d.pleats, t1 = static_cast<double>(k + 1) / d.pleats;
        const Pt a{-1.6 + 2.4 * t0, -16.6}, b{-1.6 + 2.4 * t1, -16.6};
        const Pt c{-3.6 + 5.6 * t1, hem_c - 0.05}, e{-3.6 + 5.6 * t0, hem_c - 0.05};
        FillPoly(cr, {a, b, c, e}, k % 2 ? Lighten(f.base, 0.1) : Darken(f.base, 0.06));
        StrokeLine(cr, {a, e}, f.shade, 0.08, 0.7);
    }
    Border(cr, hem, d.border_height * (d.silk ? 1.5 : 1.0), d.border, border_ground, f.thread,
           Lighten(f.base, 0.3));
    cairo_restore(cr);
    SideShade(cr, skirt, -w, w, 0.3);

    DrawCholi(cr, d.choli, 13.4);
    // the drape across the body, from the left hip up to the right shoulder
    const Poly lower = Smooth({{-3.9, -17.7}, {0.5, -14.7}, {4.1, -11.2}, {5.2, -8.6}}, false, 8);
    const Poly upper = Smooth({{-3.4, -15.0}, {-0.6, -12.4}, {2.2, -9.4}, {4.3, -7.6}}, false, 8);
    const Poly drape = Ribbon(lower, upper);
    FillOutlined(cr, std::array<Poly, 1>{drape}, f.base, f.shade, 0.06);
    cairo_save(cr);
    Clip(cr, drape);
    Scatter(cr, {-4, -18, 5.5, -7}, 1.6, d.buti, 0.6, f.thread, border_ground);
    // Three fold lines lie at a quarter, half and three quarters of the way from the lower edge to
    // the upper. Both edges are built from four points with the same smoothing, so their middle
    // entries correspond.
    for (int i = 1; i < 4; ++i) {
        StrokeLine(cr,
                   Smooth({Lerp(lower[0], upper[0], i / 4.0),
                           Lerp(lower[lower.size() / 2], upper[upper.size() / 2], i / 4.0),
                           Lerp(lower.back(), upper.back(), i / 4.0)},
                          false),
                   f.shade, 0.07, 0.5);
    }
    Border(cr, lower, d.border_height * 0.8, d.border, border_ground, f.thread, Lighten(f.base, 0.3));
    cairo_restore(cr);
}

void DrawFrock(cairo_t* cr, const FrockDesign& d) {
    const Fabric& f = d.fabric;
    const double waist_y = -15.2;
    // Tiers are painted from the lowest up. Each one starts at the waist, so a shorter tier must
    // come later to cover the top of the longer one beneath it.
    for (int t = d.tiers - 1; t >= 0; --t) {
        const double frac = static_cast<double>(t + 1) / d.tiers;
        const double y = waist_y + (d.hem_y - waist_y) * frac;
        // The square root makes the skirt flare early. With 3 tiers, a waist of 3.3 and a hem half
        // width of 10.3, the top tier covers a third of the drop yet is already about 7.34 wide on
        // each side.
        const double hw = 3.3 + (d.hem_half_width - 3.3) * std::sqrt(frac);
        const int scallops = 9 + 3 * t;
        Poly hem;
        for (int i = 0; i <= scallops * 4; ++i) {
            const double x = -hw + 2 * hw * i / (scallops * 4.0);
            // Four steps make one scallop: the bump is 0 at multiples of 4 and 0.55 halfway
            // between, hanging below the curve. It is also 0 at both ends, so the hem meets the
            // side edges.
            const double bump = std::abs(std::sin(kPi * i / 4.0)) * 0.55;
            hem.push_back({x, y + 0.9 * (x / hw) * (x / hw) - bump});
        }
        const Poly right_side =
            Smooth({{3.3, waist_y}, {3.3 + (hw - 3.3) * 0.5, waist_y + (y - waist_y) * 0.45}, {hw, y + 0.9}},
                   false, 8);
        Poly tier = MirrorX(right_side);
        tier.insert(tier.end(), hem.begin() + 1, hem.end() - 1);
        tier.insert(tier.end(), right_side.rbegin(), right_side.rend());
        const Rgb ground = t % 2 ? Lighten(f.base, 0.18) : f.base;
        FillOutlined(cr, std::array<Poly, 1>{tier}, ground, f.shade, 0.07);
        cairo_save(cr);
        Clip(cr, tier);
        for (int k = -6; k <= 6; ++k) {
            StrokeLine(cr, {{k * 0.5, waist_y}, {k * hw / 6.0, y - 1}}, f.shade, 0.1, 0.35);
        }
        Scatter(cr, {-hw, y - 1, hw, waist_y}, 2.0, d.motif, 0.9, f.thread, f.border);
        StrokeLine(cr, Translated(hem, {0, 0.45}), f.thread, 0.18);
        cairo_restore(cr);
        SideShade(cr, tier, -hw, hw, 0.25);
    }
    if (d.net) {
        const double hw = d.hem_half_width + 0.6;
        const Poly net =
            Smooth({{-3.4, waist_y}, {-hw, d.hem_y + 0.6}, {0, d.hem_y}, {hw, d.hem_y + 0.6}, {3.4, waist_y}},
                   true, 8);
        FillPoly(cr, net, col::kWhite, 0.22);
        cairo_save(cr);
        Clip(cr, net);
        // The hem may lie below 0: its seed goes through a signed 64-bit value, which wraps.
        Sequins(cr, {-hw, d.hem_y - 2, hw, waist_y}, 160, 0.07, col::kPaleGold,
                static_cast<unsigned>(static_cast<int64_t>(d.tiers * 17 + d.hem_y)));
        cairo_restore(cr);
    }
    // bodice
    Poly right = Neckline(d.neckline);
    // Follows the blouse outline down to y = -12.2, then narrows to the waist and overlaps the
    // skirt top, which starts at -15.2. The sash later covers that join.
    const Poly rest = {{3.2, -7.55}, {4.7, -8.05}, {4.85, -9.4}, {4.25, -10.7},
                       {4.1, -12.2}, {3.5, -14.0}, {3.3, -15.3}, {0, -15.6}};
    right.insert(right.end(), rest.begin(), rest.end());
    const Poly bodice = Smooth(Symmetric(right), true, 5);
    FillOutlined(cr, std::array<Poly, 1>{bodice}, f.base, f.shade, 0.06);
    cairo_save(cr);
    Clip(cr, bodice);
    Lattice(cr, {-5, -16, 5, -7}, 1.1, 0.05, f.thread, 0.6);
    cairo_restore(cr);
    SideShade(cr, bodice, -4.9, 4.9, 0.3);
    // sash and bow
    const Poly sash = Ribbon(Smooth({{-3.4, -14.7}, {0, -15.0}, {3.4, -14.7}}, false),
                             Smooth({{-3.4, -15.9}, {0, -16.2}, {3.4, -15.9}}, false));
    FillPoly(cr, sash, d.sash);
    const Pt bow{-2.2, -15.4};
    // Angles are in radians from the positive x axis: the two loops point up and outward at 153
    // and 27 degrees, the two tails downward. The gem goes on last to cover the knot.
    FillPoly(cr, Petal(bow, 1.6, 1.3, kPi * 0.85), Lighten(d.sash, 0.15));
    FillPoly(cr, Petal(bow, 1.6, 1.3, kPi * 0.15), Lighten(d.sash, 0.15));
    FillPoly(cr, Petal(bow, 2.6, 0.7, -kPi * 0.6), d.sash);
    FillPoly(cr, Petal(bow, 2.3, 0.7, -kPi * 0.42), Darken(d.sash, 0.1));
    Gem(cr, bow, 0.35, stone::kPolki);
}

void DrawDefaultOutfit(cairo_t* cr) {
    const Rgb cream{0.98, 0.93, 0.86}, line{0.78, 0.66, 0.55};
    // A depth of 16 takes the top past the skirt's waist at -15.6, so no midriff shows.
    const Poly top = CholiShape(0, 16.0);
    const Poly skirt = Smooth(
        {{-3.3, -15.6}, {-4.8, -20.6}, {-5.6, -38.6}, {0, -39.2}, {5.6, -38.6}, {4.8, -20.6}, {3.3, -15.6}},
        true, 8);
    FillOutlined(cr, std::array<Poly, 2>{skirt, top}, cream, line, 0.06);
    SideShade(cr, skirt, -5.6, 5.6, 0.18);
    SideShade(cr, top, -4.9, 4.9, 0.18);
    StrokeLine(cr, Smooth({{-3.35, -15.8}, {0, -16.1}, {3.35, -15.8}}, false), line, 0.08);
    for (const Station& s : Spaced(Smooth({{-5.5, -38.3}, {0, -38.9}, {5.5, -38.3}}, false), 16))
        Dot(cr, s.p, 0.28, {1, 1, 1});
}

void DrawDupatta(cairo_t* cr, const DupattaDesign& d) {
    const Poly outer = Smooth({{0, 7.35},
                               {2.6, 7.0},
                               {4.7, 5.3},
                               {5.9, 2.0},
                               {6.6, -2.5},
                               {7.9, -7.0},
                               {9.3, -12},
                               {10.2, -22},
                               {10.7, -33.5}},
                              false, 6);
    const Poly inner = Smooth({{0, 5.05},
                               {1.5, 4.85},
                               {2.9, 4.1},
                               {3.9, 2.0},
                               {4.2, -1.0},
                               {4.35, -4.5},
                               {4.9, -7.2},
                               {6.1, -9.5},
                               {6.9, -13},
                               {7.5, -19},
                               {7.75, -26},
                               {7.6, -33.0}},
                              false, 6);
    // one closed outline: right outer down, right inner up, left inner down, left outer up
    Poly shape = outer;
    shape.insert(shape.end(), inner.rbegin(), inner.rend());
    const Poly inner_l = MirrorX(inner), outer_l = MirrorX(outer);
    // Inner and outer edges both start at x = 0, so each mirrored copy shares a point with its
    // original. This skips the shared inner point, and the next line stops before the outer one,
    // which already opens the shape.
    shape.insert(shape.end(), inner_l.begin() + 1, inner_l.end());
    shape.insert(shape.end(), outer_l.rbegin(), outer_l.rend() - 1);

    // Net and motifs are painted into a group and then composited once with the design's alpha, so
    // overlaps inside the group do not add up to denser patches. The borders come later and keep
    // their own opacity.
    cairo_push_group(cr);
    FillPoly(cr, shape, d.net);
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{shape});
    Scatter(cr, {-10, -34, 10, 7.5}, 1.8, d.buti, 0.55, d.thread, Lighten(d.net, 0.5));
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, d.alpha);

    // face-framing border, outer lace and hems
    Poly frame = MirrorX(Reversed(inner));
    frame.insert(frame.end(), inner.begin() + 1, inner.end());
    Border(cr, Reversed(frame), -0.8, d.border, d.border_ground, d.thread, d.net);
    for (const Poly& o : {outer, MirrorX(outer)}) {
        // Both laces run from the head down, which puts the outside on opposite hands, so the
        // height changes sign with the side. The test reads the second point because the first has
        // x = 0 on both.
        Border(cr, o, o[1].x > 0 ? -0.7 : 0.7, BorderStyle::Scallop, d.border_ground, d.thread, d.net);
        for (const Station& s : Spaced(o, 40)) Dot(cr, s.p, 0.12, d.thread);
    }
    Border(cr, Smooth({{7.45, -33.0}, {9.1, -33.3}, {10.85, -33.6}}, false), 1.6, d.border, d.border_ground,
           d.thread, d.net);
    // Written out instead of mirrored so that it also runs left to right, like the right hem, and
    // can take the same positive height.
    Border(cr, Smooth({{-10.85, -33.6}, {-9.1, -33.3}, {-7.45, -33.0}}, false), 1.6, d.border,
           d.border_ground, d.thread, d.net);
    for (int s : {-1, 1}) {
        for (int i = 0; i < 6; ++i) {
            // Six tassels follow the hem's slope, from x = 7.7, y = -33.2 to x = 10.7, y = -33.8,
            // mirrored by s.
            const Pt p{s * (7.7 + i * 0.6), -33.2 - i * 0.12};
            StrokeLine(cr, {p, p + Pt{0, -0.8}}, d.thread, 0.1);
            Dot(cr, p + Pt{0, -0.95}, 0.16, d.thread);
        }
    }
}

namespace {

// The heel is centred on x = 1.05 and ends at y = -58.45. A top width of 0.34 spans 0.88 to 1.22.
void HeelSpike(cairo_t* cr, double top_w, double bottom_w, Rgb c) {
    const Poly spike = {{1.05 - top_w / 2, -55.7},
                        {1.05 + top_w / 2, -55.8},
                        {1.05 + bottom_w / 2, -58.45},
                        {1.05 - bottom_w / 2, -58.45}};
    FillOutlined(cr, std::array<Poly, 1>{spike}, c, Darken(c, 0.4), 0.03);
}

// The wider edge stroke goes first and shows 0.04 on either side of the strap.
void Strap(cairo_t* cr, const Poly& line, double w, Rgb c, Rgb edge) {
    StrokeLine(cr, line, edge, w + 0.08);
    StrokeLine(cr, line, c, w);
}

void OneShoe(cairo_t* cr, const HeelsDesign& d) {
    const Rgb c = d.colour, edge = Darken(c, 0.45);
    const Poly sole =
        Smooth({{1.0, -55.65}, {1.55, -56.65}, {2.2, -57.55}, {2.75, -58.25}, {3.45, -58.5}, {3.8, -58.15}},
               false, 6);
    const Poly foot = rig::Foot();
    // The vamp is the shoe's upper edge and must run from heel to toe, since the added points
    // continue around the toe, below the foot and back to the heel. The clip to the foot outline,
    // lowered by 0.05, gives the shoe its shape.
    auto closed_shoe = [&](const Poly& vamp) {
        cairo_save(cr);
        ClipTo(cr, std::array<Poly, 1>{Translated(foot, {0, -0.05})});
        Poly below = vamp;
        below.insert(below.end(), {{4.5, -57.0}, {4.5, -59.5}, {0.3, -59.5}});
        FillPoly(cr, below, c);
        cairo_restore(cr);
        StrokeLine(cr, vamp, Lighten(c, 0.4), 0.1);
    };
    switch (d.style) {
        case 0:  // strappy stiletto
            HeelSpike(cr, 0.34, 0.12, d.metal.mid);
            Strap(cr, Smooth({{1.05, -54.7}, {1.6, -54.95}, {2.15, -54.75}}, false), 0.2, d.metal.mid,
                  d.metal.dark);
            Strap(cr, {{2.55, -56.5}, {3.05, -56.75}}, 0.2, c, edge);
            Strap(cr, {{2.85, -57.3}, {3.4, -57.55}}, 0.22, c, edge);
            Strap(cr, {{1.6, -54.9}, {2.6, -56.6}}, 0.12, c, edge);
            Gem(cr, {1.6, -54.95}, 0.18, d.stone);
            break;
        case 1:  // pump
            HeelSpike(cr, 0.4, 0.14, Darken(c, 0.2));
            closed_shoe(Smooth({{0.7, -55.2}, {1.6, -56.1}, {2.5, -56.0}, {3.0, -56.3}}, false));
            Gem(cr, {2.6, -56.45}, 0.22, d.stone);
            break;
        case 2:  // block heel with a T-strap
            HeelSpike(cr, 0.6, 0.5, Darken(c, 0.25));
            Strap(cr, Smooth({{1.05, -54.7}, {1.6, -54.95}, {2.15, -54.75}}, false), 0.22, c, edge);
            Strap(cr, {{1.65, -55.0}, {2.75, -57.0}}, 0.2, c, edge);
            Strap(cr, Smooth({{2.35, -57.05}, {2.85, -56.85}, {3.35, -57.3}}, false), 0.35, c, edge);
            // Dividing by 2.0 places the gems at the start, middle and end of the span.
            for (int i = 0; i < 3; ++i) Gem(cr, Lerp({1.9, -55.45}, {2.55, -56.65}, i / 2.0), 0.1, d.stone);
            break;
        case 3: {  // jutti: embroidered closed shoe with a curled toe
            closed_shoe(Smooth({{0.7, -54.9}, {1.5, -55.4}, {2.4, -55.4}, {2.9, -55.9}}, false));
            cairo_save(cr);
            ClipTo(cr, std::array<Poly, 1>{foot});
            Scatter(cr, {0.5, -59, 4, -55.4}, 0.55, Motif::Dot, 0.3, d.metal.mid, d.stone.body);
            cairo_restore(cr);
            FillPoly(cr, Smooth({{3.4, -58.0}, {3.95, -57.6}, {4.1, -57.9}, {3.7, -58.35}}, true, 4),
                     d.metal.mid);
            const Poly wedge = {{0.95, -55.6}, {2.4, -57.9}, {2.4, -58.55}, {0.95, -58.55}};
            FillPoly(cr, wedge, Darken(c, 0.25));
            break;
        }
        case 4: {  // wedge sandal
            const Poly wedge = {{0.85, -55.5}, {1.6, -56.7}, {2.5, -57.9}, {2.9, -58.55}, {0.85, -58.55}};
            FillOutlined(cr, std::array<Poly, 1>{wedge}, d.metal.mid, d.metal.dark, 0.03);
            cairo_save(cr);  // the braid stays on the wedge
            ClipTo(cr, std::array<Poly, 1>{wedge});
            Stripes(cr, {0.8, -58.6, 3, -55.5}, 0.45, 0.12, 0.3, d.metal.light, 0.8);
            cairo_restore(cr);
            Strap(cr, Smooth({{1.05, -54.7}, {1.6, -54.95}, {2.15, -54.75}}, false), 0.24, c, edge);
            Strap(cr, {{2.3, -56.2}, {3.1, -56.9}}, 0.42, c, edge);
            Gem(cr, {2.75, -56.6}, 0.16, d.stone);
            break;
        }
        default: {  // kolhapuri: braided T-strap and toe loop on a low heel
            HeelSpike(cr, 0.55, 0.55, Darken(c, 0.3));
            Strap(cr, {{1.6, -54.9}, {2.95, -57.3}}, 0.18, c, edge);
            Strap(cr, Smooth({{2.4, -56.6}, {2.9, -56.3}, {3.35, -56.9}}, false), 0.4, c, edge);
            StrokeLine(cr, Circle({3.25, -57.45}, 0.18, 12), d.metal.mid, 0.07);
            for (const Station& s : Spaced(Smooth({{2.4, -56.6}, {2.9, -56.3}, {3.35, -56.9}}, false), 6))
                Dot(cr, s.p, 0.06, d.metal.light);
            break;
        }
    }
    // Drawn after every style so the sole covers the ends of heels and straps; the darker stroke
    // leaves a 0.06 rim.
    StrokeLine(cr, sole, Darken(c, 0.5), 0.26);
    StrokeLine(cr, sole, c, 0.14);
}

}  // namespace

void DrawHeels(cairo_t* cr, const HeelsDesign& d) {
    // OneShoe works at positive x only, so the second shoe comes from BothSides.
    BothSides(cr, [&] { OneShoe(cr, d); });
}

}  // namespace artgen
