/*
 * Paints the layers of a face as vector shapes in rig coordinates, where y grows upwards and x = 0
 * is the middle of the face. The eye layers describe a single eye around rig::kEye and hand it to
 * BothSides; LidArea outlines both the eye shadow and its brush picture. DrawHair collects the
 * masses of a style, paints them with strands and sheen into a cairo group, cuts face and neck out
 * of that group and only then lays it over the picture, with flowers and tassels on top. The brush
 * pictures reuse the same rig curves.
 */
#include "draw_face.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "rig.h"
#include "shapes.h"

namespace artgen {

namespace {

// Shadow area over the upper lid, sweeping up into a small wing.
Poly LidArea(double height) {
    // The lower edge is the lid itself and the upper edge a crease above it. Height lifts only the
    // three middle points of the crease, the outer of them by 80%, so both ends stay put: 0.28
    // puts them at 0.63, 0.78 and about 0.52 above the eye centre, while the last point stays at
    // 0.25 and forms the wing.
    const Poly lid = rig::EyeUpperLid();
    const Pt e = rig::kEye;
    const Poly crease = Smooth({{e.x - 0.85, e.y + 0.1},
                                {e.x - 0.45, e.y + 0.35 + height},
                                {e.x + 0.2, e.y + 0.5 + height},
                                {e.x + 0.8, e.y + 0.3 + height * 0.8},
                                {e.x + 1.05, e.y + 0.25}},
                               false);
    return Ribbon(lid, crease);
}

}  // namespace

// Iris, pupil and highlights are painted as full circles and cut to the eye opening by the clip.
// Later dots cover earlier ones, so pupil and highlights must stay after the iris and its spokes.
void DrawLens(cairo_t* cr, Rgb iris) {
    BothSides(cr, [&] {
        const Poly eye = rig::EyeOpening();
        cairo_save(cr);
        ClipTo(cr, std::array<Poly, 1>{eye});
        const Pt c = rig::kEye + Pt{0, -0.03};
        const double r = rig::kIrisRadius;
        SetRadial(
            cr, c, r,
            {{0, Lighten(iris, 0.35)}, {0.55, iris}, {0.85, Darken(iris, 0.3)}, {1, Darken(iris, 0.65)}});
        cairo_arc(cr, c.x, c.y, r, 0, 2 * kPi);
        cairo_fill(cr);
        for (int i = 0; i < 16; ++i) {
            const Pt d = Rotate({1, 0}, i * kPi / 8);
            StrokeLine(cr, {c + d * (r * 0.45), c + d * (r * 0.85)}, Lighten(iris, 0.5), 0.015, 0.5);
        }
        Dot(cr, c, r * 0.4, {0.03, 0.02, 0.02});
        Dot(cr, c + Pt{-0.1, 0.1}, r * 0.22, {1, 1, 1}, 0.95);
        Dot(cr, c + Pt{0.12, -0.1}, r * 0.1, {1, 1, 1}, 0.8);
        // shadow of the upper lid on the eyeball
        cairo_pattern_t* p = cairo_pattern_create_linear(0, rig::kEye.y + 0.4, 0, rig::kEye.y + 0.05);
        // With y upwards the first stop is the top of the eye. Gradients in cairo pad beyond their
        // ends, so the paint below darkens everything above the start by 0.35 and leaves
        // everything under the end untouched.
        cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
        cairo_restore(cr);
        // Stroked after the restore, because the eye clip would cut away the half of the lash line
        // that lies outside the opening.
        StrokeLine(cr, rig::EyeUpperLid(), col::kLash, 0.11);
    });
}

void DrawEyeShadow(cairo_t* cr, Rgb shade) {
    BothSides(cr, [&] {
        const Poly area = LidArea(0.28);
        AddPoly(cr, area);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, rig::kEye.y + 0.2, 0, rig::kEye.y + 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.6, shade.r, shade.g, shade.b, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0.0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_save(cr);
        ClipTo(cr, std::array<Poly, 1>{area});
        for (int i = 0; i < 14; ++i) {
            const Pt q = rig::kEye + Pt{-0.6 + 0.11 * i, 0.35 + 0.12 * std::sin(i * 1.7)};
            Dot(cr, q, 0.025, Lighten(shade, 0.7), 0.9);
        }
        cairo_restore(cr);
    });
}

// Each lip darkens towards the line where they meet, and the mouth line comes after both fills to
// cover their seam. Gloss strengthens the highlight on the lower lip from 0.25 to 0.55 and adds a
// small dot on the upper one.
void DrawLips(cairo_t* cr, Rgb colour, bool gloss) {
    const Poly upper = rig::UpperLip(), lower = rig::LowerLip();
    const Pt c = rig::kLips;
    AddPoly(cr, upper);
    SetLinear(cr, c + Pt{0, 0.4}, c, {{0, Lighten(colour, 0.08)}, {1, Darken(colour, 0.2)}});
    cairo_fill(cr);
    AddPoly(cr, lower);
    SetLinear(cr, c, c + Pt{0, -0.46}, {{0, Darken(colour, 0.1)}, {0.5, colour}, {1, Darken(colour, 0.2)}});
    cairo_fill(cr);
    StrokeLine(cr,
               Smooth({{c.x - 0.9, c.y + 0.02},
                       {c.x - 0.4, c.y - 0.02},
                       {c.x, c.y + 0.02},
                       {c.x + 0.4, c.y - 0.02},
                       {c.x + 0.9, c.y + 0.02}},
                      false),
               Darken(colour, 0.55), 0.05);
    FillPoly(cr, Ellipse(c + Pt{0.05, -0.24}, 0.26, 0.07, 16), {1, 1, 1}, gloss ? 0.55 : 0.25);
    if (gloss) Dot(cr, c + Pt{-0.35, 0.22}, 0.05, {1, 1, 1}, 0.6);
}

namespace {

// The face and neck that hair must leave uncovered, below the hairline.
void CutFaceWindow(cairo_t* cr, double parting_x) {
    // What gets erased is the overlap of two areas: the face and neck, set as the clip, and
    // everything under the hairline, filled with CLEAR. This makes the pixels transparent, so it
    // must run inside the group of DrawHair; on the main picture it would wipe out the face as
    // well. The restore brings back both the operator and the clip.
    cairo_save(cr);
    std::array<Poly, 2> skin = {rig::FaceOutline(), Poly{{-1.3, -3.6}, {1.3, -3.6}, {1.45, -9}, {-1.45, -9}}};
    ClipTo(cr, skin);
    const double h = rig::kHairlineY;
    Poly below = Smooth(
        {{-3.3, 1.1}, {-2.8, 2.5}, {-1.6, h - 0.2}, {parting_x, h}, {1.6, h - 0.2}, {2.8, 2.5}, {3.3, 1.1}},
        false);
    below.insert(below.end(), {{3.5, -10}, {-3.5, -10}});
    AddPoly(cr, below);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Strands(cairo_t* cr, const Poly& region, Rgb colour, Pt from, double spread, double length, int count) {
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{region});
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        // Roots sit in the middle of equal slots across the spread, and the lower points multiply
        // x, so strands fan out from x = 0. With a spread of 7.5 around 0 and 26 strands, the
        // first root is at about -3.6 and its tip near -4.9.
        const double x = from.x + (t - 0.5) * spread;
        const Poly s = Smooth({{x, from.y},
                               {x * 1.25, from.y - length * 0.35},
                               {x * 1.35 + 0.2 * std::sin(i * 1.3), from.y - length}},
                              false, 6);
        StrokeLine(cr, s, i % 3 ? Lighten(colour, 0.18) : Darken(colour, 0.35), 0.06, 0.6);
    }
    cairo_restore(cr);
}

void Jasmine(cairo_t* cr, const Poly& along, int count) {
    for (const Station& s : Spaced(along, count)) {
        for (int i = 0; i < 5; ++i)
            FillPoly(cr, Petal(s.p, 0.22, 0.14, i * 2 * kPi / 5 + 0.3), {0.99, 0.99, 0.95});
        Dot(cr, s.p, 0.05, {0.95, 0.85, 0.4});
    }
}

void Rose(cairo_t* cr, Pt c, double r) {
    Dot(cr, c, r, {0.78, 0.05, 0.15});
    for (int i = 0; i < 3; ++i)
        StrokeLine(cr, Arc(c, r * (0.75 - 0.22 * i), r * (0.75 - 0.22 * i), i, i + 4.2, 10), {0.5, 0.0, 0.08},
                   r * 0.12);
    FillPoly(cr, Petal(c + Pt{r * 0.7, -r * 0.5}, r * 1.0, r * 0.45, -0.5), col::kLeaf);
}

}  // namespace

