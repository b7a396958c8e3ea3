// Calls at the limits: empty or inverted rectangles, NaN and huge numbers, clips and targets that do not
// meet, tiny pictures stretched, invisible tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "raster_helpers.h"

namespace {

// Opaque, so a pixel that loses its alpha counts as changed just like one that takes another
// colour.
constexpr uint32_t kBack = 0xff102030u;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Below the float maximum of about 3.4e38, so 2 * kHuge is still a finite number and the huge copy
// below has a finite width.
constexpr float kHuge = 1e38f;

class EdgeCases : public ::testing::Test {
  protected:
    // Each call gets a fresh canvas and a single thread, so no case can hide or cause a change
    // seen in another.
    Canvas Draw(const RasterCall& call) {
        Canvas c(32, 24, kBack);
        DrawAll(c, {call});
        return c;
    }
    // Pixels that differ from the background.
    static int Changed(const Canvas& c) {
        return int(std::count_if(c.pixels.begin(), c.pixels.end(), [](uint32_t p) { return p != kBack; }));
    }
    // The minimum alpha of 1 leaves no texel fully transparent, so a copy that draws nothing
    // cannot be explained by an invisible picture.
    RasterImage image_{4, 4, NoisePixels(4, 4, 1, 1)};
    // Must match the size of the canvas made in Draw; as a clip it then cuts nothing off.
    RasterRect all_{0, 0, 32, 24};
};

TEST_F(EdgeCases, DegenerateCallsDrawNothing) {
    std::vector<std::pair<const char*, RasterCall>> cases;
    cases.push_back({"zero width fill", FillCall(4, 4, 0, 10, 0xffffffffu, all_)});
    cases.push_back({"negative fill", FillCall(10, 10, -5, -5, 0xffffffffu, all_)});
    cases.push_back({"NaN fill", FillCall(kNaN, 0, 10, 10, 0xffffffffu, all_)});
    cases.push_back({"fill off the target", FillCall(40, 30, 10, 10, 0xffffffffu, all_)});
    cases.push_back({"clip outside the target", FillCall(0, 0, 32, 24, 0xffffffffu, {-50, -50, -1, -1})});
    cases.push_back({"inverted clip", FillCall(0, 0, 32, 24, 0xffffffffu, {20, 20, 10, 10})});
    // The square spans 3.6 to 4.4 on both axes. The nearest pixel centres are 3.5 and 4.5, so it
    // covers none although it has an area.
    cases.push_back({"fill between centres", FillCall(3.6f, 3.6f, 0.8f, 0.8f, 0xffffffffu, all_)});
    // A valid copy that would draw. Each case below starts from it again and spoils one property,
    // so that property alone must stop the drawing.
    RasterCall copy = CopyCall(image_, 2, 2, 10, 10, all_);
    RasterCall c = copy;
    c.dw = -10;
    cases.push_back({"negative copy", c});
    c = copy, c.sw = 0;
    cases.push_back({"empty source", c});
    // The source window is still 4 wide, so it spans columns 10 to 14 of a picture that ends at 4.
    c = copy, c.sx = 10;
    cases.push_back({"source beside the picture", c});
    c = copy, c.dy = kNaN;
    cases.push_back({"NaN copy", c});
    c = copy, c.angle = std::nan("");
    cases.push_back({"NaN angle", c});
    // The width stays 10, which is lost in float precision beside 1e38: both edges fall on the
    // same far-off place.
    c = copy, c.dx = -kHuge;
    cases.push_back({"huge copy off the left", c});
    c = copy, c.a = 0;
    cases.push_back({"invisible tint", c});
    // Adding scales the source colour by its alpha first, so alpha 0 adds zero to every channel.
    c = copy, c.blend = RasterBlend::Add, c.a = 0;
    cases.push_back({"invisible added", c});
    for (const auto& [name, call] : cases) EXPECT_EQ(Changed(Draw(call)), 0) << name;
}

TEST_F(EdgeCases, HugeCopiesAreCutToTheTarget) {
    // The target sees only the middle of a picture stretched over 2e38 pixels, turned or not.
    RasterCall c = CopyCall(image_, -kHuge, -kHuge, 2 * kHuge, 2 * kHuge, all_);
    // The pivot counts from the rectangle's corner, so half the size puts it on the target's pixel
    // (0, 0) and a turn keeps the picture's middle there. Without blending the sample itself is
    // stored, whatever its alpha.
    c.blend = RasterBlend::None, c.pivotX = kHuge, c.pivotY = kHuge;
    for (double angle : {0.0, 45.0}) {
        c.angle = angle;
        const Canvas drawn = Draw(c);
        EXPECT_NE(drawn.at(0, 0), kBack) << angle;
        // One texel is about 5e37 pixels wide, so all 768 pixels must get the same sample, with no
        // seam or rounding jump between them.
        EXPECT_EQ(std::count(drawn.pixels.begin(), drawn.pixels.end(), drawn.at(0, 0)), 32 * 24) << angle;
    }
}

TEST_F(EdgeCases, AnInvisibleTintWithoutBlendingStillWrites) {
    RasterCall c = CopyCall(image_, 0, 0, 4, 4, all_);
    c.blend = RasterBlend::None, c.a = 0;
    const Canvas drawn = Draw(c);
    // The copy is unscaled, so pixel (0, 0) takes texel (0, 0): its colour survives and only the
    // alpha byte becomes 0. With blending, the same tint draws nothing.
    EXPECT_EQ(drawn.at(0, 0), image_.row(0)[0] & 0x00ffffffu);
    EXPECT_EQ(drawn.at(4, 0), kBack);
}

TEST_F(EdgeCases, OneTexelStretchedFillsItsRectangleExactly) {
    const RasterImage dot(1, 1, {0xff804020u});
    for (bool smooth : {true, false}) {
        Canvas c(32, 24, kBack);
        RasterCall call = CopyCall(dot, 2.5f, 3.2f, 20, 11.6f, all_);
        DrawAll(c, {call}, 1, smooth);
        for (int y = 0; y < 24; ++y) {
            // A centre on the left edge belongs to the rectangle and one on the right edge does
            // not: pixel 2 (centre 2.5) is in, pixel 22 (centre 22.5) is out. A single texel has
            // no neighbour to mix with, so smooth filtering must not soften the border either.
            for (int x = 0; x < 32; ++x) {
                // Centres x + 0.5 in [2.5, 22.5) and y + 0.5 in [3.2, 14.8).
                const bool inside = x >= 2 && x < 22 && y >= 3 && y < 15;
                ASSERT_EQ(c.at(x, y), inside ? 0xff804020u : kBack) << x << ", " << y;
            }
        }
    }
}

TEST_F(EdgeCases, BadTargetsAndImagesAreRefused) {
    Rasterizer r(1);
    const RasterCall fill = FillCall(0, 0, 32, 24, 0xffffffffu, all_);
    Canvas c(32, 24, kBack);
    RasterTarget t = c.target();
    // The pitch is in bytes: 16 hold 4 pixels, while a row of 32 needs 128.
    t.pitch = 16;  // shorter than a row
    r.Draw(t, {&fill, 1}, {&all_, 1});
    // 130 bytes are enough for a row, but not a multiple of the 4 bytes of a pixel.
    t = c.target(), t.pitch = 32 * 4 + 2;  // rows that would not start on a pixel
    r.Draw(t, {&fill, 1}, {&all_, 1});
    t = c.target(), t.pixels = nullptr;
    r.Draw(t, {&fill, 1}, {&all_, 1});
    EXPECT_EQ(Changed(c), 0);
    // A pixel buffer of the wrong size becomes a transparent picture.
    const RasterImage wrong(3, 3, std::vector<uint32_t>(5, 0xffffffffu));
    // Only 5 of the 9 pixels were supplied, yet the last texel must be readable and zero.
    EXPECT_EQ(wrong.row(2)[2], 0u);
    EXPECT_EQ(wrong.spanBegin(1), wrong.spanEnd(1));
    EXPECT_FALSE(wrong.opaque());
    // Past the largest picture: empty, and a copy from it draws nothing.
    const RasterImage huge(1 << 16, 1 << 15, {});
    // 65536 × 32768 is 2^31 texels, one more than a signed 32-bit count can hold.
    EXPECT_EQ(huge.width(), 0);
    EXPECT_EQ(huge.bytes(), 0u);
    r.Draw(c.target(), std::vector<RasterCall>{CopyCall(huge, 0, 0, 32, 24, all_)}, {&all_, 1});
    EXPECT_EQ(Changed(c), 0);
}

TEST(RasterImage, SpansAndOpacity) {
    // The last one is white with alpha 0: visibility is decided by alpha, not by colour.
    const uint32_t o = 0xff000000u, h = 0x80000000u, _ = 0x00ffffffu;
    // A span runs from the first visible texel to one past the last. Row 0 gives [1, 3), row 1 is
    // empty, and row 2 gives [0, 4) with its transparent middle included.
    const RasterImage image(4, 3, {_, o, h, _, /**/ _, _, _, _, /**/ h, _, _, o});
    EXPECT_EQ(image.spanBegin(0), 1);
    EXPECT_EQ(image.spanEnd(0), 3);
    EXPECT_EQ(image.spanBegin(1), image.spanEnd(1));
    EXPECT_EQ(image.spanBegin(2), 0);
    EXPECT_EQ(image.spanEnd(2), 4);
    EXPECT_FALSE(image.opaque());
    EXPECT_TRUE(RasterImage(2, 1, {o, 0xff123456u}).opaque());
    EXPECT_FALSE(image.transparent());
    EXPECT_TRUE(RasterImage(2, 1, {_, _}).transparent());
    EXPECT_GE(image.bytes(), 12 * sizeof(uint32_t));
}

}  // namespace

