/*
 * Paints bare skin, facial features and hands with cairo, in rig units where y grows upward, so
 * the eyes sit above 0 and the feet far below it. Outlines come from the rig helpers, and one tone
 * drives fills, shading and line colour. Later paint covers earlier paint, so flat fills come
 * first, then a clipped gradient, then the fine lines. The arm routine draws its hand through the
 * hand routine, which also works alone.
 */
#include "draw_body.h"

#include <array>
#include <cmath>

#include "rig.h"
#include "shapes.h"

namespace artgen {

namespace {

constexpr Rgb kEyeWhite{0.98, 0.97, 0.95};

// The gradient reaches the plain tone at 65% of r and darkens beyond that, which rounds the shape.
// The restore drops the clip, so later strokes can cross the edge.
void ShadeInside(cairo_t* cr, const Poly& shape, Rgb tone, Pt centre, double r) {
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{shape});
    SetRadial(cr, centre, r, {{0, Lighten(tone, 0.1)}, {0.65, tone}, {1, Darken(tone, 0.14)}});
    cairo_paint(cr);
    cairo_restore(cr);
}

// All points lie at positive x, so the caller has to supply the other eye by mirroring.
void Eye(cairo_t* cr, Rgb tone) {
    const Rgb line = SkinLine(tone);
    FillPoly(cr, rig::EyeOpening(), kEyeWhite);
    // lid crease and the lash line
    StrokeLine(cr, Smooth({{0.62, 0.82}, {1.3, 1.08}, {2.0, 0.86}}, false), line, 0.05, 0.8);
    StrokeLine(cr, rig::EyeUpperLid(), col::kLash, 0.11);
    StrokeLine(cr, rig::EyeLowerLid(), line, 0.035, 0.8);
    // Four lashes step outward and down while leaning flatter: the first rises 0.16 over a run of
    // 0.12, the fourth 0.10 over 0.21.
    for (int i = 0; i < 4; ++i) {
        const double x = rig::kEye.x + 0.2 + i * 0.16;
        const double y = rig::kEye.y + 0.34 - i * 0.08;
        StrokeLine(cr, {{x, y}, {x + 0.12 + i * 0.03, y + 0.16 - i * 0.02}}, col::kLash, 0.045);
    }
    // brow
    const Poly brow = Smooth({{0.5, 1.32},
                              {1.0, 1.62},
                              {1.6, 1.72},
                              {2.3, 1.45},
                              {2.25, 1.38},
                              {1.6, 1.58},
                              {1.0, 1.5},
                              {0.52, 1.24}},
                             true, 5);
    FillPoly(cr, brow, {0.16, 0.09, 0.06}, 0.92);
}

}  // namespace

Rgb SkinLine(Rgb tone) {
    return Mix(Darken(tone, 0.42), {0.45, 0.12, 0.08}, 0.25);
}

void DrawFaceSkin(cairo_t* cr, Rgb tone) {
    const Rgb line = SkinLine(tone);
    const Poly face = rig::FaceOutline(), ear = rig::Ear();
    // Ears go down before the face, so the face fill covers whatever part of them it overlaps.
    for (const Poly& e : {ear, MirrorX(ear)}) {
        FillOutlined(cr, std::array<Poly, 1>{e}, tone, line, 0.035);
    }
    StrokeLine(cr, Smooth({{3.05, 0.9}, {3.3, 0.7}, {3.3, 0}, {3.1, -0.5}}, false), line, 0.04, 0.6);
    StrokeLine(cr, Smooth({{-3.05, 0.9}, {-3.3, 0.7}, {-3.3, 0}, {-3.1, -0.5}}, false), line, 0.04, 0.6);
    FillOutlined(cr, std::array<Poly, 1>{face}, tone, line, 0.04);
    // This repaints the whole face area, so the cheeks, eyes and nose must follow it.
    ShadeInside(cr, face, tone, {0, 0.6}, 5.0);
    for (int side : {-1, 1}) Glow(cr, {side * rig::kCheek.x, rig::kCheek.y}, 1.15, {0.95, 0.42, 0.42}, 0.16);

    BothSides(cr, [&] { Eye(cr, tone); });

    // nose: one soft side line and the nostrils
    StrokeLine(cr, Smooth({{0.4, -0.3}, {0.45, -0.9}, {0.55, -1.3}}, false), line, 0.045, 0.4);
    StrokeLine(cr, Smooth({{-0.5, -1.45}, {-0.3, -1.7}, {0, -1.62}, {0.3, -1.7}, {0.5, -1.45}}, false), line,
               0.05, 0.75);
    Dot(cr, {-0.26, -1.6}, 0.07, line, 0.6);
    Dot(cr, {0.26, -1.6}, 0.07, line, 0.6);
    Glow(cr, {0, -1.1}, 0.45, Lighten(tone, 0.5), 0.35);
}

