/*
 * Draws the front-end screens of the game, from backdrops and title flowers to buttons, cards and
 * pop-up panels, and registers them as sprite jobs. Small drawing helpers are combined into one
 * function per picture, most sizes being shares of the width and height passed in. FrontSprites
 * binds those functions to resource paths and pixel sizes, and AddFrontEnd moves the rows into the
 * caller's job list. Nothing is painted at that point: each row holds a closure that draws when it
 * is called with a cairo context. Within a picture the order of calls is the stacking order, so
 * later shapes cover earlier ones.
 */
#include "draw_front.h"

#include <cmath>
#include <string>

#include "draw_ui.h"
#include "jewels.h"
#include "patterns.h"

namespace artgen {

namespace {

// A gold line around a shape, lit from the top left.
void GoldOutline(cairo_t* cr, const Poly& shape, double width) {
    // The corners of the bounding box serve as the ends of the metal gradient, so its light
    // follows the size of the shape. The stroke is centred on the outline: half the width falls
    // outside the shape, and callers near the sprite's edge must leave that much room.
    const Box b = BoundsOf(shape);
    AddPoly(cr, shape);
    MetalSource(cr, {b.x0, b.y0}, {b.x1, b.y1}, metal::kGold);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Rays from a centre, alternating two colours, fading out towards the rim.
void Rays(cairo_t* cr, Pt c, double r, int n, Rgb a, Rgb b, double alpha) {
    // Each wedge fills half of its step and leaves the other half open, so the ground shows
    // between rays. With n = 28 the step is about 12.9 degrees and the wedge about 6.4. Keep n
    // even: with an odd n the last and the first wedge would get the same colour.
    for (int i = 0; i < n; ++i) {
        const double a0 = i * 2 * kPi / n, a1 = a0 + kPi / n;
        cairo_move_to(cr, c.x, c.y);
        cairo_arc(cr, c.x, c.y, r, a0, a1);
        cairo_close_path(cr);
        const Rgb colour = i % 2 ? a : b;
        // The gradient has the same radius as the wedge and reaches alpha 0 there, which hides the
        // curved outer edge.
        cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r, colour.g, colour.b, alpha);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r, colour.g, colour.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // cairo_set_source holds its own reference, so this releases only the one from the create
        // call. Without it every ray would leak a pattern.
        cairo_pattern_destroy(p);
    }
}

// Petal rings of a mandala, faint, for backdrops.
void FaintMandala(cairo_t* cr, Pt c, double r, Rgb colour, double alpha) {
    // Five rings with 10, 16, 22, 28 and 34 petals reach from 0.25 r to 0.93 r, each turned 0.15
    // radians further than the last so the petals do not line up. Alpha drops by 0.12 of its value
    // per ring, leaving the outermost at 0.52 of what was asked for.
    for (int ring = 0; ring < 5; ++ring) {
        const int n = 10 + ring * 6;
        for (int i = 0; i < n; ++i)
            FillPoly(cr, Petal(c, r * (0.25 + 0.17 * ring), r * 0.07, i * 2 * kPi / n + ring * 0.15), colour,
                     alpha * (1 - ring * 0.12));
    }
    StrokePoly(cr, Circle(c, r * 0.22, 64), colour, r * 0.012, alpha);
    StrokePoly(cr, Circle(c, r * 1.02, 96), colour, r * 0.01, alpha);
}

// The full-screen backdrops of the front end: a radial ground, rays, a faint mandala, sequins.
struct Backdrop {
    // The ground runs from inner at the light to outer at the far corners. The rays alternate
    // between the given colour and a lighter tint of it.
    Rgb inner, outer, rays;
    double centre;  // height of the light, as a share of the screen
};

// The ground is opaque and has to come first; rays, mandala, sequins and corner petals are laid
// over it. The seed goes only to the sequins, the rest is fixed by the size and the colours.
void DrawBackdrop(cairo_t* cr, double w, double h, const Backdrop& b, unsigned seed) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The radius is larger than the screen needs. At 1080 by 1920 with the light at 0.3, the
    // farthest corner is about 1448 pixels away against a radius of 1632, so the corners stop a
    // little short of the pure outer colour.
    SetRadial(cr, {w / 2, h * b.centre}, h * 0.85,
              {{0, b.inner}, {0.55, Mix(b.inner, b.outer, 0.6)}, {1, b.outer}});
    cairo_fill(cr);
    Rays(cr, {w / 2, h * b.centre}, h * 0.9, 28, b.rays, Lighten(b.rays, 0.4), 0.16);
    FaintMandala(cr, {w / 2, h * b.centre}, w * 0.62, col::kPaleGold, 0.12);
    Sequins(cr, {0, 0, w, h}, 160, 3.5, col::kPaleGold, seed);
    for (int s : {0, 1}) {  // corner ornaments at the bottom
        cairo_save(cr);
        cairo_translate(cr, s ? w : 0, h);
        // Flipping y makes positive y point up from the bottom edge, and flipping x as well
        // mirrors the right corner. One set of petal angles therefore opens inwards from both
        // corners.
        cairo_scale(cr, s ? -1 : 1, -1);
        // The fan spreads 0.6 radians to either side of the diagonal. The longest petal, 0.3 w,
        // lies nearest the bottom edge and they shorten to 0.12 w beside the screen's side.
        for (int i = 0; i < 7; ++i)
            FillPoly(cr, Petal({0, 0}, w * (0.3 - 0.03 * i), w * 0.04, kPi / 4 + (i - 3) * 0.2),
                     i % 2 ? col::kGold : Lighten(b.outer, 0.3), 0.55);
        cairo_restore(cr);
    }
}

// Hangs equal swags side by side across the width; four on a 1080 screen are 270 pixels each. A
// larger sag makes the curve deeper and the flower balls and tassels bigger as well.
void Garland(cairo_t* cr, double w, double y, double sag, int swags) {
    for (int k = 0; k < swags; ++k) {
        const double x0 = w * k / swags, x1 = w * (k + 1) / swags;
        const Poly swag = Smooth({{x0, y}, {(x0 + x1) / 2, y + sag}, {x1, y}}, false, 12);
        // Each ball is a dark dot set 3 pixels lower, the coloured dot, then a small highlight up
        // and to the left, in that order. With a sag of 90 the ball radius is 13.5, more than half
        // the spacing of 18, so the balls overlap into a solid rope.
        for (const Station& s : Spaced(swag, 18)) {
            Dot(cr, s.p + Pt{0, 3}, sag * 0.16, Darken(col::kSaffron, 0.35));
            Dot(cr, s.p, sag * 0.15, k % 2 ? col::kMarigold : col::kSaffron);
            Dot(cr, s.p + Pt{-sag * 0.04, -sag * 0.05}, sag * 0.05, col::kPaleGold, 0.8);
        }
        // A tassel hangs only from the right end of each swag, so a joint is not given two. The
        // next swag is drawn afterwards and its first balls cover the top of the tassel.
        FillPoly(cr, Drop({x1, y + 4}, sag * 1.1, sag * 0.22, kPi / 2), col::kRed);
        Dot(cr, {x1, y + 4}, sag * 0.12, col::kGold);
    }
}

// A flower head of `petals` petals in two rings.
void Flower(cairo_t* cr, Pt c, double r, int petals, Rgb outer, Rgb inner, Rgb heart) {
    for (int i = 0; i < petals; ++i) FillPoly(cr, Petal(c, r, r * 0.42, i * 2 * kPi / petals), outer);
    // The half step turns the inner petals into the gaps of the outer ring: with 5 petals the step
    // is 72 degrees and the shift 36.
    for (int i = 0; i < petals; ++i)
        FillPoly(cr, Petal(c, r * 0.65, r * 0.3, (i + 0.5) * 2 * kPi / petals), inner);
    Dot(cr, c, r * 0.22, heart);
    // Eight specks, 45 degrees apart at 0.13 r, stay inside the heart, whose radius is 0.22 r.
    for (int i = 0; i < 8; ++i)
        Dot(cr, c + Pt{std::cos(i * kPi / 4), std::sin(i * kPi / 4)} * (r * 0.13), r * 0.04, col::kPaleGold);
}

// A lotus opening upwards from `base`, `size` tall: back petals, front petals, then a pad of leaves.
void Lotus(cairo_t* cr, Pt base, double size, Rgb petal, Rgb tip) {
    // Angles are measured with y down, so minus a quarter turn points up. These five pale petals
    // go first because everything else must overlap them.
    for (int i = -2; i <= 2; ++i)
        FillPoly(cr, Petal(base, size * 0.8, size * 0.3, -kPi / 2 + i * 0.42), Mix(petal, col::kWhite, 0.35));
    // Steps of two give -3, -1, 1 and 3, leaving the middle free for the full-length petal drawn
    // after the loop. The outer pair is 0.65 of the size long and the inner pair 0.85.
    for (int i = -3; i <= 3; i += 2) {
        const Poly p = Petal(base, size * (0.95 - 0.1 * std::abs(i)), size * 0.34, -kPi / 2 + i * 0.28);
        const Box b = BoundsOf(p);
        AddPoly(cr, p);
        // Only y differs between the ends, so the blend is vertical. The box's y1 is its lower
        // edge, which puts the petal colour at the root and the tip colour at the top.
        SetLinear(cr, {0, b.y1}, {0, b.y0}, {{0, petal}, {1, tip}});
        cairo_fill(cr);
        StrokePoly(cr, p, Darken(tip, 0.25), size * 0.012, 0.6);
    }
    const Poly front = Petal(base, size, size * 0.34, -kPi / 2);
    AddPoly(cr, front);
    SetLinear(cr, {0, base.y}, {0, base.y - size}, {{0, petal}, {1, tip}});
    cairo_fill(cr);
    StrokePoly(cr, front, Darken(tip, 0.25), size * 0.012, 0.6);
    // A quarter turn points down, and 1.25 radians to either side leaves the leaves about 18
    // degrees below the horizontal. They come last so that they cover the roots of the petals.
    for (int side : {-1, 1})
        FillPoly(cr, Petal(base, size * 0.55, size * 0.22, kPi / 2 + side * 1.25), col::kEmerald);
}

// Numbers 1 to 4 have their own flower and any other number gets the magenta one, which is how
// flower 5 is drawn. The glow lies beneath and the sparkle on top in every case.
void TitleFlower(cairo_t* cr, int k, double s) {
    const Pt c{s / 2, s / 2};
    Glow(cr, c, s * 0.5, col::kPaleGold, 0.45);
    switch (k) {
        case 1:
            DrawDeco(cr, Deco::Marigold, s, s);
            break;
        case 2:
            Lotus(cr, c + Pt{0, s * 0.3}, s * 0.62, col::kBlush, col::kRani);
            break;
        case 3:
            Flower(cr, c, s * 0.44, 5, col::kRed, col::kRani, col::kMarigold);
            break;
        case 4:
            Flower(cr, c, s * 0.44, 8, col::kWhite, col::kIvory, col::kMarigold);
            break;
        default:
            Flower(cr, c, s * 0.44, 6, col::kMagenta, col::kBlush, col::kGold);
            break;
    }
    Sparkle(cr, {s * 0.8, s * 0.2}, s * 0.1, col::kWhite);
}

void Lightning(cairo_t* cr, double w, double h) {
    // The corners run down the left side of the zigzag and back up the right, so the closed
    // outline can be both filled and stroked.
    const Poly bolt = {{w * 0.62, 0}, {w * 0.18, h * 0.56}, {w * 0.47, h * 0.56},
                       {w * 0.3, h},  {w * 0.86, h * 0.38}, {w * 0.55, h * 0.38}};
    Glow(cr, {w / 2, h / 2}, w * 0.55, {0.6, 0.8, 1}, 0.55);
    // The wide blue stroke goes under the fill, which hides its inner half and leaves a rim of
    // about 7 pixels as a halo. The thin white edge has to follow the fill to stay visible.
    StrokePoly(cr, bolt, {0.55, 0.75, 1}, 14, 0.6);
    FillPoly(cr, bolt, {1, 0.97, 0.75});
    StrokePoly(cr, bolt, col::kWhite, 3);
}

void StudioBadge(cairo_t* cr, double s) {
    const Pt c{s / 2, s / 2};
    // The scalloped star reaches from 0.43 to 0.49 of the size, just beyond the disc of 0.42 drawn
    // next, so only its points show as a gold edge.
    FillPoly(cr, Star(c, s * 0.49, s * 0.43, 24, 0), col::kGold);
    // Starting a new sub-path keeps cairo_arc from drawing a line from any current point to the
    // start of the circle. The same guard precedes the other full circles below.
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, s * 0.42, 0, 2 * kPi);
    // The centre of the gradient is moved up and left of the disc's centre, which makes the flat
    // disc look domed and matches the light on the gold rim.
    SetRadial(cr, c + Pt{-s * 0.08, -s * 0.1}, s * 0.5,
              {{0, col::kRani}, {0.7, col::kMagenta}, {1, col::kMaroon}});
    cairo_fill(cr);
    GoldOutline(cr, Circle(c, s * 0.42, 96), 10);
    Lotus(cr, c + Pt{0, s * 0.08}, s * 0.3, col::kIvory, col::kBlush);
    Label(cr, "LOTUS LANE", c.x, c.y + s * 0.17, s * 0.085, col::kPaleGold, col::kInk, 6);
    Label(cr, "GAMES", c.x, c.y + s * 0.27, s * 0.06, col::kWhite, col::kInk, 4);
}

