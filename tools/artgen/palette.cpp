/*
 * Holds the colour tables of the art pack and the small arithmetic that derives one colour from
 * another. Lighten and Darken both go through Mix, and each fabric's fold shade is darkened from
 * its base while the table is built. The tables stay private to this file and are handed out as
 * read-only spans, so callers choose an entry by position and the order of a table is part of its
 * meaning. The default skin, iris and lip colours are separate values that appear in none of the
 * tables.
 */
#include "palette.h"

namespace artgen {

// Linear per channel: t = 0 gives a, t = 1 gives b. t is not clamped, so a value outside 0..1 runs
// past the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Lighten(Rgb c, double t) {
    return Mix(c, col::kWhite, t);
}
Rgb Darken(Rgb c, double t) {
    return Mix(c, Rgb{0, 0, 0}, t);
}
// Replaces the context's current source, which stays in force for later fills and strokes until
// another is set.
void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {

// Only the shade is computed: kRed {0.80, 0.07, 0.12} darkened by 0.28 keeps 72 % of each channel,
// about {0.58, 0.05, 0.09}.
Fabric MakeFabric(Rgb base, Rgb thread, Rgb border) {
    return {base, Darken(base, 0.28), thread, border};
}

// The count must match the rows: too few would leave black fabrics at the end, too many would not
// compile. Since MakeFabric is not constexpr, the table may be filled only at start-up, so a
// global in another source file should not read Fabrics() in its initialiser.
const std::array<Fabric, 20> kFabrics = {
    MakeFabric(col::kRed, col::kGold, col::kMaroon),
    MakeFabric(col::kMagenta, col::kPaleGold, col::kPurple),
    MakeFabric(col::kEmerald, col::kGold, col::kMaroon),
    MakeFabric(col::kRani, col::kGold, col::kEmerald),
    MakeFabric(col::kMaroon, col::kGold, col::kBottleGreen),
    MakeFabric(col::kTurquoise, col::kGold, col::kMagenta),
    MakeFabric(col::kSaffron, col::kPaleGold, col::kRed),
    MakeFabric(col::kRoyalBlue, col::kGold, col::kMagenta),
    MakeFabric(col::kIvory, col::kGold, col::kRed),
    MakeFabric(col::kPurple, col::kPaleGold, col::kEmerald),
    MakeFabric(col::kMarigold, col::kRed, col::kMagenta),
    MakeFabric(col::kBlush, col::kGold, col::kRani),
    MakeFabric(col::kTeal, col::kPaleGold, col::kSaffron),
    MakeFabric(col::kCrimson, col::kPaleGold, col::kNavy),
    MakeFabric(col::kPeach, col::kGold, col::kTeal),
    MakeFabric(col::kBottleGreen, col::kGold, col::kRani),
    MakeFabric(col::kLilac, col::kWhite, col::kPurple),
    MakeFabric(col::kMint, col::kGold, col::kRani),
    MakeFabric(col::kNavy, col::kGold, col::kRed),
    MakeFabric(col::kCream, col::kRed, col::kEmerald),
};

const std::array<Metal, 4> kMetals = {metal::kGold, metal::kAntique, metal::kRose, metal::kSilver};

// This order sets the index, not the order of declaration in palette.h: position 2 is kPolki here,
// while the third stone declared there is kSapphire.
const std::array<Stone, 9> kStones = {stone::kRuby,     stone::kEmerald,   stone::kPolki,
                                      stone::kSapphire, stone::kPink,      stone::kPearl,
                                      stone::kAmethyst, stone::kTurquoise, stone::kOnyx};

// Append new tones at the end; inserting one shifts the position of those after it. The last row
// already breaks the light-to-dark run for that reason of position, so do not rely on the table
// being sorted.
const std::array<Rgb, 10> kSkinTones = {
    Rgb{0.99, 0.88, 0.80},  // porcelain
    Rgb{0.97, 0.83, 0.71},  // ivory
    Rgb{0.93, 0.75, 0.60},  // warm beige
    Rgb{0.88, 0.67, 0.49},  // golden
    Rgb{0.81, 0.59, 0.41},  // honey
    Rgb{0.73, 0.51, 0.34},  // caramel
    Rgb{0.64, 0.43, 0.28},  // bronze
    Rgb{0.54, 0.35, 0.23},  // cocoa
    Rgb{0.43, 0.27, 0.17},  // deep
    Rgb{0.96, 0.79, 0.72},  // rosy
};

const std::array<Rgb, 10> kIris = {
    Rgb{0.55, 0.42, 0.18},  // hazel
    Rgb{0.20, 0.58, 0.30},  // green
    Rgb{0.20, 0.45, 0.85},  // blue
    Rgb{0.55, 0.60, 0.66},  // grey
    Rgb{0.80, 0.55, 0.18},  // honey
    Rgb{0.50, 0.28, 0.75},  // violet
    Rgb{0.15, 0.75, 0.78},  // aqua
    Rgb{0.02, 0.48, 0.35},  // emerald
    Rgb{0.85, 0.45, 0.08},  // amber
    Rgb{0.60, 0.82, 0.95},  // ice blue
};

// The named entries are shared with the fabrics, so changing one of those palette colours changes
// both.
const std::array<Rgb, 10> kShadow = {
    col::kGold,
    Rgb{0.62, 0.36, 0.20},
    col::kRani,
    col::kPurple,
    col::kTeal,
    col::kEmerald,
    Rgb{0.25, 0.22, 0.26},
    Rgb{0.78, 0.40, 0.22},
    col::kRed,
    col::kRoyalBlue,
};

const std::array<Rgb, 10> kLips = {
    Rgb{0.80, 0.04, 0.12},  // bridal red
    Rgb{0.48, 0.04, 0.12},  // maroon
    Rgb{0.96, 0.40, 0.34},  // coral
    Rgb{0.94, 0.42, 0.60},  // pink
    Rgb{0.78, 0.06, 0.44},  // magenta
    Rgb{0.78, 0.50, 0.44},  // nude
    Rgb{0.58, 0.10, 0.28},  // berry
    Rgb{0.45, 0.14, 0.38},  // plum
    Rgb{0.92, 0.22, 0.10},  // orange red
    Rgb{0.80, 0.48, 0.46},  // rose gold
};

const std::array<Rgb, 6> kHair = {
    Rgb{0.08, 0.06, 0.06}, Rgb{0.20, 0.12, 0.08}, Rgb{0.34, 0.20, 0.12},
    Rgb{0.46, 0.20, 0.12}, Rgb{0.30, 0.08, 0.12}, Rgb{0.14, 0.10, 0.10},
};

// Inside this namespace a plain kBlush means this table; the single palette colour needs its col::
// prefix.
const std::array<Rgb, 10> kBlush = {
    Rgb{0.96, 0.45, 0.55}, Rgb{0.98, 0.55, 0.45}, Rgb{0.85, 0.30, 0.45}, Rgb{0.92, 0.52, 0.62},
    Rgb{0.80, 0.40, 0.36}, Rgb{0.98, 0.62, 0.66}, Rgb{0.99, 0.70, 0.55}, Rgb{0.70, 0.22, 0.38},
    Rgb{0.72, 0.45, 0.30}, Rgb{0.62, 0.28, 0.48},
};

const std::array<Rgb, 10> kLiner = {
    Rgb{0.05, 0.04, 0.05}, Rgb{0.28, 0.16, 0.08}, Rgb{0.08, 0.20, 0.55}, Rgb{0.02, 0.40, 0.28},
    Rgb{0.40, 0.10, 0.50}, Rgb{0.75, 0.56, 0.16}, Rgb{0.35, 0.35, 0.38}, Rgb{0.05, 0.45, 0.50},
    Rgb{0.45, 0.05, 0.10}, Rgb{0.70, 0.72, 0.76},
};

}  // namespace

// The span points at a table that lives as long as the program, so callers may keep it.
std::span<const Fabric> Fabrics() {
    return kFabrics;
}
std::span<const Metal> Metals() {
    return kMetals;
}
std::span<const Stone> Stones() {
    return kStones;
}
// Lies between the table's warm beige and golden tones.
Rgb DefaultSkin() {
    return {0.91, 0.72, 0.56};
}
std::span<const Rgb> SkinTones() {
    return kSkinTones;
}
std::span<const Rgb> IrisColours() {
    return kIris;
}
Rgb IrisDefault() {
    return {0.30, 0.17, 0.08};
}
std::span<const Rgb> EyeShadowShades() {
    return kShadow;
}
std::span<const Rgb> LipShades() {
    return kLips;
}
Rgb LipDefault() {
    return {0.82, 0.45, 0.45};
}
std::span<const Rgb> HairColours() {
    return kHair;
}
std::span<const Rgb> BlushShades() {
    return kBlush;
}
std::span<const Rgb> LinerShades() {
    return kLiner;
}

}  // namespace artgen