void DrawHair(cairo_t* cr, const HairDesign& d) {
    const Rgb c = d.colour, dark = Darken(c, 0.45);
    const double px = d.side_parting ? 1.1 : 0.0;
    // Everything up to the pop goes to a temporary surface, which lets the face window be erased
    // from the hair without harming the layers already painted.
    cairo_push_group(cr);
    // the crown, always
    const Poly crown = Smooth({{-3.55, -1.5},
                               {-3.85, 1.6},
                               {-3.2, 4.3},
                               {-1.6, 5.45},
                               {0.2, 5.7},
                               {1.9, 5.4},
                               {3.3, 4.3},
                               {3.9, 1.6},
                               {3.6, -1.5},
                               {2.9, -1.0},
                               {2.6, 2.0},
                               {0, 3.8},
                               {-2.6, 2.0},
                               {-2.9, -1.0}},
                              true, 6);
    std::vector<Poly> parts = {crown};
    switch (d.style) {
        case 0:  // loose and straight behind the shoulders
            parts.push_back(Smooth(
                {{-3.6, 0}, {-4.4, -4}, {-4.6, -9}, {-4.2, -13.5}, {-2.6, -12.8}, {-2.2, -8}, {-2.4, -3}},
                true, 6));
            parts.push_back(MirrorX(parts.back()));
            break;
        case 1:  // top bun
            parts.push_back(Circle({0, 6.4}, 1.7, 40));
            parts.push_back(Smooth({{-3.4, 0}, {-3.8, -2.6}, {-2.8, -3.2}, {-2.7, -0.5}}, true, 5));
            parts.push_back(MirrorX(parts.back()));
            break;
        case 2:  // long braid over the right shoulder
            for (int i = 0; i < 11; ++i) {
                // The lobes are 1.75 apart and 2.1 tall, so they overlap without gaps. They swing
                // 0.25 to either side and narrow from 0.85 to 0.6. The last one sits near (4.8,
                // -19) before the swing, and the tassels further down are placed to match it.
                const Pt p{3.6 + 0.12 * i, -1.5 - 1.75 * i};
                parts.push_back(Ellipse(p + Pt{i % 2 ? 0.25 : -0.25, 0}, 0.85 - 0.025 * i, 1.05, 20));
            }
            parts.push_back(Smooth({{-3.5, 0}, {-3.9, -3}, {-3.0, -4.2}, {-2.7, -0.8}}, true, 5));
            break;
        case 3:  // waves down to the chest
            for (int s : {-1, 1}) {
                Poly wave;
                // Down the outer edge, then back up the inner one, so the points form one closed
                // outline in order. The inner sine is shifted by one radian, which makes the lock
                // vary in width.
                for (int i = 0; i <= 8; ++i) wave.push_back({s * (4.2 + 0.5 * std::sin(i * 1.4)), -1.5 * i});
                for (int i = 8; i >= 0; --i)
                    wave.push_back({s * (2.6 + 0.45 * std::sin(i * 1.4 + 1)), -1.5 * i});
                parts.push_back(Smooth(wave, true, 4));
            }
            break;
        case 4:  // side-swept over one shoulder
            parts.push_back(Smooth(
                {{3.0, 3.5}, {4.6, 0.5}, {5.0, -6}, {4.6, -14}, {3.2, -16}, {2.6, -9}, {2.7, -2}}, true, 6));
            parts.push_back(Smooth({{-3.5, 2.0}, {-3.7, -1}, {-3.0, -2.2}, {-2.8, 0.4}}, true, 5));
            break;
        case 5:  // half-up: puff on top, loose below
            parts.push_back(Smooth({{-3.0, 4.0}, {-1.8, 6.5}, {0, 7.0}, {1.8, 6.5}, {3.0, 4.0}}, true, 6));
            parts.push_back(Smooth({{-3.6, 0}, {-4.5, -5}, {-4.3, -10.5}, {-2.7, -10}, {-2.5, -3}}, true, 6));
            parts.push_back(MirrorX(parts.back()));
            break;
        // Any style without a case of its own lands here, not just 6.
        default:  // curls at shoulder length
            for (int s : {-1, 1}) {
                for (int i = 0; i < 6; ++i)
                    parts.push_back(Circle({s * (3.5 + 0.5 * (i % 2)), 0.6 - 1.3 * i}, 0.95, 20));
            }
            break;
    }
    FillOutlined(cr, parts, c, dark, 0.05);
    for (const Poly& p : parts) Strands(cr, p, c, {px, 5.6}, 7.5, 20, 26);
    // sheen on the crown
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{crown});
    StrokeLine(cr, Arc({px, 2.0}, 2.9, 2.6, kPi * 0.25, kPi * 0.75, 16), Lighten(c, 0.45), 0.3, 0.45);
    cairo_restore(cr);
    // parting
    StrokeLine(cr, {{px, rig::kHairlineY}, {px * 0.6, 5.6}}, Darken(c, 0.6), 0.07);
    // Cut after strands, sheen and parting, so that none of them remains on the face.
    CutFaceWindow(cr, px);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);

    // The flowers come after the group is composited; otherwise the face window could cut into
    // them.
    if (d.flowers == 1) {
        if (d.style == 1) {
            Jasmine(cr, Arc({0, 6.4}, 1.75, 1.75, 0, kPi, 24),
                    12);  // the front half of the ring round the bun
        } else if (d.style == 2) {
            Jasmine(cr, Smooth({{3.5, -1.0}, {4.0, -8}, {4.6, -17}}, false), 18);
        } else {
            Jasmine(cr, Smooth({{-3.6, 3.2}, {-2.0, 5.0}, {0, 5.45}, {2.0, 5.0}, {3.6, 3.2}}, false), 16);
        }
    } else if (d.flowers == 2) {
        const Pt spot = d.style == 1 ? Pt{1.3, 6.9} : Pt{3.4, 3.6};
        Rose(cr, spot, 0.6);
        Rose(cr, spot + Pt{-0.7, -0.6}, 0.45);
        Rose(cr, spot + Pt{0.3, -1.0}, 0.4);
    }
    if (d.style == 2) {  // paranda tassels at the end of the braid
        for (int i = -1; i <= 1; ++i) {
            const Pt p{4.9 + i * 0.35, -19.8};
            StrokeLine(cr, {p, p + Pt{0, -1.6}}, col::kGold, 0.1);
            FillPoly(cr, Drop(p + Pt{0, -1.5}, 1.4, 0.5, -kPi / 2), i == 0 ? col::kRed : col::kMagenta);
        }
    }
}