// A wide gold-rimmed bar frame, open inside.
void BarFrame(cairo_t* cr, double w, double h) {
    // The outline is 8 wide and centred on this shape, so an inset of 4 puts its outer edge
    // exactly on the border of the sprite. A wider rim needs a larger inset.
    const Poly outer = RoundRect(4, 4, w - 8, h - 8, (h - 8) / 2);
    AddPoly(cr, outer);
    // The fill is ink at 0.85 alpha, so a little of what lies behind the bar still shows through.
    SetColour(cr, col::kInk, 0.85);
    cairo_fill(cr);
    GoldOutline(cr, outer, 8);
    // The suns sit half a height in from each end, at the centres of the rounded caps.
    for (int s : {0, 1})
        DrawMotif(cr, Motif::Sun, {s ? w - h / 2 : h / 2, h / 2}, h * 0.5, col::kGold, col::kRed);
}

// The text is placed 4 pixels above the middle of the sprite, the same lift that PlayButton uses
// for its icon and word.
void Pill(cairo_t* cr, double w, double h, Rgb colour, const std::string& text) {
    PillButton(cr, w, h, colour);
    Label(cr, text, w / 2, h / 2 - 4, h * 0.42, col::kWhite, col::kInk, 6);
}

void FlowerArch(cairo_t* cr, double w, double h) {
    const Poly arch = Smooth({{w * 0.03, h * 0.95}, {w * 0.5, h * 0.12}, {w * 0.97, h * 0.95}}, false, 16);
    StrokeLine(cr, arch, col::kBottleGreen, 12);
    // The loop runs over stations along the curve, which carry no index, so this counter drives
    // the red, marigold, rani cycle.
    int i = 0;
    for (const Station& s : Spaced(arch, 17)) {
        const Rgb a = i % 3 == 0 ? col::kRed : i % 3 == 1 ? col::kMarigold : col::kRani;
        Flower(cr, s.p, h * 0.11, 6, a, Lighten(a, 0.35), col::kGold);
        // A quarter turn added to the tangent points to the inner side of the arch, since the
        // curve runs from left to right with y down. At a height of 300 the leaf is 48 long and
        // the flower 33, so about 15 pixels show beyond the petals.
        FillPoly(cr, Petal(s.p, h * 0.16, h * 0.05, std::atan2(s.tangent.y, s.tangent.x) + kPi / 2),
                 col::kEmerald);
        ++i;
    }
    // Drawn after the garland, its base at 0.4 of the height, so the lotus stands over the crown
    // of the arch.
    Lotus(cr, {w / 2, h * 0.4}, h * 0.36, col::kBlush, col::kRani);
}

