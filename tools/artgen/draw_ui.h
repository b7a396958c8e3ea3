// The UI kit: panels, buttons, icons, badges, checklist, loading pieces, the fortune wheel, the
// title logo, brush tools, particles and decorations. Drawn in pixels (origin top-left, y down).
#pragma once

#include <cairo.h>

#include <string>

#include "palette.h"

namespace artgen {

// Centred text in the toy font, with an optional outline.
void Label(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill, Rgb outline,
           double outline_width = 0, bool bold = true);

void Panel(cairo_t* cr, double w, double h, Rgb fill, Rgb rim, double radius, bool header);
void PillButton(cairo_t* cr, double w, double h, Rgb colour);
void RoundButton(cairo_t* cr, double size, Rgb colour);
// Item and category button tiles.
void ItemTile(cairo_t* cr, double size, bool selected);
void CategoryTile(cairo_t* cr, double size, bool selected);
// Background of an item thumbnail, and the round frame of a category icon.
void ThumbTile(cairo_t* cr, double size);
void Medallion(cairo_t* cr, double size);
// A makeup colour swatch.
void Swatch(cairo_t* cr, double size, Rgb colour);
void SwatchRing(cairo_t* cr, double size, bool selected);

enum class Icon {
    Gem,
    Home,
    Exit,
    Back,
    Tick,
    Close,
    Lock,
    MusicOn,
    MusicOff,
    SoundOn,
    SoundOff,
    Settings,
    Play,
    Star,
    Heart,
    Remove,
    Ad,
    Wheel,
    Edit,
    Share,
    Privacy,
    NoAds,
    Next,
    Trophy,
    Timer,
    Plus,
    Makeup,
    DressUp,
    More
};
// An icon glyph centred in a size x size square.
void DrawIcon(cairo_t* cr, Icon icon, double size);

void PriceTag(cairo_t* cr, double w, double h);
void LockOverlay(cairo_t* cr, double size);
void ChecklistBoard(cairo_t* cr, double w, double h);
// A checklist row line and its circle mark; state 0 neutral, 1 green (done), 2 red (missing).
void ChecklistLine(cairo_t* cr, double w, double h, int state);
void ChecklistCircle(cairo_t* cr, double size, int state);
void LoadingStrip(cairo_t* cr, double w, double h);
void LoadingScreen(cairo_t* cr, double w, double h);
void Bar(cairo_t* cr, double w, double h, bool fill);
void Ring(cairo_t* cr, double size, bool fill);
void Banner(cairo_t* cr, double w, double h, const std::string& text, Rgb colour);
void VsBadge(cairo_t* cr, double size);
void BackLight(cairo_t* cr, double size);
void GemPile(cairo_t* cr, double w, double h);
void NotEnoughGems(cairo_t* cr, double w, double h);
void Wheel(cairo_t* cr, double size);
void WheelPointer(cairo_t* cr, double w, double h);
void WheelCentre(cairo_t* cr, double size);
void TitleLogo(cairo_t* cr, double w, double h);
// Makeup brush tools (vertical, bristles at the top).
enum class Brush { EyeShadow, BlushOn, Mascara, LipStick, EyeLiner };
void BrushTool(cairo_t* cr, Brush b, double w, double h);
enum class Particle { Sparkle, Petal, Confetti, Lightning, Glow };
void DrawParticle(cairo_t* cr, Particle p, double size);
enum class Deco { Marigold, Lotus, Diya, Mandala, Garland, Corner };
void DrawDeco(cairo_t* cr, Deco d, double w, double h);
// A mode card with its emblem.
enum class Card { Single, Versus, NorthWedding, SouthWedding, MiniGame };
void ModeCard(cairo_t* cr, Card c, double w, double h);

}  // namespace artgen
