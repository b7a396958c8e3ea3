/*
 * Draws the sprites of the user interface with cairo: icons, panels, buttons, tiles, bars, the
 * prize wheel, the title logo and decorations. Each function paints straight onto the context it
 * is given, from the origin at the top left with y down, and takes its layout from the size passed
 * in. The usual path is to build an outline, fill it with a gradient, then stroke a gold rim and
 * lay highlights on top, so the order of the calls is the stacking order. Larger pieces reuse
 * smaller ones: a mode card is a panel with an icon, badge or decoration on it. The context is the
 * only shared state; transforms and clips are undone before returning, but the source colour and
 * line width may be left changed.
 */
#include "draw_ui.h"

#include <array>
#include <cmath>

#include "jewels.h"
#include "patterns.h"
#include "shapes.h"

namespace artgen {

namespace {

// GoldRim and the MetalFill calls below take their metal from here. Flat gold details use
// col::kGold instead, so changing this metal alone does not recolour them.
const Metal& Gold() {
    return metal::kGold;
}

// Only adds the outline to the current path. Nothing shows until the caller sets a source and
// fills or strokes.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    AddPoly(cr, RoundRect(x, y, w, h, r));
}

// Fills whatever path is current and, as cairo_fill does, clears it. A caller that also wants a
// rim must supply the outline again, which is why GoldRim takes the shape itself. y0 and y1 are
// positions on the sprite, not a start and a height.
void FillGradientV(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    SetLinear(cr, {0, y0}, {0, y1}, {{0, top}, {1, bottom}});
    cairo_fill(cr);
}

// The metal gradient runs from the top left to the bottom right of the shape's bounds, so it
// scales with the shape. The stroke is centred on the outline: a width of 10 puts 5 px outside it,
// and the shape needs that much margin to the sprite's edge.
void GoldRim(cairo_t* cr, const Poly& shape, double width) {
    const Box b = BoundsOf(shape);
    AddPoly(cr, shape);
    MetalSource(cr, {b.x0, b.y0}, {b.x1, b.y1}, Gold());
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A gloss that fades from 55% white at the top to nothing at y + h. The pattern is built by hand
// because its stops differ in alpha, not in colour.
void Shine(cairo_t* cr, double x, double y, double w, double h, double r) {
    RoundedRect(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source took its own reference, so this only gives up the one held here. Without it
    // every shine would leak a pattern.
    cairo_pattern_destroy(p);
}

// Path only, like RoundedRect. The new sub-path keeps cairo_arc from drawing a line from the
// previous current point to the start of the circle.
void Disc(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
}

// Glyphs are drawn in a 100 x 100 box.
void Glyph(cairo_t* cr, Icon icon) {
    const Rgb w{1, 1, 1};
    // An open line in white over a translucent dark one that is 8 units wider, which leaves a 4
    // unit edge on both sides. The dark line has to come first or it would dull the white.
    auto thick = [&](const Poly& p, double width) {
        StrokeLine(cr, p, col::kInk, width + 8, 0.35);
        StrokeLine(cr, p, w, width);
    };
    // The closed counterpart of thick. The stroke keeps the path for the fill, and the fill then
    // hides the inner half of the 8 unit stroke, so a 4 unit edge remains outside the shape.
    auto solid = [&](const Poly& p, Rgb c) {
        AddPoly(cr, p);
        SetColour(cr, col::kInk, 0.35);
        cairo_set_line_width(cr, 8);
        cairo_stroke_preserve(cr);
        SetColour(cr, c);
        cairo_fill(cr);
    };
    switch (icon) {
        // The gem brings its own colours and outline instead of using thick or solid. PriceTag,
        // GemPile, NotEnoughGems and the wheel all draw this same glyph, so a change here shows in
        // all of them.
        case Icon::Gem: {
            const Poly gem = {{30, 22}, {70, 22}, {88, 40}, {50, 84}, {12, 40}};
            AddPoly(cr, gem);
            SetLinear(cr, {12, 22}, {88, 84},
                      {{0, {1.0, 0.55, 0.85}}, {0.5, col::kMagenta}, {1, {0.45, 0.0, 0.3}}});
            cairo_fill_preserve(cr);
            SetColour(cr, {0.35, 0, 0.2});
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // The facets: one line across the widest part at y = 40, then a zigzag from the top
            // corners through that line to the bottom point at (50, 84).
            StrokeLine(cr, {{12, 40}, {88, 40}}, {1, 0.8, 0.95}, 2.5);
            StrokeLine(cr, {{30, 22}, {40, 40}, {50, 84}, {60, 40}, {70, 22}}, {1, 0.8, 0.95}, 2.5);
            FillPoly(cr, {{32, 25}, {46, 25}, {38, 38}}, w, 0.8);
            Sparkle(cr, {78, 22}, 10);
            break;
        }
        case Icon::Home:
            solid({{50, 14}, {88, 48}, {78, 48}, {78, 86}, {22, 86}, {22, 48}, {12, 48}}, w);
            FillPoly(cr, RoundRect(42, 60, 16, 26, 3), col::kInk, 0.8);
            break;
        case Icon::Exit:
            thick({{56, 20}, {24, 20}, {24, 80}, {56, 80}}, 9);
            thick({{40, 50}, {86, 50}}, 10);
            thick({{70, 34}, {86, 50}, {70, 66}}, 10);
            break;
        case Icon::Back:
            thick({{62, 18}, {30, 50}, {62, 82}}, 14);
            break;
        case Icon::Next:
            thick({{38, 18}, {70, 50}, {38, 82}}, 14);
            break;
        case Icon::Tick:
            thick({{18, 52}, {40, 74}, {84, 26}}, 15);
            break;
        case Icon::Close:
            thick({{24, 24}, {76, 76}}, 14);
            thick({{76, 24}, {24, 76}}, 14);
            break;
        // The shackle is stroked twice on the same arc, 14 wide in dark gold and 8 wide in light
        // grey, leaving a 3 unit border. The body follows so that it covers the shackle's ends,
        // which stop at its top edge, y = 42.
        case Icon::Lock: {
            StrokeLine(cr, Arc({50, 42}, 20, 22, kPi, 2 * kPi, 16), Darken(col::kGold, 0.45), 14);
            StrokeLine(cr, Arc({50, 42}, 20, 22, kPi, 2 * kPi, 16), {0.85, 0.85, 0.88}, 8);
            const Poly body = RoundRect(22, 42, 56, 44, 8);
            MetalFill(cr, body, Gold(), 3);
            Dot(cr, {50, 60}, 7, col::kInk);
            FillPoly(cr, {{46, 62}, {54, 62}, {52, 76}, {48, 76}}, col::kInk);
            break;
        }
        // Both states share the note; the off state only adds a slash. Stems and beam are one line
        // drawn after the heads, so that they join without a dark edge between them.
        case Icon::MusicOn:
        case Icon::MusicOff:
            solid(Ellipse({32, 74}, 12, 9, 24), w);
            solid(Ellipse({72, 66}, 12, 9, 24), w);
            thick({{42, 72}, {42, 22}, {82, 14}, {82, 64}}, 8);
            // The slash is a 16 unit dark line under a 9 unit red one, which keeps it apart from
            // the white note. NoAds uses the same two widths.
            if (icon == Icon::MusicOff) {
                StrokeLine(cr, {{14, 86}, {88, 12}}, col::kInk, 16);
                StrokeLine(cr, {{14, 86}, {88, 12}}, col::kRed, 9);
            }
            break;
        case Icon::SoundOn:
        case Icon::SoundOff:
            solid({{14, 38}, {32, 38}, {54, 18}, {54, 82}, {32, 62}, {14, 62}}, w);
            if (icon == Icon::SoundOn) {
                thick(Arc({54, 50}, 16, 18, -0.9, 0.9, 10), 6);
                thick(Arc({54, 50}, 30, 32, -0.9, 0.9, 10), 6);
            } else {
                thick({{66, 36}, {88, 64}}, 8);
                thick({{88, 36}, {66, 64}}, 8);
            }
            break;
        // The hole of the cog is a dark dot painted on top, not a cut-out, so the background does
        // not show through it.
        case Icon::Settings:
            solid(Star({50, 50}, 40, 30, 8, kPi / 8), w);
            Dot(cr, {50, 50}, 13, col::kInk, 0.85);
            break;
        case Icon::Play:
            solid({{32, 18}, {82, 50}, {32, 82}}, w);
            break;
        case Icon::Star:
            solid(Star({50, 52}, 42, 18, 5, kPi), col::kMarigold);
            break;
        case Icon::Heart:
            solid(Heart({50, 50}, 80), col::kRed);
            break;
        case Icon::Remove:
            StrokePoly(cr, Circle({50, 50}, 34, 40), col::kInk, 18, 0.35);
            StrokePoly(cr, Circle({50, 50}, 34, 40), w, 11);
            StrokeLine(cr, {{26, 74}, {74, 26}}, w, 11);
            break;
        // Ad and NoAds differ in the plate's colour and in the slash. An outline width of 0 makes
        // Label skip its stroke and fill the letters only.
        case Icon::Ad:
        case Icon::NoAds:
            solid(RoundRect(10, 24, 80, 52, 12), icon == Icon::Ad ? col::kMarigold : w);
            Label(cr, "AD", 50, 51, 34, col::kInk, col::kInk, 0);
            if (icon == Icon::NoAds) {
                StrokeLine(cr, {{12, 88}, {88, 12}}, col::kInk, 16);
                StrokeLine(cr, {{12, 88}, {88, 12}}, col::kRed, 9);
            }
            break;
        // Eight sectors of 45 degrees in two alternating colours; with an even count the last and
        // the first still differ. Starting each path at the centre makes cairo_arc add the first
        // straight edge, and closing the path adds the second.
        case Icon::Wheel:
            for (int i = 0; i < 8; ++i) {
                cairo_move_to(cr, 50, 50);
                cairo_arc(cr, 50, 50, 40, i * kPi / 4, (i + 1) * kPi / 4);
                cairo_close_path(cr);
                SetColour(cr, i % 2 ? col::kRed : col::kMarigold);
                cairo_fill(cr);
            }
            StrokePoly(cr, Circle({50, 50}, 40, 40), Gold().mid, 6);
            Dot(cr, {50, 50}, 9, w);
            break;
        case Icon::Edit:
            thick({{24, 76}, {70, 30}}, 16);
            FillPoly(cr, {{16, 84}, {20, 66}, {34, 80}}, w);
            break;
        case Icon::Share:
            thick({{30, 50}, {70, 26}}, 6);
            thick({{30, 50}, {70, 74}}, 6);
            // The knobs come after the two links so that they cover the ends of the lines.
            for (Pt p : {Pt{30, 50}, Pt{70, 26}, Pt{70, 74}}) solid(Circle(p, 12, 20), w);
            break;
        case Icon::Privacy:
            solid(Smooth({{50, 12}, {84, 24}, {80, 58}, {50, 88}, {20, 58}, {16, 24}}, true, 4), w);
            StrokeLine(cr, {{34, 50}, {46, 62}, {68, 38}}, col::kInk, 8);
            break;
        case Icon::Trophy:
            solid({{26, 16},
                   {74, 16},
                   {70, 48},
                   {56, 60},
                   {56, 72},
                   {68, 84},
                   {32, 84},
                   {44, 72},
                   {44, 60},
                   {30, 48}},
                  col::kMarigold);
            StrokeLine(cr, Arc({26, 30}, 12, 12, kPi * 0.5, kPi * 1.5, 10), col::kMarigold, 6);
            StrokeLine(cr, Arc({74, 30}, 12, 12, -kPi * 0.5, kPi * 0.5, 10), col::kMarigold, 6);
            break;
        case Icon::Timer:
            solid(Circle({50, 56}, 32, 40), w);
            StrokeLine(cr, {{50, 56}, {50, 34}}, col::kInk, 6);
            StrokeLine(cr, {{50, 56}, {64, 64}}, col::kInk, 6);
            thick({{42, 14}, {58, 14}}, 8);
            break;
        case Icon::Plus:
            thick({{50, 18}, {50, 82}}, 16);
            thick({{18, 50}, {82, 50}}, 16);
            break;
        case Icon::Makeup:
            solid(RoundRect(34, 52, 32, 36, 4), col::kGold);
            solid({{38, 52}, {38, 26}, {62, 14}, {62, 52}}, col::kRed);
            break;
        case Icon::DressUp:
            solid(Smooth({{36, 10},
                          {42, 10},
                          {50, 20},
                          {58, 10},
                          {64, 10},
                          {62, 36},
                          {74, 56},
                          {88, 84},
                          {70, 90},
                          {50, 86},
                          {30, 90},
                          {12, 84},
                          {26, 56},
                          {38, 36}},
                         true, 3),
                  w);
            StrokeLine(cr, {{38, 38}, {62, 38}}, col::kGold, 6);
            StrokeLine(cr, Smooth({{18, 78}, {50, 80}, {82, 78}}, false), col::kGold, 5);
            break;
        case Icon::More:
            for (int i = 0; i < 3; ++i) solid(Circle({22.0 + 28 * i, 50}, 10, 20), w);
            break;
    }
}

}  // namespace

// Centres the ink of the text, not its advance box, on (cx, cy), and paints the fill over an
// optional outline. Since the stroke is centred on the letter edges and the fill hides its inner
// half, an ow of 8 shows as 4 px around the letters. Size is not fitted to any width, so the
// caller must pick one that suits the text.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, Rgb outline,
           double ow, bool bold) {
    // Keeps the font, line width, line join and colour set below from reaching the caller's later
    // drawing.
    cairo_save(cr);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The bearings lead from the pen position to the ink. With a width of 60, an x_bearing of 4
    // and cx = 100 the pen goes to 66 and the ink spans 70 to 130. With a height of 20, a
    // y_bearing of -20 and cy = 50 the baseline is 60 and the ink spans 40 to 60.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (ow > 0) {
        SetColour(cr, outline);
        cairo_set_line_width(cr, ow);
        // Mitred joins would throw long spikes from the sharp corners of letters at these outline
        // widths.
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    SetColour(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A framed window: shadow, body with a flower pattern, optional title band, then the rim, an inner
// line and corner ornaments. The title band holds no text; NotEnoughGems shows how a caller writes
// into it afterwards.
void Panel(cairo_t* cr, double w, double h, Rgb fill, Rgb rim, double r, bool header) {
    const double m = 10;
    // The shadow ends at the body's right edge but lower: for h = 1300 it reaches 1294 while the
    // body stops at 1282, leaving a strip of 12 px below, part of which the rim then covers.
    RoundedRect(cr, m + 6, m + 10, w - 2 * m - 6, h - 2 * m - 6, r);
    SetColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    const Poly body = RoundRect(m, m, w - 2 * m, h - 2 * m - 8, r);
    AddPoly(cr, body);
    FillGradientV(cr, m, h - m, Lighten(fill, 0.25), fill);
    // The clip keeps the scattered flowers and the square-cornered title band inside the rounded
    // body. It has to be lifted before GoldRim, whose outer half lies beyond the body and would be
    // cut away.
    cairo_save(cr);
    ClipTo(cr, std::array<Poly, 1>{body});
    Scatter(cr, {0, 0, w, h}, 70, Motif::Flower, 26, Darken(fill, 0.06), Darken(fill, 0.1));
    if (header) {
        // The band is a fifth of the height but at most 150 px: h = 600 gives 120, h = 1300 gives
        // 150. The same expression places the scalloped border along its lower edge, so all its
        // uses have to change together.
        cairo_rectangle(cr, 0, 0, w, std::min(150.0, h * 0.2));
        FillGradientV(cr, 0, std::min(150.0, h * 0.2), Lighten(rim, 0.2), rim);
        Border(cr, {{0, std::min(150.0, h * 0.2)}, {w, std::min(150.0, h * 0.2)}}, -22, BorderStyle::Scallop,
               rim, col::kGold, col::kIvory);
    }
    cairo_restore(cr);
    GoldRim(cr, body, 10);
    StrokePoly(cr, RoundRect(m + 16, m + 16, w - 2 * m - 32, h - 2 * m - 40, std::max(4.0, r - 14)),
               Darken(col::kGold, 0.1), 2.5, 0.8);
    // The suns sit 26 px in from both body edges at each corner. The bottom pair needs 34 instead
    // of 26 because the body ends 8 px higher than the margin alone would put it.
    for (Pt c :
         {Pt{m + 26, m + 26}, Pt{w - m - 26, m + 26}, Pt{m + 26, h - m - 34}, Pt{w - m - 26, h - m - 34}}) {
        DrawMotif(cr, Motif::Sun, c, 26, col::kGold, rim);
    }
}

// The darker base reaches to h - 2 and the face only to h - 12, so 10 px of base show below and
// give the button its thickness. Both share the left and right edges; the caption is left to the
// caller.
void PillButton(cairo_t* cr, double w, double h, Rgb c) {
    const double r = h / 2 - 6;
    RoundedRect(cr, 6, 12, w - 12, h - 14, r);
    SetColour(cr, Darken(c, 0.45));
    cairo_fill(cr);
    const Poly body = RoundRect(6, 4, w - 12, h - 16, r);
    AddPoly(cr, body);
    FillGradientV(cr, 4, h - 12, Lighten(c, 0.25), c);
    GoldRim(cr, body, 5);
    Shine(cr, 20, 10, w - 40, (h - 16) * 0.42, r * 0.7);
}

// The same raised look as PillButton: the base is 4 px below the centre and the face 2 px above
// it, which leaves a lip of 6 px at the bottom. The radial gradient starts above and left of the
// centre to round the face.
void RoundButton(cairo_t* cr, double s, Rgb c) {
    const double r = s / 2 - 6;
    Disc(cr, s / 2, s / 2 + 4, r);
    SetColour(cr, Darken(c, 0.45));
    cairo_fill(cr);
    Disc(cr, s / 2, s / 2 - 2, r);
    SetRadial(cr, {s * 0.42, s * 0.35}, r * 1.3, {{0, Lighten(c, 0.35)}, {0.7, c}, {1, Darken(c, 0.2)}});
    cairo_fill(cr);
    GoldRim(cr, Circle({s / 2, s / 2 - 2}, r, 48), 5);
    FillPoly(cr, Ellipse({s / 2, s * 0.3}, r * 0.6, r * 0.28, 24), {1, 1, 1}, 0.35);
}

void ItemTile(cairo_t* cr, double s, bool selected) {
    const Poly body = RoundRect(8, 8, s - 16, s - 16, 26);
    if (selected) {
        // Painted before the tile, so only the part that reaches past the tile's edges stays
        // visible, as a halo.
        Glow(cr, {s / 2, s / 2}, s * 0.62, col::kMarigold, 0.7);
    }
    AddPoly(cr, body);
    if (selected) {
        SetRadial(cr, {s / 2, s * 0.4}, s * 0.7, {{0, {1, 0.97, 0.85}}, {1, col::kPaleGold}});
    } else {
        SetRadial(cr, {s / 2, s * 0.4}, s * 0.7, {{0, col::kWhite}, {1, {0.99, 0.88, 0.9}}});
    }
    cairo_fill(cr);
    GoldRim(cr, body, selected ? 9 : 4);
    if (selected) StrokePoly(cr, RoundRect(16, 16, s - 32, s - 32, 20), col::kMagenta, 3);
}

// Unlike ItemTile the corner radius grows with the size: s = 200 gives 48. The rim is widened for
// the selected state, but the outline stays the same, so both states line up when swapped.
void CategoryTile(cairo_t* cr, double s, bool selected) {
    const Poly body = RoundRect(8, 8, s - 16, s - 16, s * 0.24);
    AddPoly(cr, body);
    if (selected) {
        FillGradientV(cr, 8, s - 8, col::kRani, col::kMagenta);
    } else {
        FillGradientV(cr, 8, s - 8, col::kIvory, col::kCream);
    }
    GoldRim(cr, body, selected ? 8 : 5);
    Shine(cr, 22, 16, s - 44, s * 0.3, 18);
}

void ThumbTile(cairo_t* cr, double s) {
    const Poly body = RoundRect(4, 4, s - 8, s - 8, 22);
    AddPoly(cr, body);
    SetRadial(cr, {s / 2, s * 0.38}, s * 0.75,
              {{0, col::kWhite}, {0.7, {0.99, 0.93, 0.93}}, {1, {0.97, 0.82, 0.86}}});
    cairo_fill(cr);
    StrokePoly(cr, body, col::kGold, 3, 0.9);
}

// The beads come first and the disc then covers their inner part, which leaves a scalloped edge.
// They are centred at r - 4 with a radius of 9, so they reach r + 5, which is s / 2 - 1: just
// inside the sprite. A larger bead would be cut off at the four sides.
void Medallion(cairo_t* cr, double s) {
    const double r = s / 2 - 6;
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        Dot(cr, {s / 2 + std::cos(a) * (r - 4), s / 2 + std::sin(a) * (r - 4)}, 9, col::kGold);
    }
    Disc(cr, s / 2, s / 2, r - 8);
    SetRadial(cr, {s / 2, s * 0.4}, r, {{0, col::kWhite}, {1, {0.99, 0.86, 0.9}}});
    cairo_fill(cr);
    GoldRim(cr, Circle({s / 2, s / 2}, r - 8, 48), 4);
}

// The colour is shown as a shaded ball, so only the middle stop of the gradient is exactly c. The
// edge line lies at s / 2 - 12, under the band SwatchRing draws at the same size.
void Swatch(cairo_t* cr, double s, Rgb c) {
    const double r = s / 2 - 12;
    Disc(cr, s / 2, s / 2 + 3, r);
    SetColour(cr, {0, 0, 0}, 0.25);
    cairo_fill(cr);
    Disc(cr, s / 2, s / 2, r);
    SetRadial(cr, {s * 0.4, s * 0.38}, r * 1.2, {{0, Lighten(c, 0.35)}, {0.7, c}, {1, Darken(c, 0.25)}});
    cairo_fill(cr);
    FillPoly(cr, Ellipse({s * 0.42, s * 0.34}, r * 0.35, r * 0.18, 20), {1, 1, 1}, 0.6);
    StrokePoly(cr, Circle({s / 2, s / 2}, r, 40), {1, 1, 1}, 4);
}

// Made to lie over a Swatch of the same size. The selected band is 9 wide around s / 2 - 10, so it
// ends at s / 2 - 5.5, exactly where the 3 px gold line around s / 2 - 4 begins; the narrower
// unselected band leaves a gap of 1.5 px. Without selection only the two rings are painted and the
// middle stays clear.
void SwatchRing(cairo_t* cr, double s, bool selected) {
    if (selected) Glow(cr, {s / 2, s / 2}, s / 2, col::kMarigold, 0.8);
    StrokePoly(cr, Circle({s / 2, s / 2}, s / 2 - 10, 48), selected ? col::kMagenta : col::kWhite,
               selected ? 9 : 6);
    GoldRim(cr, Circle({s / 2, s / 2}, s / 2 - 4, 48), 3);
}

// Scales the 100 unit glyph box to size, with its corner at the current origin; callers translate
// first to place it. Line widths scale too, so at size 50 the 4 unit dark edge becomes 2 px.
void DrawIcon(cairo_t* cr, Icon icon, double size) {
    cairo_save(cr);
    cairo_scale(cr, size / 100, size / 100);
    Glyph(cr, icon);
    cairo_restore(cr);
}

// The gem fills a square of h - 12 at the left end. The rest of the pill stays empty, as no amount
// is drawn here. The corner radius is half the body's height, which makes both ends round.
void PriceTag(cairo_t* cr, double w, double h) {
    const Poly body = RoundRect(4, 4, w - 8, h - 8, (h - 8) / 2);
    AddPoly(cr, body);
    FillGradientV(cr, 4, h - 4, col::kRani, col::kMagenta);
    GoldRim(cr, body, 4);
    cairo_save(cr);
    cairo_translate(cr, 8, 6);
    DrawIcon(cr, Icon::Gem, h - 12);
    cairo_restore(cr);
}

// Repeats the inset of 8 and the radius of 26 of ItemTile, so that the dark veil matches that
// tile's face. If one changes, the other has to follow.
void LockOverlay(cairo_t* cr, double s) {
    AddPoly(cr, RoundRect(8, 8, s - 16, s - 16, 26));
    SetColour(cr, {0.15, 0.02, 0.1}, 0.45);
    cairo_fill(cr);
    cairo_save(cr);
    // The lock is 0.4 of the tile wide and starts at 0.3, which centres it across. Down the tile
    // it spans 0.12 to 0.52, leaving the lower part to the veil alone.
    cairo_translate(cr, s * 0.3, s * 0.12);
    DrawIcon(cr, Icon::Lock, s * 0.4);
    cairo_restore(cr);
}

// Three rules at 0.42, 0.60 and 0.78 of the height, below the title band, which takes 0.2 at most.
void ChecklistBoard(cairo_t* cr, double w, double h) {
    Panel(cr, w, h, {0.99, 0.93, 0.85}, col::kMaroon, 40, true);
    for (int i = 0; i < 3; ++i) {
        StrokeLine(cr, {{50, h * (0.42 + 0.18 * i)}, {w - 50, h * (0.42 + 0.18 * i)}}, col::kGold, 3, 0.6);
    }
}

// State 1 is green, 2 is red and anything else is a neutral grey. ChecklistCircle holds its own
// copy of these colours, so both have to be edited to keep a line and its circle alike.
void ChecklistLine(cairo_t* cr, double w, double h, int state) {
    const Rgb c = state == 1   ? Rgb{0.12, 0.68, 0.28}
                  : state == 2 ? Rgb{0.86, 0.12, 0.14}
                               : Rgb{0.8, 0.76, 0.72};
    const Poly body = RoundRect(4, 4, w - 8, h - 8, (h - 8) / 2);
    AddPoly(cr, body);
    FillGradientV(cr, 4, h - 4, Lighten(c, 0.3), c);
    StrokePoly(cr, body, Darken(c, 0.4), 3);
    Shine(cr, 16, 8, w - 32, (h - 8) * 0.4, (h - 8) / 3);
}

void ChecklistCircle(cairo_t* cr, double s, int state) {
    const Rgb c = state == 1   ? Rgb{0.12, 0.68, 0.28}
                  : state == 2 ? Rgb{0.86, 0.12, 0.14}
                               : Rgb{0.8, 0.76, 0.72};
    Disc(cr, s / 2, s / 2, s / 2 - 4);
    SetRadial(cr, {s * 0.4, s * 0.35}, s * 0.6, {{0, Lighten(c, 0.4)}, {1, c}});
    cairo_fill(cr);
    StrokePoly(cr, Circle({s / 2, s / 2}, s / 2 - 4, 32), {1, 1, 1}, 3);
    // The marks are placed and sized in fractions of s, so they scale with the circle. A state
    // other than 1 or 2 gets no mark.
    if (state == 1)
        StrokeLine(cr, {{s * 0.28, s * 0.52}, {s * 0.44, s * 0.68}, {s * 0.72, s * 0.34}}, {1, 1, 1},
                   s * 0.12);
    if (state == 2) {
        StrokeLine(cr, {{s * 0.32, s * 0.32}, {s * 0.68, s * 0.68}}, {1, 1, 1}, s * 0.11);
        StrokeLine(cr, {{s * 0.68, s * 0.32}, {s * 0.32, s * 0.68}}, {1, 1, 1}, s * 0.11);
    }
}

void LoadingStrip(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    FillGradientV(cr, 0, h, col::kRani, col::kMaroon);
    Border(cr, {{0, 18}, {w, 18}}, 26, BorderStyle::Temple, col::kMaroon, col::kGold, col::kRani);
    // This path is the top border's path turned by half a turn about the middle of the strip, so
    // that it runs from right to left.
    Border(cr, {{w, h - 18}, {0, h - 18}}, 26, BorderStyle::Temple, col::kMaroon, col::kGold, col::kRani);
    for (int i = 0; i < 5; ++i)
        DrawMotif(cr, Motif::Paisley, {w * (0.1 + 0.2 * i), h / 2}, h * 0.4, Lighten(col::kRani, 0.2),
                  col::kGold);
}

void LoadingScreen(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    SetRadial(cr, {w / 2, h * 0.4}, h * 0.7, {{0, col::kRani}, {0.6, col::kMagenta}, {1, col::kMaroon}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, w / 2, h * 0.42);
    // Rings of 8, 16 and 24 petals with lengths of 0.14, 0.24 and 0.34 of the width. They all
    // start at the same centre and are translucent, so the overlaps build up a brighter middle.
    // The 0.2 radian turn per ring keeps the petals from lining up.
    for (int ring = 0; ring < 3; ++ring) {
        const double r = w * (0.14 + 0.1 * ring);
        const int n = 8 + 8 * ring;
        for (int i = 0; i < n; ++i) {
            FillPoly(cr, Petal({0, 0}, r, r * 0.3, i * 2 * kPi / n + ring * 0.2), col::kGold,
                     0.18 + 0.08 * ring);
        }
    }
    cairo_restore(cr);
    Sequins(cr, {0, 0, w, h}, 120, 3, col::kPaleGold, 7);
}

// Track and fill use the same outline, so at equal sizes one lies exactly on the other. The fill's
// colours are spread over the whole width: showing only its left half gives marigold to saffron,
// and the magenta appears towards the end.
void Bar(cairo_t* cr, double w, double h, bool fill) {
    const Poly body = RoundRect(3, 3, w - 6, h - 6, (h - 6) / 2);
    AddPoly(cr, body);
    if (fill) {
        SetLinear(cr, {0, 0}, {w, 0}, {{0, col::kMarigold}, {0.5, col::kSaffron}, {1, col::kMagenta}});
        cairo_fill(cr);
        Shine(cr, 10, 6, w - 20, (h - 6) * 0.4, (h - 6) / 3);
    } else {
        SetColour(cr, {0.3, 0.05, 0.15}, 0.85);
        cairo_fill(cr);
        GoldRim(cr, body, 4);
    }
}

// Both variants share one radius, but the track is 26 wide and the fill 22, so 2 px of track
// remain visible on each side. The track's outer edge lies at s / 2 - 3.
void Ring(cairo_t* cr, double s, bool fill) {
    const double r = s / 2 - 16;
    if (fill) {
        StrokePoly(cr, Circle({s / 2, s / 2}, r, 64), col::kMarigold, 22);
        StrokePoly(cr, Circle({s / 2, s / 2}, r, 64), {1, 0.95, 0.7}, 6, 0.7);
    } else {
        StrokePoly(cr, Circle({s / 2, s / 2}, r, 64), {0.3, 0.05, 0.15}, 26, 0.7);
    }
}

void Banner(cairo_t* cr, double w, double h, const std::string& text, Rgb c) {
    const double y0 = h * 0.22, y1 = h * 0.78;
    // The two ribbon ends. Multiplying by s mirrors the offsets, so that they always point
    // inwards: the left end runs from 0 to 0.16 w and the right one from w to 0.84 w, each with a
    // notch of 0.06 w. The ribbon starts at 0.1 w and, painted afterwards, hides their inner
    // parts.
    for (int s : {-1, 1}) {
        const double x = s < 0 ? 0 : w;
        FillPoly(cr,
                 {{x, y0 + 30},
                  {x - s * w * 0.16, y0 + 30},
                  {x - s * w * 0.16, y1 + 30},
                  {x, y1 + 30},
                  {x - s * w * 0.06, (y0 + y1) / 2 + 30}},
                 Darken(c, 0.35));
    }
    const Poly ribbon = Smooth({{w * 0.1, y0},
                                {w * 0.5, y0 - h * 0.12},
                                {w * 0.9, y0},
                                {w * 0.9, y1},
                                {w * 0.5, y1 - h * 0.12},
                                {w * 0.1, y1}},
                               true, 6);
    AddPoly(cr, ribbon);
    FillGradientV(cr, y0 - h * 0.12, y1, Lighten(c, 0.25), c);
    GoldRim(cr, ribbon, 8);
    // The ribbon's middle is lifted by 0.12 h, and the text by half of that so that it sits in the
    // arch. Its size follows from h alone, so w must leave room for the words.
    Label(cr, text, w / 2, (y0 + y1) / 2 - h * 0.06, h * 0.25, col::kPaleGold, col::kInk, 10);
    for (double x : {0.15, 0.85})
        FillPoly(cr, Star({w * x, (y0 + y1) / 2 - h * 0.05}, h * 0.09, h * 0.04, 5, kPi), col::kPaleGold);
}

void VsBadge(cairo_t* cr, double s) {
    FillPoly(cr, Star({s / 2, s / 2}, s * 0.49, s * 0.36, 14, 0.1), col::kMarigold);
    Disc(cr, s / 2, s / 2, s * 0.36);
    SetRadial(cr, {s * 0.45, s * 0.4}, s * 0.4, {{0, col::kRed}, {1, col::kMaroon}});
    cairo_fill(cr);
    GoldRim(cr, Circle({s / 2, s / 2}, s * 0.36, 48), 8);
    // The bolt is faint and goes under the letters, so it marks the disc without making the text
    // hard to read.
    FillPoly(cr,
             {{s * 0.56, s * 0.12},
              {s * 0.4, s * 0.52},
              {s * 0.52, s * 0.52},
              {s * 0.42, s * 0.88},
              {s * 0.64, s * 0.44},
              {s * 0.52, s * 0.44}},
             col::kPaleGold, 0.35);
    Label(cr, "VS", s / 2, s / 2, s * 0.32, col::kWhite, col::kInk, 12);
}

void BackLight(cairo_t* cr, double s) {
    // Collects 16 rays in one path and fills them at once below. Each ray is half as wide as the
    // step between two rays, so rays and gaps are equal.
    for (int i = 0; i < 16; ++i) {
        cairo_move_to(cr, s / 2, s / 2);
        cairo_arc(cr, s / 2, s / 2, s / 2, i * kPi / 8, i * kPi / 8 + kPi / 16);
        cairo_close_path(cr);
    }
    // The alpha falls to zero exactly at the rays' outer radius, so they fade out and no hard edge
    // shows when the sprite turns.
    cairo_pattern_t* p = cairo_pattern_create_radial(s / 2, s / 2, 0, s / 2, s / 2, s / 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.8, 0.3, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Glow(cr, {s / 2, s / 2}, s * 0.35, {1, 0.95, 0.7}, 0.8);
}

void GemPile(cairo_t* cr, double w, double h) {
    // Positions are the gems' centres as fractions of the sprite; subtracting h * 0.2, half the
    // icon's size, turns them into corners. Later gems cover earlier ones, so the order of the
    // list matters. The size follows from h only: the leftmost box starts at 0.15 w - 0.2 h, which
    // needs w to be at least 4/3 of h.
    const std::array<Pt, 7> at = {
        {{0.5, 0.3}, {0.3, 0.45}, {0.7, 0.45}, {0.15, 0.62}, {0.5, 0.55}, {0.85, 0.62}, {0.35, 0.7}}};
    for (const Pt& p : at) {
        cairo_save(cr);
        cairo_translate(cr, p.x * w - h * 0.2, p.y * h - h * 0.2);
        DrawIcon(cr, Icon::Gem, h * 0.4);
        cairo_restore(cr);
    }
}

void NotEnoughGems(cairo_t* cr, double w, double h) {
    Panel(cr, w, h, col::kIvory, col::kMagenta, 50, true);
    // Written into the title band of the panel. The fixed y and size fit the band at its full 150
    // px, which needs a height of 750 or more.
    Label(cr, "Not Enough Gems", w / 2, 82, 56, col::kWhite, col::kInk, 8);
    cairo_save(cr);
    cairo_translate(cr, w / 2 - 130, h * 0.26);
    DrawIcon(cr, Icon::Gem, 260);
    cairo_restore(cr);
    StrokeLine(cr, {{w / 2 + 40, h * 0.3}, {w / 2 + 130, h * 0.52}}, col::kRed, 22);
    StrokeLine(cr, {{w / 2 + 130, h * 0.3}, {w / 2 + 40, h * 0.52}}, col::kRed, 22);
}

// The radius leaves 40 px for the rim, whose dark band is 40 wide around r + 18 and so ends at s /
// 2 - 2. The order is shadow, sectors with their prizes, dividers, rim, bulbs. The pointer and the
// hub are separate drawings.
void Wheel(cairo_t* cr, double s) {
    const double cx = s / 2, cy = s / 2, r = s / 2 - 40;
    const std::array<Rgb, 8> colours = {col::kRed,  col::kMarigold,  col::kMagenta, col::kEmerald,
                                        col::kRani, col::kTurquoise, col::kSaffron, col::kPurple};
    Disc(cr, cx, cy + 10, r + 36);
    SetColour(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
    for (int k = 1; k <= 8; ++k) {
        // the prize 450 - 50k sits at 90 + 45k degrees, so that resting at -45k degrees brings it under
        // the pointer at the top
        const double mid = (90 + 45 * k) * kPi / 180;
        // Angles here run counter-clockwise from the right with y up, whereas cairo's y points
        // down; hence the minus signs in the arc and in the y of the label. For k = 1, mid is 135
        // degrees: the sector lies at the upper left, from 112.5 to 157.5 degrees, and carries
        // 400. For k = 8 it is a full turn past the top and carries 50.
        cairo_move_to(cr, cx, cy);
        cairo_arc_negative(cr, cx, cy, r, -mid + kPi / 8, -mid - kPi / 8);
        cairo_close_path(cr);
        SetRadial(cr, {cx, cy}, r, {{0, Lighten(colours[k - 1], 0.35)}, {1, colours[k - 1]}});
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx + std::cos(mid) * r * 0.66, cy - std::sin(mid) * r * 0.66);
        // Turns the label so that its top faces the rim: k = 8 comes out upright, and k = 1 is
        // tilted by 45 degrees to the left. The number and the gem below it are then placed in
        // this turned frame.
        cairo_rotate(cr, kPi / 2 - mid);
        Label(cr, std::to_string(450 - 50 * k), 0, -18, s * 0.07, col::kWhite, col::kInk, 8);
        // Half the gem's size to the left, which centres the icon under the number.
        cairo_translate(cr, -s * 0.035, s * 0.01);
        DrawIcon(cr, Icon::Gem, s * 0.07);
        cairo_restore(cr);
    }
    // The dividers lie half a sector, 22.5 degrees, from the sector centres. They wait until all
    // sectors are filled, as a neighbour drawn later would cover half of the line.
    for (int k = 0; k < 8; ++k) {
        const double a = (90 + 45 * k + 22.5) * kPi / 180;
        StrokeLine(cr, {{cx, cy}, {cx + std::cos(a) * r, cy - std::sin(a) * r}}, col::kPaleGold, 5);
    }
    StrokePoly(cr, Circle({cx, cy}, r + 18, 96), Darken(col::kGold, 0.35), 40);
    GoldRim(cr, Circle({cx, cy}, r + 18, 96), 30);
    // A bulb every 15 degrees on the middle line of the rim. Each glow is drawn just before its
    // own dot, so the dot stays crisp.
    for (int i = 0; i < 24; ++i) {
        const double a = i * kPi / 12;
        const Pt p{cx + std::cos(a) * (r + 18), cy + std::sin(a) * (r + 18)};
        Glow(cr, p, 16, {1, 1, 0.8}, 0.8);
        Dot(cr, p, 7, i % 2 ? Rgb{1, 1, 1} : col::kPaleGold);
    }
}

// The tip is at the bottom, pointing down at the wheel. The outline is filled once as a shadow,
// and the metal copy goes 4 px higher so that the shadow shows beneath.
void WheelPointer(cairo_t* cr, double w, double h) {
    const Poly p = Smooth({{w / 2, h - 8},
                           {w * 0.12, h * 0.38},
                           {w * 0.2, h * 0.1},
                           {w / 2, 6},
                           {w * 0.8, h * 0.1},
                           {w * 0.88, h * 0.38}},
                          true, 6);
    AddPoly(cr, p);
    SetColour(cr, {0, 0, 0}, 0.3);
    cairo_fill(cr);
    MetalFill(cr, Translated(p, {0, -4}), Gold(), 4);
    Gem(cr, {w / 2, h * 0.3}, w * 0.16, stone::kRuby);
}

void WheelCentre(cairo_t* cr, double s) {
    FillPoly(cr, Star({s / 2, s / 2}, s * 0.48, s * 0.4, 16), col::kGold);
    Disc(cr, s / 2, s / 2, s * 0.38);
    SetRadial(cr, {s * 0.45, s * 0.4}, s * 0.42, {{0, col::kRani}, {1, col::kMaroon}});
    cairo_fill(cr);
    GoldRim(cr, Circle({s / 2, s / 2}, s * 0.38, 48), 6);
    Label(cr, "SPIN", s / 2, s / 2, s * 0.2, col::kPaleGold, col::kInk, 6);
}

void TitleLogo(cairo_t* cr, double w, double h) {
    // an arch of marigold petals behind the words
    for (int i = 0; i < 40; ++i) {
        // Dividing by 39 for 40 dots puts one on each end of the half circle. From kPi to 2 kPi
        // the sine is negative, which is upwards here: the arch rises from 0.72 h at both sides to
        // about 0.14 h in the middle.
        const double a = kPi + kPi * i / 39;
        Dot(cr, {w / 2 + std::cos(a) * w * 0.42, h * 0.72 + std::sin(a) * h * 0.58}, h * 0.04,
            i % 2 ? col::kMarigold : col::kSaffron);
    }
    Glow(cr, {w / 2, h * 0.5}, w * 0.45, col::kPaleGold, 0.6);
    cairo_save(cr);
    // Done without Label because the words need a serif italic and a gradient fill. Here y is the
    // baseline, not the middle; only the horizontal placement is centred.
    for (int line = 0; line < 2; ++line) {
        const char* word = line == 0 ? "Bridal" : "Duel";
        cairo_select_font_face(cr, "DejaVu Serif", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, h * (line == 0 ? 0.36 : 0.32));
        cairo_text_extents_t e;
        cairo_text_extents(cr, word, &e);
        const double y = h * (line == 0 ? 0.44 : 0.82);
        cairo_move_to(cr, w / 2 - e.width / 2 - e.x_bearing, y);
        cairo_text_path(cr, word);
        SetColour(cr, col::kInk);
        cairo_set_line_width(cr, h * 0.05);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        // Spans the height of the letters, from the top of the ink to the baseline. That works
        // because neither word has a descender.
        SetLinear(cr, {0, y - e.height}, {0, y},
                  {{0, {1, 0.96, 0.7}}, {0.5, col::kGold}, {1, {0.75, 0.45, 0.08}}});
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int s : {-1, 1}) {
        const Pt c{w / 2 + s * w * 0.37, h * 0.78};
        DrawMotif(cr, Motif::Lotus, c, h * 0.22, col::kRani, col::kMagenta);
        // The factor s turns the offset towards the middle on both sides: the lotus is 0.37 w from
        // the centre and its sparkle 0.32 w.
        Sparkle(cr, c + Pt{s * -w * 0.05, -h * 0.45}, h * 0.06, col::kWhite);
    }
}

void BrushTool(cairo_t* cr, Brush b, double w, double h) {
    const double cx = w / 2;
    static const std::array<Rgb, 5> kHandles = {col::kMagenta, col::kRed, col::kPurple, col::kGold,
                                                col::kNavy};
    // The enum's value is the index, so the array has to follow the order of Brush and needs an
    // entry for each value; otherwise the lookup picks a wrong colour or reads past the end.
    const Rgb handle = kHandles[static_cast<size_t>(b)];
    const Poly grip = RoundRect(cx - w * 0.16, h * 0.42, w * 0.32, h * 0.55, w * 0.16);
    AddPoly(cr, grip);
    SetLinear(cr, {cx - w * 0.16, 0}, {cx + w * 0.16, 0},
              {{0, Darken(handle, 0.3)}, {0.4, Lighten(handle, 0.3)}, {1, Darken(handle, 0.3)}});
    cairo_fill(cr);
    // The metal collar spans 0.30 to 0.44 of the height and overlaps the grip, which starts at
    // 0.42, so no gap can show. The tips below reach down to 0.31 for the same reason.
    MetalFill(cr, RoundRect(cx - w * 0.18, h * 0.3, w * 0.36, h * 0.14, 6), Gold(), 2);
    switch (b) {
        case Brush::BlushOn:
            FillPoly(cr,
                     Smooth({{cx - w * 0.18, h * 0.31},
                             {cx - w * 0.42, h * 0.12},
                             {cx, h * 0.01},
                             {cx + w * 0.42, h * 0.12},
                             {cx + w * 0.18, h * 0.31}},
                            true, 6),
                     {0.45, 0.3, 0.22});
            break;
        case Brush::EyeShadow:
            FillPoly(cr,
                     Smooth({{cx - w * 0.15, h * 0.31},
                             {cx - w * 0.22, h * 0.15},
                             {cx, h * 0.05},
                             {cx + w * 0.22, h * 0.15},
                             {cx + w * 0.15, h * 0.31}},
                            true, 6),
                     {0.3, 0.22, 0.2});
            break;
        case Brush::Mascara:
            // Fourteen bristles from 0.05 h to about 0.28 h; the stem is drawn last and runs on to
            // the collar.
            for (int i = 0; i < 14; ++i)
                StrokeLine(cr,
                           {{cx - w * 0.25, h * (0.05 + 0.018 * i)}, {cx + w * 0.25, h * (0.05 + 0.018 * i)}},
                           col::kBlack, 3);
            StrokeLine(cr, {{cx, h * 0.03}, {cx, h * 0.31}}, col::kBlack, 6);
            break;
        case Brush::LipStick:
            FillPoly(cr,
                     {{cx - w * 0.14, h * 0.31},
                      {cx - w * 0.14, h * 0.12},
                      {cx + w * 0.14, h * 0.03},
                      {cx + w * 0.14, h * 0.31}},
                     col::kRed);
            break;
        case Brush::EyeLiner:
            FillPoly(cr, {{cx - w * 0.08, h * 0.31}, {cx, h * 0.02}, {cx + w * 0.08, h * 0.31}}, col::kBlack);
            break;
    }
}

void DrawParticle(cairo_t* cr, Particle p, double s) {
    const Pt c{s / 2, s / 2};
    switch (p) {
        case Particle::Sparkle:
            Glow(cr, c, s * 0.3, {1, 1, 0.85}, 0.9);
            Sparkle(cr, c, s * 0.48, {1, 1, 1}, 1);
            break;
        case Particle::Petal:
            FillPoly(cr, Petal({s * 0.15, s * 0.6}, s * 0.75, s * 0.42, -0.5), col::kMarigold);
            break;
        case Particle::Confetti:
            FillPoly(cr, RoundRect(s * 0.3, s * 0.15, s * 0.4, s * 0.7, 4), col::kRani);
            break;
        case Particle::Lightning:
            FillPoly(cr,
                     {{s * 0.6, 0},
                      {s * 0.2, s * 0.55},
                      {s * 0.48, s * 0.55},
                      {s * 0.35, s},
                      {s * 0.82, s * 0.4},
                      {s * 0.54, s * 0.4}},
                     {1, 0.95, 0.5});
            break;
        case Particle::Glow:
            Glow(cr, c, s / 2, {1, 1, 1}, 1);
            break;
    }
}

void DrawDeco(cairo_t* cr, Deco d, double w, double h) {
    const Pt c{w / 2, h / 2};
    switch (d) {
        case Deco::Marigold:
            // The petals shorten from 0.48 to 0.35 and 0.22 of the width, drawn from the outside
            // in so that the shorter rings stay on top. The 0.2 radian turn is close to half the
            // step between 14 petals, so each ring fills the gaps of the one before.
            for (int ring = 0; ring < 3; ++ring) {
                for (int i = 0; i < 14; ++i) {
                    FillPoly(cr, Petal(c, w * (0.48 - 0.13 * ring), w * 0.16, i * 2 * kPi / 14 + ring * 0.2),
                             ring % 2 ? col::kMarigold : col::kSaffron);
                }
            }
            Dot(cr, c, w * 0.08, {0.55, 0.3, 0.05});
            break;
        case Deco::Lotus:
            DrawMotif(cr, Motif::Lotus, c + Pt{0, h * 0.1}, w * 0.95, col::kRani, col::kBlush);
            break;
        case Deco::Diya: {
            FillPoly(
                cr,
                Smooth({{w * 0.1, h * 0.62}, {w * 0.5, h * 0.95}, {w * 0.9, h * 0.62}, {w * 0.5, h * 0.7}},
                       true, 6),
                {0.75, 0.32, 0.1});
            Border(cr, {{w * 0.2, h * 0.7}, {w * 0.8, h * 0.7}}, -h * 0.06, BorderStyle::Diamonds,
                   {0.75, 0.32, 0.1}, col::kGold, col::kRed);
            Glow(cr, {w * 0.5, h * 0.42}, h * 0.35, col::kMarigold, 0.6);
            // Two flames, the smaller and paler one on top as the hot core. Both start near the
            // bowl and point up, as a negative angle does with y down.
            FillPoly(cr, Drop({w * 0.5, h * 0.62}, h * 0.45, w * 0.22, -kPi / 2), {1, 0.75, 0.2});
            FillPoly(cr, Drop({w * 0.5, h * 0.6}, h * 0.28, w * 0.1, -kPi / 2), {1, 0.97, 0.8});
            break;
        }
        case Deco::Mandala:
            // Unlike the marigold, the rings grow from 0.18 to 0.48 of the width, with 8, 12, 16
            // and 20 petals. Longer petals are painted over shorter ones, which only show because
            // the fill is slightly transparent.
            for (int ring = 0; ring < 4; ++ring) {
                const int n = 8 + ring * 4;
                for (int i = 0; i < n; ++i)
                    FillPoly(cr, Petal(c, w * (0.18 + 0.1 * ring), w * 0.08, i * 2 * kPi / n),
                             ring % 2 ? col::kGold : col::kRani, 0.85);
            }
            Dot(cr, c, w * 0.08, col::kGold);
            break;
        case Deco::Garland: {
            // Four hanging arcs, each a quarter of the width, strung with dots 22 px apart. A red
            // drop hangs at the right end of each, drawn after its dots to cover the joint; the
            // far left end has none.
            for (int k = 0; k < 4; ++k) {
                const double x0 = w * k / 4, x1 = w * (k + 1) / 4;
                const Poly swag = Smooth({{x0, 10}, {(x0 + x1) / 2, h * 0.8}, {x1, 10}}, false, 12);
                for (const Station& s : Spaced(swag, 22))
                    Dot(cr, s.p, h * 0.09, k % 2 ? col::kMarigold : col::kSaffron);
                FillPoly(cr, Drop({x1, 14}, h * 0.7, h * 0.16, kPi / 2), col::kRed);
            }
            break;
        }
        case Deco::Corner:
            // A fan spreading from the top left corner around the diagonal, from about 13 to 77
            // degrees. The petals shorten from 0.95 to 0.45 of the width, so the longest lies
            // nearest the top edge.
            for (int i = 0; i < 6; ++i)
                FillPoly(cr, Petal({0, 0}, w * (0.95 - 0.1 * i), w * 0.12, kPi / 4 + (i - 2.5) * 0.22),
                         i % 2 ? col::kGold : col::kRani);
            break;
    }
}

void ModeCard(cairo_t* cr, Card c, double w, double h) {
    static const std::array<Rgb, 5> kColours = {col::kMagenta, col::kRed, col::kMaroon, col::kEmerald,
                                                col::kTurquoise};
    // As in BrushTool, the enum's value is the index, so the colours must keep the order of Card
    // and cover every value.
    const Rgb colour = kColours[static_cast<size_t>(c)];
    Panel(cr, w, h, Lighten(colour, 0.1), Darken(colour, 0.2), 50, false);
    cairo_save(cr);
    // The emblem is a square of half the card's shorter side, centred across and at 0.4 of the
    // height. The translation moves the origin to its corner, which is where DrawIcon, VsBadge and
    // DrawDeco start drawing.
    const double s = std::min(w, h) * 0.5;
    cairo_translate(cr, w / 2 - s / 2, h * 0.4 - s / 2);
    switch (c) {
        case Card::Single:
            DrawIcon(cr, Icon::DressUp, s);
            break;
        case Card::Versus:
            VsBadge(cr, s);
            break;
        case Card::NorthWedding:
            DrawDeco(cr, Deco::Mandala, s, s);
            break;
        case Card::SouthWedding:
            DrawDeco(cr, Deco::Lotus, s, s);
            break;
        case Card::MiniGame:
            // Two arrows at half size, side by side, pointing left and right. Together they are as
            // wide as the other emblems but fill only the upper half of the square.
            DrawIcon(cr, Icon::Back, s * 0.5);
            cairo_translate(cr, s * 0.5, 0);
            DrawIcon(cr, Icon::Next, s * 0.5);
            break;
    }
    cairo_restore(cr);
}

}  // namespace artgen