void PlayButton(cairo_t* cr, double w, double h) {
    Glow(cr, {w / 2, h / 2}, w * 0.5, col::kPaleGold, 0.35);
    PillButton(cr, w, h, col::kMagenta);
    // One centre height serves both the disc and the word, so they stay level when it is changed.
    const double cx = w * 0.25, cy = h / 2 - 4, r = h * 0.24;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColour(cr, col::kWhite);
    cairo_fill(cr);
    // The triangle reaches further right than left on purpose: its corners average to only 0.05 r
    // left of the disc's centre, so its weight looks centred although its box is not.
    FillPoly(cr, {{cx - r * 0.35, cy - r * 0.5}, {cx + r * 0.55, cy}, {cx - r * 0.35, cy + r * 0.5}},
             col::kMagenta);
    Label(cr, "PLAY", w * 0.6, cy, h * 0.42, col::kWhite, col::kInk, 8);
}

// A round gold-rimmed backing with something drawn on it.
void RoundBacking(cairo_t* cr, double s, Rgb colour) {
    RoundButton(cr, s, colour);
}

void SpinButton(cairo_t* cr, double s) {
    RoundBacking(cr, s, col::kMarigold);
    cairo_save(cr);
    // The margins of 0.16 and the size of 0.68 add up to the full width, centring the wheel. It
    // sits slightly high, at 0.14, to make room for the word below.
    cairo_translate(cr, s * 0.16, s * 0.14);
    Wheel(cr, s * 0.68);
    // Undoes the shift, so the label can be placed in coordinates of the whole button.
    cairo_restore(cr);
    Label(cr, "SPIN", s / 2, s * 0.86, s * 0.14, col::kWhite, col::kInk, 5);
}