// A picture rewritten in part has the spans and flags of one made with those pixels.
TEST(RasterImageRewriteTest, SpansAndFlagsFollowThePixels) {
    // Writes exactly three pixels a row, the width of every rectangle rewritten below (2 to 5 and
    // 0 to 3); a wider rectangle needs another filler.
    const auto fill = [](uint32_t argb) { return [argb](int, uint32_t* p) { std::fill(p, p + 3, argb); }; };
    RasterImage image(8, 4, std::vector<uint32_t>(32, 0));
    ASSERT_TRUE(image.transparent());
    // The corners are (2, 1) and (5, 3), the far ones excluded, so rows 1 and 2 change and row 0
    // keeps its empty span.
    image.Rewrite(2, 1, 5, 3, fill(0x80ff0000u));
    EXPECT_FALSE(image.transparent());
    EXPECT_FALSE(image.opaque());
    EXPECT_EQ(image.spanBegin(1), 2);
    EXPECT_EQ(image.spanEnd(2), 5);
    EXPECT_EQ(image.spanBegin(0), image.spanEnd(0));
    // Spans and flags must shrink again too, not just grow with what is written.
    image.Rewrite(2, 1, 5, 3, fill(0));
    EXPECT_TRUE(image.transparent());

    RasterImage solid(3, 2, std::vector<uint32_t>(6, 0xff00ff00u));
    ASSERT_TRUE(solid.opaque());
    solid.Rewrite(0, 1, 3, 2, fill(0x10000000u));
    EXPECT_FALSE(solid.opaque());
    // Row 0 was never rewritten, so the picture is opaque again only if the flag takes both rows
    // into account.
    solid.Rewrite(0, 1, 3, 2, fill(0xff123456u));
    EXPECT_TRUE(solid.opaque());
}
