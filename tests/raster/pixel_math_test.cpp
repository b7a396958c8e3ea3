// The 8-bit arithmetic against the exact rational results, rounded to nearest.
#include <gtest/gtest.h>

#include "raster/pixel_math.h"
#include "raster/pixel_rows.h"

namespace {

// round(n / 255) for n >= 0.
uint32_t Rounded(uint32_t n) {
    // Adds half the divisor before dividing, with everything doubled to stay in integers: 127
    // gives 509 / 510 = 0 and 128 gives 511 / 510 = 1. As 255 is odd, no tie can occur.
    return (2 * n + 255) / 510;
}

uint32_t Channel(uint32_t p, int shift) {
    return (p >> shift) & 255;
}

TEST(PixelMath, Div255RoundsEveryProductToNearest) {
    // 255 × 255 is also the limit for a blend, because the two weights sa and 255 - sa add up to
    // 255.
    for (uint32_t t = 0; t <= 255 * 255; ++t) ASSERT_EQ(Div255(t), Rounded(t)) << t;
}

TEST(PixelMath, BlendAddAndTintMatchTheirFormulas) {
    uint32_t seed = 12345;
    // Unsigned arithmetic wraps, so the sequence is the same on every run.
    const auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int i = 0; i < 200000; ++i) {
        const uint32_t s = next(), d = next(), tint = next();
        const uint32_t sa = s >> 24, ia = 255 - sa;
        const uint32_t blended = BlendPixel(d, s), added = AddPixel(d, s), tinted = TintPixel(s, tint);
        for (int shift : {0, 8, 16}) {
            // Both products are summed and rounded once; rounding each by itself could be off by
            // one.
            ASSERT_EQ(Channel(blended, shift), Rounded(Channel(s, shift) * sa + Channel(d, shift) * ia));
            ASSERT_EQ(Channel(added, shift),
                      std::min(255u, Rounded(Channel(s, shift) * sa) + Channel(d, shift)));
        }
        for (int shift : {0, 8, 16, 24}) {
            ASSERT_EQ(Channel(tinted, shift), Rounded(Channel(s, shift) * Channel(tint, shift)));
        }
        ASSERT_EQ(blended >> 24, sa + Rounded((d >> 24) * ia));
        ASSERT_EQ(added >> 24, d >> 24);
    }
}

TEST(PixelMath, OpaqueAndInvisibleSourcesAreExact) {
    EXPECT_EQ(BlendPixel(0x12345678u, 0xff9abcdeu), 0xff9abcdeu);
    EXPECT_EQ(BlendPixel(0x12345678u, 0x00ffffffu), 0x12345678u);
    EXPECT_EQ(AddPixel(0x12345678u, 0x00ffffffu), 0x12345678u);
    // f0 + 20 is 0x110 and stops at ff, without a carry into the next channel; the alpha of 40
    // stays.
    EXPECT_EQ(AddPixel(0x40f0f0f0u, 0xff202020u), 0x40ffffffu);
}

TEST(PixelMath, MixingKeepsEndsAndRoundsBetween) {
    EXPECT_EQ(MixPixels(0x10203040u, 0xf0e0d0c0u, 0), 0x10203040u);
    EXPECT_EQ(MixPixels(0x00000000u, 0xffffffffu, 128), 0x80808080u);
    for (uint32_t w = 0; w < 256; ++w) {
        const uint32_t m = MixPixels(0x00ff00ffu, 0xff00ff00u, w);
        // Weights count in 256ths, so 255 does not quite reach the second pixel: (255 × 255 + 128)
        // >> 8 is 254.
        ASSERT_EQ(m >> 24, (255 * w + 128) >> 8) << w;
        ASSERT_EQ(m & 255, (255 * (256 - w) + 128) >> 8) << w;
    }
}

}  // namespace