void SpinMarker(cairo_t* cr, double s) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s / 2, s / 2, s * 0.44, 0, 2 * kPi);
    SetRadial(cr, {s * 0.4, s * 0.35}, s * 0.5, {{0, col::kRed}, {1, col::kCrimson}});
    cairo_fill(cr);
    StrokePoly(cr, Circle({s / 2, s / 2}, s * 0.44, 40), col::kWhite, 4);
    Label(cr, "!", s / 2, s / 2, s * 0.55, col::kWhite, col::kInk, 3);
}

void MiniGameButton(cairo_t* cr, double s) {
    RoundBacking(cr, s, col::kTurquoise);
    cairo_save(cr);
    // Two icons of 0.38 between margins of 0.12 fill the width exactly. The second shift adds to
    // this one: at 220 pixels the first icon starts at 26.4 and the second at 110.
    cairo_translate(cr, s * 0.12, s * 0.26);
    DrawIcon(cr, Icon::Back, s * 0.38);
    cairo_translate(cr, s * 0.38, 0);
    DrawIcon(cr, Icon::Next, s * 0.38);
    cairo_restore(cr);
    Label(cr, "L / R", s / 2, s * 0.78, s * 0.13, col::kWhite, col::kInk, 5);
}

void PromoButton(cairo_t* cr, double s) {
    RoundBacking(cr, s, col::kPurple);
    // The lid starts 0.08 s above the box and is 0.1 s high, so it overlaps the box by 0.02 s and
    // no gap can open. At 200 pixels the box starts at y = 72 and the lid covers 56 to 76.
    const double x = s * 0.3, y = s * 0.36, bw = s * 0.4, bh = s * 0.3;
    FillPoly(cr, RoundRect(x, y, bw, bh, 8), col::kRed);
    FillPoly(cr, RoundRect(x - 6, y - s * 0.08, bw + 12, s * 0.1, 6), col::kCrimson);
    // The ribbon runs from the top of the lid to the bottom of the box, and must follow both to
    // cross them.
    FillPoly(cr, RoundRect(x + bw / 2 - 7, y - s * 0.08, 14, bh + s * 0.08, 3), col::kGold);
    for (int side : {-1, 1})
        FillPoly(cr, Petal({x + bw / 2, y - s * 0.08}, s * 0.14, s * 0.08, -kPi / 2 + side * 0.7),
                 col::kGold);
    Sparkle(cr, {s * 0.74, s * 0.3}, s * 0.08, col::kWhite);
}

void ProfileBadge(cairo_t* cr, double w, double h) {
    // The bar begins at 0.35 h, underneath the disc that is drawn afterwards, so its left end is
    // hidden and the two read as one piece. The 8 pixels left free on the right hold the outer
    // half of the outline.
    const Poly body = RoundRect(h * 0.35, h * 0.18, w - h * 0.35 - 8, h * 0.64, h * 0.3);
    AddPoly(cr, body);
    SetLinear(cr, {0, h * 0.18}, {0, h * 0.82}, {{0, col::kRani}, {1, col::kMaroon}});
    cairo_fill(cr);
    GoldOutline(cr, body, 6);
    cairo_new_sub_path(cr);
    cairo_arc(cr, h / 2, h / 2, h * 0.47, 0, 2 * kPi);
    SetColour(cr, col::kMaroon);
    cairo_fill(cr);
    GoldOutline(cr, Circle({h / 2, h / 2}, h * 0.47, 64), 8);
}

void AvatarMark(cairo_t* cr, double s) {
    // The middle is never filled, so whatever lies under the mark stays visible. At 150 pixels the
    // soft ring reaches 66 + 8 = 74 from the centre, just inside the half width of 75; a wider
    // stroke would be cut off.
    StrokePoly(cr, Circle({s / 2, s / 2}, s * 0.44, 72), col::kMarigold, 16, 0.45);
    GoldOutline(cr, Circle({s / 2, s / 2}, s * 0.42, 72), 9);
    cairo_save(cr);
    // The tick is laid out in a small frame of its own whose disc ends up centred at 0.76 of the
    // size in both directions, over the lower right of the ring.
    cairo_translate(cr, s * 0.66, s * 0.66);
    cairo_new_sub_path(cr);
    cairo_arc(cr, s * 0.1, s * 0.1, s * 0.13, 0, 2 * kPi);
    SetColour(cr, col::kEmerald);
    cairo_fill(cr);
    StrokeLine(cr, {{s * 0.04, s * 0.1}, {s * 0.09, s * 0.15}, {s * 0.17, s * 0.05}}, col::kWhite, s * 0.04);
    cairo_restore(cr);
}

void WindowWithTitle(cairo_t* cr, double w, double h, Rgb fill, Rgb rim, const std::string& title) {
    Panel(cr, w, h, fill, rim, 60, true);
    // The height of the title follows the window but is capped: windows 1300 and 900 high both
    // reach the limit of 150 and put the text at y = 81, while one 500 high would use 100 and put
    // it at 56.
    Label(cr, title, w / 2, std::min(150.0, h * 0.2) / 2 + 6, 78, col::kPaleGold, col::kInk, 12);
}

void CardGlow(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 6; ++i) {
        // The insets run 8, 17, up to 53. The strokes are 12 wide and only 9 apart, so neighbours
        // overlap by 3 and blend into a glow that strengthens inwards, from 0.09 to 0.29 alpha.
        // The centre stays transparent.
        const double m = 8 + i * 9;
        StrokePoly(cr, RoundRect(m, m, w - 2 * m, h - 2 * m, 60), col::kPaleGold, 12, 0.09 + 0.04 * i);
    }
}

