// Colours of the art pack: the wedding palette, fabrics, metals, stones, skin tones and makeup shades.
#pragma once

#include <cairo.h>

#include <array>
#include <span>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighten(Rgb c, double t);  // towards white
Rgb Darken(Rgb c, double t);   // towards black
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Named colours of the wedding palette.
namespace col {
inline constexpr Rgb kRed{0.80, 0.07, 0.12};
inline constexpr Rgb kCrimson{0.62, 0.03, 0.10};
inline constexpr Rgb kMaroon{0.42, 0.03, 0.08};
inline constexpr Rgb kMagenta{0.80, 0.08, 0.45};
inline constexpr Rgb kRani{0.93, 0.22, 0.55};
inline constexpr Rgb kBlush{0.98, 0.66, 0.72};
inline constexpr Rgb kSaffron{0.95, 0.46, 0.06};
inline constexpr Rgb kMarigold{0.99, 0.68, 0.08};
inline constexpr Rgb kGold{0.88, 0.68, 0.22};
inline constexpr Rgb kPaleGold{0.98, 0.86, 0.50};
inline constexpr Rgb kEmerald{0.04, 0.55, 0.34};
inline constexpr Rgb kBottleGreen{0.02, 0.34, 0.20};
inline constexpr Rgb kTurquoise{0.08, 0.72, 0.74};
inline constexpr Rgb kTeal{0.00, 0.44, 0.50};
inline constexpr Rgb kRoyalBlue{0.12, 0.22, 0.66};
inline constexpr Rgb kNavy{0.06, 0.08, 0.30};
inline constexpr Rgb kPurple{0.44, 0.12, 0.56};
inline constexpr Rgb kLilac{0.76, 0.62, 0.88};
inline constexpr Rgb kIvory{0.99, 0.96, 0.88};
inline constexpr Rgb kCream{0.96, 0.90, 0.76};
inline constexpr Rgb kPeach{0.99, 0.74, 0.60};
inline constexpr Rgb kMint{0.62, 0.90, 0.76};
inline constexpr Rgb kWhite{1, 1, 1};
inline constexpr Rgb kBlack{0.05, 0.04, 0.05};
inline constexpr Rgb kHenna{0.48, 0.15, 0.06};
inline constexpr Rgb kSandstone{0.90, 0.72, 0.52};
inline constexpr Rgb kLeaf{0.20, 0.55, 0.18};
inline constexpr Rgb kLash{0.10, 0.06, 0.05};  // lash lines and brows
inline constexpr Rgb kInk{0.36, 0.05, 0.12};   // the dark maroon of the UI's outlines and text
}  // namespace col

// A fabric: ground colour, its fold shade, the embroidery thread and the border ground.
struct Fabric {
    Rgb base, shade, thread, border;
};
std::span<const Fabric> Fabrics();

// A metal, drawn as a three-stop gradient.
struct Metal {
    Rgb light, mid, dark;
};
namespace metal {
inline constexpr Metal kGold{{1.00, 0.92, 0.55}, {0.90, 0.70, 0.22}, {0.60, 0.40, 0.08}};
inline constexpr Metal kAntique{{0.92, 0.78, 0.45}, {0.72, 0.52, 0.20}, {0.42, 0.28, 0.08}};
inline constexpr Metal kRose{{1.00, 0.84, 0.76}, {0.88, 0.58, 0.48}, {0.60, 0.34, 0.28}};
inline constexpr Metal kSilver{{1.00, 1.00, 1.00}, {0.78, 0.80, 0.84}, {0.48, 0.50, 0.56}};
}  // namespace metal
std::span<const Metal> Metals();

// A stone (or glass) colour with its sparkle.
struct Stone {
    Rgb body, glint;
};
namespace stone {
inline constexpr Stone kRuby{{0.78, 0.04, 0.16}, {1.0, 0.6, 0.7}};
inline constexpr Stone kEmerald{{0.02, 0.58, 0.32}, {0.6, 1.0, 0.8}};
inline constexpr Stone kSapphire{{0.10, 0.22, 0.75}, {0.6, 0.75, 1.0}};
inline constexpr Stone kPearl{{0.96, 0.94, 0.88}, {1.0, 1.0, 1.0}};
inline constexpr Stone kPolki{{0.90, 0.94, 0.96}, {1.0, 1.0, 1.0}};
inline constexpr Stone kAmethyst{{0.52, 0.16, 0.66}, {0.9, 0.7, 1.0}};
inline constexpr Stone kTurquoise{{0.10, 0.74, 0.74}, {0.7, 1.0, 1.0}};
inline constexpr Stone kPink{{0.96, 0.36, 0.62}, {1.0, 0.8, 0.9}};
inline constexpr Stone kOnyx{{0.08, 0.07, 0.09}, {0.6, 0.6, 0.7}};
}  // namespace stone
std::span<const Stone> Stones();

// Skin tones: the default and the numbered tones FacePowder_1 .. FacePowder_N.
Rgb DefaultSkin();
std::span<const Rgb> SkinTones();

// Makeup and hair shades, indexed by item number.
std::span<const Rgb> IrisColours();  // Lens_1 ..; the default lens is IrisDefault()
Rgb IrisDefault();
std::span<const Rgb> EyeShadowShades();
std::span<const Rgb> LipShades();  // LipStick_1 ..; the default is LipDefault()
Rgb LipDefault();
std::span<const Rgb> HairColours();
std::span<const Rgb> BlushShades();
std::span<const Rgb> LinerShades();

// Pick entry i of a list, wrapping around.
template <typename T>
const T& Pick(std::span<const T> list, int i) {
    const int n = static_cast<int>(list.size());
    return list[static_cast<size_t>(((i % n) + n) % n)];
}

}  // namespace artgen
