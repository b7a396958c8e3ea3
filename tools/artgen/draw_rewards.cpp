/*
 * Builds one rig sprite job spanning two hand layers, and paints three reward pictures straight
 * onto a cairo context. The pictures are layered from back to front, with sizes given mainly as
 * fractions of the canvas, so the order of the fills matters. Text, sparkles and the gem heap come
 * from the shared drawing helpers.
 */
#include "draw_rewards.h"

#include <algorithm>
#include <cmath>

#include "draw_ui.h"
#include "jewels.h"
#include "palette.h"
#include "shapes.h"

namespace artgen {

SpriteJob BothHands(std::string path, rig::LayerId left, rig::LayerId right, DrawFn draw) {
    const rig::Layer& l = rig::GetLayer(left);
    const rig::Layer& r = rig::GetLayer(right);
    SpriteJob j;
    j.path = std::move(path);
    j.on_rig = true;
    // The union of both layer boxes: (10, 20, 50, 60) and (80, 25, 120, 70) give (10, 20, 120,
    // 70).
    j.box = {std::min(l.box.x0, r.box.x0), std::min(l.box.y0, r.box.y0), std::max(l.box.x1, r.box.x1),
             std::max(l.box.y1, r.box.y1)};
    // The scale comes from the left layer alone, so both layers must use the same ppu.
    j.ppu = l.ppu;
    j.rest_scale = 1;
    j.draw = std::move(draw);
    return j;
}

void OptionMedallion(cairo_t* cr, double s) {
    const Pt c{s / 2, s / 2};
    Glow(cr, c, s / 2, col::kPaleGold, 0.7);
    AddPoly(cr, Circle(c, s * 0.42, 72));
    SetRadial(cr, {s * 0.42, s * 0.38}, s * 0.46, {{0, col::kIvory}, {0.75, col::kCream}, {1, col::kBlush}});
    cairo_fill(cr);
    StrokePoly(cr, Circle(c, s * 0.42, 72), col::kMagenta, s * 0.035);
    // This ring reaches 0.47 of the size from the centre, which leaves a narrow margin for the
    // beads laid over it.
    StrokePoly(cr, Circle(c, s * 0.455, 72), col::kGold, s * 0.03);
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        Dot(cr, {c.x + std::cos(a) * s * 0.455, c.y + std::sin(a) * s * 0.455}, s * 0.018, col::kPaleGold);
    }
}

void Gift(cairo_t* cr, double s) {
    const double x0 = s * 0.16, x1 = s * 0.84, lid = s * 0.42, bottom = s * 0.9;
    Glow(cr, {s / 2, s * 0.6}, s * 0.5, col::kPaleGold, 0.6);
    const Poly box = RoundRect(x0 + s * 0.03, lid, x1 - x0 - s * 0.06, bottom - lid, s * 0.04);
    AddPoly(cr, box);
    SetLinear(cr, {x0, 0}, {x1, 0}, {{0, Darken(col::kMagenta, 0.2)}, {0.5, col::kRani}, {1, col::kMagenta}});
    cairo_fill(cr);
    // The cover runs from 0.32 to 0.45 of the size and hides the top edge of the box at 0.42.
    const Poly cover = RoundRect(x0, lid - s * 0.1, x1 - x0, s * 0.13, s * 0.04);
    AddPoly(cr, cover);
    SetLinear(cr, {x0, 0}, {x1, 0},
              {{0, col::kMagenta}, {0.5, Lighten(col::kRani, 0.2)}, {1, col::kMagenta}});
    cairo_fill(cr);
    // ribbon and bow
    AddPoly(cr, RoundRect(s * 0.45, lid - s * 0.1, s * 0.1, bottom - lid + s * 0.1, 2));
    SetColour(cr, col::kMarigold);
    cairo_fill(cr);
    for (int side : {-1, 1}) {
        FillPoly(cr, Petal({s / 2, lid - s * 0.1}, s * 0.24, s * 0.16, kPi / 2 + side * 0.75),
                 col::kMarigold);
        StrokePoly(cr, Petal({s / 2, lid - s * 0.1}, s * 0.24, s * 0.16, kPi / 2 + side * 0.75),
                   Darken(col::kSaffron, 0.2), s * 0.012);
    }
    Dot(cr, {s / 2, lid - s * 0.1}, s * 0.05, col::kSaffron);
    // the tag
    const Poly tag = RoundRect(s * 0.56, s * 0.62, s * 0.3, s * 0.18, s * 0.05);
    AddPoly(cr, tag);
    SetColour(cr, col::kIvory);
    cairo_fill(cr);
    StrokePoly(cr, tag, col::kMaroon, s * 0.012);
    Label(cr, "AD", s * 0.71, s * 0.71, s * 0.12, col::kMaroon, col::kIvory);
    Sparkle(cr, {s * 0.2, s * 0.22}, s * 0.07);
    Sparkle(cr, {s * 0.86, s * 0.3}, s * 0.05);
}

void GemOffer(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    // Moves the heap into the lower 70 percent; the restore lets the label use whole-canvas
    // coordinates again.
    cairo_translate(cr, 0, h * 0.3);
    GemPile(cr, w, h * 0.7);
    cairo_restore(cr);
    Label(cr, "+500", w / 2, h * 0.2, h * 0.28, col::kPaleGold, col::kMaroon, h * 0.04);
}

}  // namespace artgen