void CardRibbon(cairo_t* cr, double w, double h) {
    for (int s : {-1, 1}) {
        // The sign mirrors one tail shape: x is the outer edge, and subtracting s times a width
        // always moves inwards. The last corner, 0.05 w in, cuts the notch.
        const double x = s < 0 ? 0 : w;
        FillPoly(cr,
                 {{x, h * 0.3},
                  {x - s * w * 0.14, h * 0.3},
                  {x - s * w * 0.14, h * 0.95},
                  {x, h * 0.95},
                  {x - s * w * 0.05, h * 0.62}},
                 Darken(col::kGold, 0.35));
    }
    // The band starts at 0.08 w while the tails reach in to 0.14 w, so it covers their inner ends
    // and must be drawn after them.
    const Poly band = RoundRect(w * 0.08, h * 0.12, w * 0.84, h * 0.7, 10);
    AddPoly(cr, band);
    MetalSource(cr, {0, h * 0.12}, {0, h * 0.82}, metal::kGold);
    cairo_fill(cr);
    Border(cr, {{w * 0.1, h * 0.22}, {w * 0.9, h * 0.22}}, -h * 0.1, BorderStyle::Diamonds, col::kGold,
           col::kRed, col::kPaleGold);
}

void CardLabel(cairo_t* cr, double w, double h, const std::string& text, Rgb colour) {
    const Poly body = RoundRect(6, 6, w - 12, h - 14, (h - 14) / 2);
    AddPoly(cr, body);
    // The blend starts and ends at the top and bottom of the inset body, 6 and h - 8, so a change
    // to the inset belongs here too.
    SetLinear(cr, {0, 6}, {0, h - 8}, {{0, Lighten(colour, 0.2)}, {1, Darken(colour, 0.25)}});
    cairo_fill(cr);
    GoldOutline(cr, body, 5);
    Label(cr, text, w / 2, h / 2 - 3, h * 0.46, col::kWhite, col::kInk, 7);
}

void NewTag(cairo_t* cr, double w, double h) {
    FillPoly(cr, {{0, h * 0.5}, {w * 0.2, 4}, {w - 4, 4}, {w - 4, h - 4}, {w * 0.2, h - 4}}, col::kRed);
    // Repeats the corner list of the fill above; the two must be changed together or the edge will
    // leave the shape.
    StrokePoly(cr, {{0, h * 0.5}, {w * 0.2, 4}, {w - 4, 4}, {w - 4, h - 4}, {w * 0.2, h - 4}}, col::kPaleGold,
               4);
    Dot(cr, {w * 0.16, h * 0.5}, h * 0.08, col::kPaleGold);
    Label(cr, "NEW", w * 0.62, h / 2, h * 0.4, col::kWhite, col::kInk, 4);
}

// One half of the versus screen, `w` wide, the two halves side by side making one 2w-wide picture: the
// player's magenta and the opponent's blue meet along one slanted gold line through the middle, so the
// halves close without a gap; each half draws the whole picture at its own offset.
void VersusHalf(cairo_t* cr, double w, double h, bool left) {
    // The seam is laid out in the double-width picture and then shifted by the offset. With w =
    // 540, d is 59.4, so it runs from x = 599.4 to 480.6 in the left half and from 59.4 to -59.4
    // in the right: the same line once the sprites stand side by side.
    const double offset = left ? 0 : w, d = w * 0.11;
    const Pt top{w + d - offset, 0}, bottom{w - d - offset, h}, middle{w - offset, h / 2};
    const Box whole{-offset, 0, 2 * w - offset, h};
    auto side = [&](const Poly& area, Rgb colour, unsigned seed) {
        // The clip has to be undone before the other side is painted, because clips in cairo only
        // ever narrow: the second area would be cut by the first and almost nothing would be left.
        cairo_save(cr);
        ClipTo(cr, std::array<Poly, 1>{area});
        cairo_rectangle(cr, whole.x0, 0, 2 * w, h);
        SetRadial(cr, middle, h * 0.75,
                  {{0, Lighten(colour, 0.45)}, {0.5, colour}, {1, Darken(colour, 0.55)}});
        cairo_fill(cr);
        Rays(cr, middle, h * 0.8, 32, col::kWhite, Lighten(colour, 0.5), 0.18);
        Scatter(cr, whole, 90, Motif::Paisley, 30, Darken(colour, 0.15), Lighten(colour, 0.1));
        Sequins(cr, whole, 140, 3, col::kPaleGold, seed);
        cairo_restore(cr);
    };
    // The seeds belong to the colours and not to the halves, so both sprites ask for the same
    // sequins over the same shifted area, and pieces crossing the join can match.
    side({{whole.x0, 0}, top, bottom, {whole.x0, h}}, col::kMagenta, 11);
    side({top, {whole.x1, 0}, {whole.x1, h}, bottom}, col::kRoyalBlue, 12);
    // Painted after both sides, over the edge where their clips meet.
    StrokeLine(cr, {top, bottom}, col::kGold, 16);
    StrokeLine(cr, {top, bottom}, col::kPaleGold, 5);
}

void PortraitFrame(cairo_t* cr, double s) {
    const Pt c{s / 2, s / 2};
    for (int i = 0; i < 16; ++i)
        FillPoly(cr, Petal(c, s * 0.5, s * 0.1, i * 2 * kPi / 16), i % 2 ? col::kGold : col::kMarigold);
    cairo_save(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, s * 0.4, 0, 2 * kPi);
    // The clear operator erases to full transparency whatever the colour, opening the window for
    // the portrait. The restore below brings back normal painting; without it the rim and gems
    // would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim hides the cut edge. At 420 pixels the hole has a radius of 168 and the rim covers
    // about 162 to 178.
    GoldOutline(cr, Circle(c, s * 0.405, 96), 16);
    StrokePoly(cr, Circle(c, s * 0.43, 96), col::kInk, 3, 0.6);
    for (int i = 0; i < 8; ++i)
        Gem(cr, c + Pt{std::cos(i * kPi / 4), std::sin(i * kPi / 4)} * (s * 0.455), s * 0.025, stone::kRuby);
}