void DrawBodySkin(cairo_t* cr, Rgb tone) {
    const Rgb line = SkinLine(tone);
    const Poly body = rig::BodyOutline(), foot = rig::Foot();
    const std::array<Poly, 3> parts = {body, foot, MirrorX(foot)};
    FillOutlined(cr, parts, tone, line, 0.07);
    cairo_save(cr);
    // Clipping to all three parts lets a single gradient run across body and feet, lightest at x =
    // 0.
    ClipTo(cr, parts);
    SetLinear(cr, {-5, 0}, {5, 0},
              {{0, Darken(tone, 0.12)},
               {0.3, tone},
               {0.5, Lighten(tone, 0.06)},
               {0.7, tone},
               {1, Darken(tone, 0.12)}});
    cairo_paint(cr);
    cairo_restore(cr);
    // neck shadow, collarbones, navel, knees
    Glow(cr, {0, -3.6}, 1.6, Darken(tone, 0.35), 0.35);
    for (int s : {-1, 1}) {
        StrokeLine(cr, Smooth({{s * 0.6, -7.1}, {s * 1.6, -7.4}, {s * 2.9, -7.5}}, false), line, 0.07, 0.35);
        StrokeLine(cr, Smooth({{s * 0.9, -37.0}, {s * 1.8, -37.6}, {s * 2.6, -37.2}}, false), line, 0.07,
                   0.3);
    }
    Dot(cr, {0, -15.2}, 0.12, line, 0.5);
    StrokeLine(cr, {{0, -25.4}, {0, -26.8}}, line, 0.07, 0.5);
}

void DrawHandSkin(cairo_t* cr, Rgb tone) {
    const Rgb line = SkinLine(tone);
    std::vector<Poly> parts;
    for (const Poly& p : rig::HandPartsLocal()) parts.push_back(rig::HandToRig(p));
    FillOutlined(cr, parts, tone, line, 0.035);
    for (int f = 0; f < 5; ++f) {
        const Pt tip = rig::FingerTip(f), knuckle = rig::Knuckle(f);
        const Pt dir = Normalised(tip - knuckle);
        const Pt nail = tip - dir * 0.2;
        Poly n = Ellipse({0, 0}, 0.22, 0.13, 16);
        // Each nail is shaped at the origin, turned to the finger's direction, moved to 0.2 short
        // of the tip, and only then taken into rig space.
        for (Pt& q : n) q = rig::HandToRig(nail + Rotate(q, std::atan2(dir.y, dir.x)));
        FillPoly(cr, n, Mix(Lighten(tone, 0.35), {0.95, 0.55, 0.6}, 0.35));
        if (f < 4)
            StrokeLine(
                cr,
                rig::HandToRig(Poly{knuckle + dir * 0.55 + Pt{-0.1, 0}, knuckle + dir * 0.55 + Pt{0.1, 0}}),
                line, 0.03, 0.5);
    }
}

void DrawArmSkin(cairo_t* cr, Rgb tone, int side) {
    const Rgb line = SkinLine(tone);
    cairo_save(cr);
    // The flip comes before any drawing, so the hand is mirrored along with the arm; the outer
    // restore undoes it. A side of 0 or more stays unmirrored.
    if (side < 0) cairo_scale(cr, -1, 1);
    DrawHandSkin(cr, tone);
    const Poly arm = rig::Arm();
    // The arm is filled over the hand without an outline. Only its outer and inner edges are
    // stroked below, so no line crosses the wrist.
    FillPoly(cr, arm, tone);
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{arm});
    SetLinear(cr, {4.3, 0}, {7.4, 0},
              {{0, Darken(tone, 0.1)}, {0.45, Lighten(tone, 0.05)}, {1, Darken(tone, 0.12)}});
    cairo_paint(cr);
    cairo_restore(cr);
    StrokeLine(cr, rig::ArmOuterEdge(), line, 0.07);
    StrokeLine(cr, rig::ArmInnerEdge(), line, 0.07);
    StrokeLine(cr, Smooth({{5.6, -17.0}, {5.9, -17.3}, {6.2, -17.2}}, false), line, 0.06, 0.4);
    cairo_restore(cr);
}

}  // namespace artgen