void DrawBrushPicture(cairo_t* cr, BrushPicture kind, Rgb colour) {
    switch (kind) {
        case BrushPicture::Blush:
            for (int s : {-1, 1}) Glow(cr, {s * rig::kCheek.x, rig::kCheek.y}, 1.3, colour, 0.75);
            break;
        case BrushPicture::EyeShadow:
            BothSides(cr, [&] {
                const Poly area = LidArea(0.45);
                FillPoly(cr, area, colour, 0.8);
                for (int i = 0; i < 20; ++i)
                    Dot(cr, rig::kEye + Pt{-0.7 + 0.08 * i, 0.4 + 0.15 * std::sin(i * 2.1)}, 0.025,
                        Lighten(colour, 0.7));
            });
            break;
        case BrushPicture::Mascara:
            BothSides(cr, [&] {
                for (const Station& s : Spaced(rig::EyeUpperLid(), 12)) {
                    // t runs from 0 at the inner corner to 1 at the outer one, so the lash tip
                    // moves from (0.1, 0.3) to (0.35, 0.42) off the lid, and the outer lashes are
                    // longer and lean further out.
                    const double t = (s.p.x - (rig::kEye.x - rig::kEyeHalfWidth)) / (2 * rig::kEyeHalfWidth);
                    const Pt tip = s.p + Pt{0.1 + 0.25 * t, 0.3 + 0.12 * t};
                    StrokeLine(cr, Smooth({s.p, Lerp(s.p, tip, 0.5) + Pt{0, 0.05}, tip}, false), colour,
                               0.05);
                }
                StrokeLine(cr, rig::EyeUpperLid(), colour, 0.14);
            });
            break;
        case BrushPicture::Liner:
            BothSides(cr, [&] {
                Poly wing = rig::EyeUpperLid();
                // A copy, not a reference: the push_back on the next line may move the points in
                // memory.
                const Pt outer = wing.back();
                wing.push_back(outer + Pt{0.45, 0.28});
                StrokeLine(cr, wing, colour, 0.13);
                FillPoly(cr, Poly{outer + Pt{-0.35, 0.12}, outer + Pt{0.5, 0.3}, outer + Pt{-0.2, -0.02}},
                         colour);
            });
            break;
        case BrushPicture::LipStick:
            DrawLips(cr, colour, true);
            break;
    }
}

}  // namespace artgen