void MysteryBride(cairo_t* cr, double s) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s / 2, s / 2, s * 0.48, 0, 2 * kPi);
    // The current path is not part of the saved state, so the circle added above is still there to
    // clip with. The preserving clip then keeps it for the fill that follows.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetRadial(cr, {s / 2, s * 0.4}, s * 0.6, {{0, col::kLilac}, {1, col::kRoyalBlue}});
    cairo_fill(cr);
    // a veiled bride in silhouette
    const Rgb shade{0.12, 0.1, 0.32};
    // The veil and shoulders run down to 1.05 of the size and rely on the circular clip to cut
    // them off. The veil is mixed towards blue so the darker head and body stand out against it.
    FillPoly(cr,
             Smooth({{s * 0.5, s * 0.12},
                     {s * 0.78, s * 0.45},
                     {s * 0.95, s * 1.05},
                     {s * 0.05, s * 1.05},
                     {s * 0.22, s * 0.45}},
                    true, 8),
             Mix(shade, col::kRoyalBlue, 0.35));
    FillPoly(cr, Ellipse({s * 0.5, s * 0.42}, s * 0.16, s * 0.19), shade);
    FillPoly(cr,
             Smooth({{s * 0.2, s * 1.05},
                     {s * 0.3, s * 0.72},
                     {s * 0.5, s * 0.64},
                     {s * 0.7, s * 0.72},
                     {s * 0.8, s * 1.05}},
                    true, 8),
             shade);
    // Lies just inside the head, whose top is at 0.23 of the size.
    Dot(cr, {s * 0.5, s * 0.28}, s * 0.025, col::kGold);
    cairo_restore(cr);
    Label(cr, "?", s / 2, s * 0.44, s * 0.3, col::kPaleGold, col::kInk, 8);
}

void AdBadge(cairo_t* cr, double s) {
    // The centre is a little below the middle to leave room for the tag, which overlaps the top of
    // the rim and is therefore drawn last.
    const Pt c{s / 2, s * 0.54};
    Glow(cr, c, s * 0.5, col::kMarigold, 0.4);
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, s * 0.38, 0, 2 * kPi);
    SetRadial(cr, c + Pt{-s * 0.08, -s * 0.1}, s * 0.45, {{0, col::kIvory}, {1, col::kCream}});
    cairo_fill(cr);
    GoldOutline(cr, Circle(c, s * 0.38, 72), 10);
    // Twelve marks at 30 degree steps make a clock face; they end at 0.34 s, inside the disc's
    // radius of 0.38 s.
    for (int i = 0; i < 12; ++i) {
        const Pt d{std::cos(i * kPi / 6), std::sin(i * kPi / 6)};
        StrokeLine(cr, {c + d * (s * 0.3), c + d * (s * 0.34)}, col::kInk, 4, 0.6);
    }
    FillPoly(cr, RoundRect(s * 0.3, s * 0.02, s * 0.4, s * 0.18, 12), col::kRed);
    StrokePoly(cr, RoundRect(s * 0.3, s * 0.02, s * 0.4, s * 0.18, 12), col::kPaleGold, 3);
    Label(cr, "AD", s / 2, s * 0.11, s * 0.12, col::kWhite, col::kInk, 3);
}

void NoNetworkPanel(cairo_t* cr, double w, double h) {
    WindowWithTitle(cr, w, h, col::kIvory, col::kMaroon, "NO INTERNET");
    const Pt c{w / 2, h * 0.5};
    const double r = w * 0.17;
    const Rgb cloud = Lighten(col::kRoyalBlue, 0.55);
    // The two side circles and the rounded bar all end 0.7 r below the centre, which gives the
    // cloud a flat base. With w = 900, r is 153 and the base lies about 107 pixels down.
    FillPolys(cr,
              std::array<Poly, 4>{Circle(c + Pt{-r * 0.7, r * 0.15}, r * 0.55, 40),
                                  Circle(c + Pt{0, -r * 0.25}, r * 0.75, 40),
                                  Circle(c + Pt{r * 0.75, r * 0.15}, r * 0.55, 40),
                                  RoundRect(c.x - r * 1.25, c.y + r * 0.05, r * 2.5, r * 0.65, r * 0.3)},
              cloud);
    // Negative angles point upwards with y down, so these arcs open like a fan above their common
    // centre. Their radii are 0.25, 0.47 and 0.69 of r.
    for (int i = 0; i < 3; ++i)  // the signal arcs
        StrokeLine(
            cr,
            Arc(c + Pt{0, r * 0.45}, r * (0.25 + 0.22 * i), r * (0.25 + 0.22 * i), -kPi * 0.8, -kPi * 0.2),
            col::kWhite, 10);
    // The white line is 12 wider than the red one on top of it, leaving a 6 pixel border on each
    // side that separates the strike from the cloud.
    StrokeLine(cr, {c + Pt{-r * 1.1, -r * 0.9}, c + Pt{r * 1.1, r * 0.9}}, col::kWhite, 26);
    StrokeLine(cr, {c + Pt{-r * 1.1, -r * 0.9}, c + Pt{r * 1.1, r * 0.9}}, col::kRed, 14);
    Label(cr, "Please check your connection", w / 2, h * 0.73, 40, col::kInk, col::kWhite, 0, false);
}

void Sunburst(cairo_t* cr, double s) {
    // The rays fade to nothing at half the width, so they never meet the edge of the sprite. The
    // glow covers the point where all the wedges come together.
    Rays(cr, {s / 2, s / 2}, s / 2, 20, col::kPaleGold, col::kWhite, 0.75);
    Glow(cr, {s / 2, s / 2}, s * 0.3, {1, 0.97, 0.8}, 0.7);
}

// Frame k of a twinkle, dim (1) to bright (4).
void TwinkleStar(cairo_t* cr, double s, int k) {
    const Pt c{s / 2, s / 2};
    // Every part grows with t, from 0.25 in frame 1 to 1 in frame 4. The long star goes from 0.285
    // to 0.48 of the size, still inside the half width; a frame number above 4 would push it past
    // the border.
    const double t = k / 4.0;
    Glow(cr, c, s * 0.5 * t, col::kPaleGold, 0.35 + 0.4 * t);
    FillPoly(cr, Star(c, s * (0.22 + 0.26 * t), s * 0.06, 4, 0), Mix(col::kGold, col::kWhite, t));
    FillPoly(cr, Star(c, s * (0.1 + 0.14 * t), s * 0.04, 4, kPi / 4), col::kWhite, 0.5 + 0.5 * t);
}

void EditBadge(cairo_t* cr, double s) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, s / 2, s / 2, s * 0.44, 0, 2 * kPi);
    SetRadial(cr, {s * 0.4, s * 0.35}, s * 0.5, {{0, col::kEmerald}, {1, col::kBottleGreen}});
    cairo_fill(cr);
    GoldOutline(cr, Circle({s / 2, s / 2}, s * 0.44, 48), 4);
    cairo_save(cr);
    cairo_translate(cr, s * 0.2, s * 0.2);
    DrawIcon(cr, Icon::Edit, s * 0.6);
    cairo_restore(cr);
}

// The gem counter's backing: a dark pill with a gem on a gold disc at its left end.
void GemBar(cairo_t* cr, double w, double h) {
    // As in ProfileBadge, the left end of the pill is tucked under the disc drawn later.
    const Poly body = RoundRect(h * 0.3, h * 0.16, w - h * 0.3 - 6, h * 0.68, h * 0.34);
    AddPoly(cr, body);
    SetLinear(cr, {0, h * 0.16}, {0, h * 0.84}, {{0, {0.35, 0.06, 0.2}}, {1, col::kInk}});
    cairo_fill(cr);
    GoldOutline(cr, body, 5);
    cairo_new_sub_path(cr);
    cairo_arc(cr, h / 2, h / 2, h * 0.45, 0, 2 * kPi);
    MetalSource(cr, {0, 0}, {h, h}, metal::kGold);
    cairo_fill(cr);
    cairo_save(cr);
    // Twice the offset of 0.12 plus the icon's 0.76 make up the full height, which centres the gem
    // on the disc.
    cairo_translate(cr, h * 0.12, h * 0.12);
    DrawIcon(cr, Icon::Gem, h * 0.76);
    cairo_restore(cr);
}

void DimBackdrop(cairo_t* cr, double w, double h) {
    cairo_rectangle(cr, 0, 0, w, h);
    // The ground and the rays share the light at 0.45 of the height, so both have to be moved
    // together.
    SetRadial(cr, {w / 2, h * 0.45}, h * 0.7, {{0, {0.25, 0.05, 0.2}}, {1, {0.05, 0.01, 0.05}}}, 0.78);
    cairo_fill(cr);
    Rays(cr, {w / 2, h * 0.45}, w * 0.7, 24, col::kPaleGold, col::kWhite, 0.12);
}

// One row of the table. The width and height given here size the sprite, while the closure passes
// its own copy of the same numbers to the drawing function, so both need changing when a sprite is
// resized.
struct FrontSprite {
    std::string path;
    int w, h;
    DrawFn draw;
};

std::vector<FrontSprite> FrontSprites() {
    const Backdrop splash{col::kBlush, col::kMaroon, col::kPaleGold, 0.42};
    const Backdrop intro{{0.22, 0.32, 0.72}, col::kNavy, {0.6, 0.75, 1}, 0.45};
    const Backdrop title{col::kRani, col::kMaroon, col::kMarigold, 0.3};
    const Backdrop menu{col::kSaffron, col::kCrimson, col::kPaleGold, 0.32};
    const Backdrop selection{col::kLilac, col::kPurple, col::kPaleGold, 0.35};
    // Everything is captured by value because the closures run after this function has returned
    // and its Backdrop variables are gone. Capturing by reference would leave them dangling.
    auto backdrop = [](const Backdrop& b, unsigned seed, bool garland) {
        return [b, seed, garland](cairo_t* cr) {
            DrawBackdrop(cr, 1080, 1920, b, seed);
            if (garland) Garland(cr, 1080, 0, 90, 4);
        };
    };
    // A vector copies its elements out of a braced list, so FrontSprite, and with it DrawFn, has
    // to stay copyable.
    std::vector<FrontSprite> s = {
        {"Splash/Background", 1080, 1920, backdrop(splash, 21, false)},
        {"Splash/Logo", 720, 720, [](cairo_t* cr) { StudioBadge(cr, 720); }},
        {"Splash/BarBack", 760, 56, [](cairo_t* cr) { Bar(cr, 760, 56, false); }},
        {"Splash/BarFill", 760, 56, [](cairo_t* cr) { Bar(cr, 760, 56, true); }},
        {"Intro/Background", 1080, 1920, backdrop(intro, 22, false)},
        {"Intro/Bolt", 220, 520, [](cairo_t* cr) { Lightning(cr, 220, 520); }},
        {"Title/Background", 1080, 1920, backdrop(title, 23, true)},
        {"Title/LoadingFrame", 860, 110, [](cairo_t* cr) { BarFrame(cr, 860, 110); }},
        {"Title/LoadingFill", 820, 70, [](cairo_t* cr) { Bar(cr, 820, 70, true); }},
        {"Title/CounterBack", 300, 120, [](cairo_t* cr) { PillButton(cr, 300, 120, col::kMaroon); }},
        {"MainMenu/Background", 1080, 1920, backdrop(menu, 24, true)},
        {"MainMenu/Flower", 900, 300, [](cairo_t* cr) { FlowerArch(cr, 900, 300); }},
        {"MainMenu/PlayBtn", 520, 200, [](cairo_t* cr) { PlayButton(cr, 520, 200); }},
        {"MainMenu/SideBtn", 150, 150, [](cairo_t* cr) { RoundBacking(cr, 150, col::kMaroon); }},
        {"MainMenu/ProfileBadge", 460, 160, [](cairo_t* cr) { ProfileBadge(cr, 460, 160); }},
        {"MainMenu/SpinBtn", 220, 220, [](cairo_t* cr) { SpinButton(cr, 220); }},
        {"MainMenu/SpinMarker", 70, 70, [](cairo_t* cr) { SpinMarker(cr, 70); }},
        {"MainMenu/MiniGameBtn", 220, 220, [](cairo_t* cr) { MiniGameButton(cr, 220); }},
        {"MainMenu/PromoBtn", 200, 200, [](cairo_t* cr) { PromoButton(cr, 200); }},
        {"Profile/Window", 900, 1300,
         [](cairo_t* cr) { WindowWithTitle(cr, 900, 1300, col::kIvory, col::kMaroon, "PROFILE"); }},
        {"Profile/SelectMark", 150, 150, [](cairo_t* cr) { AvatarMark(cr, 150); }},
        {"Profile/OkBtn", 360, 130, [](cairo_t* cr) { Pill(cr, 360, 130, col::kEmerald, "OK"); }},
        {"Selection/Background", 1080, 1920, backdrop(selection, 25, true)},
        {"Selection/Header", 900, 200,
         [](cairo_t* cr) { Banner(cr, 900, 200, "CHOOSE MODE", col::kMagenta); }},
        {"Selection/CardGlow", 640, 840, [](cairo_t* cr) { CardGlow(cr, 640, 840); }},
        {"Selection/CardRibbon", 560, 120, [](cairo_t* cr) { CardRibbon(cr, 560, 120); }},
        {"Selection/CardLabel_1", 480, 110,
         [](cairo_t* cr) { CardLabel(cr, 480, 110, "SOLO", col::kMagenta); }},
        {"Selection/CardLabel_2", 480, 110,
         [](cairo_t* cr) { CardLabel(cr, 480, 110, "VERSUS", col::kRed); }},
        {"Selection/CardLabel_3", 480, 110,
         [](cairo_t* cr) { CardLabel(cr, 480, 110, "EVENTS", col::kEmerald); }},
        {"Selection/CardLabel_4", 480, 110,
         [](cairo_t* cr) { CardLabel(cr, 480, 110, "MINI GAME", col::kTeal); }},
        {"Selection/NewTag", 160, 90, [](cairo_t* cr) { NewTag(cr, 160, 90); }},
        {"Selection/EventPanel", 1000, 1300,
         [](cairo_t* cr) { WindowWithTitle(cr, 1000, 1300, col::kCream, col::kEmerald, "WEDDING EVENTS"); }},
        {"Selection/VsHalfLeft", 540, 1920, [](cairo_t* cr) { VersusHalf(cr, 540, 1920, true); }},
        {"Selection/VsHalfRight", 540, 1920, [](cairo_t* cr) { VersusHalf(cr, 540, 1920, false); }},
        {"Selection/PortraitFrame", 420, 420, [](cairo_t* cr) { PortraitFrame(cr, 420); }},
        {"Selection/Opponent", 256, 256, [](cairo_t* cr) { MysteryBride(cr, 256); }},
        {"Selection/AdBadge", 200, 200, [](cairo_t* cr) { AdBadge(cr, 200); }},
        {"NoNetwork/Panel", 900, 900, [](cairo_t* cr) { NoNetworkPanel(cr, 900, 900); }},
        {"NoNetwork/Retry", 360, 130, [](cairo_t* cr) { Pill(cr, 360, 130, col::kEmerald, "RETRY"); }},
        {"NoNetwork/Quit", 360, 130, [](cairo_t* cr) { Pill(cr, 360, 130, col::kRed, "QUIT"); }},
        {"Deco/Sunburst", 600, 600, [](cairo_t* cr) { Sunburst(cr, 600); }},
        {"Deco/Sparkle", 64, 64, [](cairo_t* cr) { DrawParticle(cr, Particle::Sparkle, 64); }},
        {"MainMenu/Rate", 110, 110, [](cairo_t* cr) { DrawIcon(cr, Icon::Star, 110); }},
        {"MainMenu/MoreGames", 110, 110, [](cairo_t* cr) { DrawIcon(cr, Icon::More, 110); }},
        {"MainMenu/Privacy", 110, 110, [](cairo_t* cr) { DrawIcon(cr, Icon::Privacy, 110); }},
        {"MainMenu/NoAds", 110, 110, [](cairo_t* cr) { DrawIcon(cr, Icon::NoAds, 110); }},
        {"MainMenu/EditBtn", 90, 90, [](cairo_t* cr) { EditBadge(cr, 90); }},
        {"MainMenu/GemBar", 340, 110, [](cairo_t* cr) { GemBar(cr, 340, 110); }},
        {"Selection/NamePlate", 420, 110, [](cairo_t* cr) { CardLabel(cr, 420, 110, "", col::kMaroon); }},
        {"Spin/PanelBack", 1080, 1920, [](cairo_t* cr) { DimBackdrop(cr, 1080, 1920); }},
    };
    // The numbers become part of the path, Title/Flower_1 to Title/Flower_5, and each closure
    // keeps its own k. More flowers need new cases in TitleFlower, or they will look like the
    // fifth.
    for (int k = 1; k <= 5; ++k)
        s.push_back(
            {"Title/Flower_" + std::to_string(k), 260, 260, [k](cairo_t* cr) { TitleFlower(cr, k, 260); }});
    // The upper limit of 4 goes with the division by 4 in TwinkleStar; change them together.
    for (int k = 1; k <= 4; ++k)
        s.push_back({"Deco/Star_" + std::to_string(k), 96, 96, [k](cairo_t* cr) { TwinkleStar(cr, 96, k); }});
    return s;
}

}  // namespace

// Appends to the list and leaves the jobs already in it alone. The table is a temporary that lives
// until the loop ends, so its strings and closures can be moved out of it.
void AddFrontEnd(std::vector<SpriteJob>& jobs) {
    for (FrontSprite& f : FrontSprites()) {
        // on_rig keeps its default of false, which marks a flat sprite measured in pixels with a
        // centre pivot, so the box and rest scale are left unset.
        SpriteJob j;
        j.path = std::move(f.path);
        j.width = f.w;
        j.height = f.h;
        j.draw = std::move(f.draw);
        jobs.push_back(std::move(j));
    }
}

}  // namespace artgen
