// Triangle lists: which pixels a triangle owns, how colours and texture coordinates spread across it.
#include <gtest/gtest.h>

#include <random>

#include "raster_helpers.h"

namespace {

RasterCall TrianglesCall(const std::vector<RasterVertex>& v, const RasterImage* image, RasterBlend blend,
                         RasterRect clip) {
    RasterCall c;
    c.op = RasterCall::Op::Triangles;
    c.vertices = v.data();
    c.count = uint32_t(v.size());
    c.image = image;
    c.blend = blend;
    c.clip = clip;
    return c;
}

RasterVertex V(float x, float y, uint32_t argb = 0xffffffffu, float u = 0, float v = 0) {
    return {x, y, uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24), u, v};
}

TEST(Triangles, SharedEdgesAreDrawnOnce) {
    // A fan of triangles about a middle point and a grid of split squares, all with fractional and
    // on-centre corners, drawn adding a dim grey: each covered pixel is added to exactly once.
    constexpr int kW = 64, kH = 64;
    std::vector<RasterVertex> v;
    const uint32_t grey = 0xff101010u;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> jitter(-0.5f, 0.5f);
    const float cx = 32.5f, cy = 31.5f;  // on a pixel centre
    const std::vector<std::pair<float, float>> rim{{2.5f, 2.5f},   {30.3f, 1},  {61.5f, 2.5f}, {62, 33.7f},
                                                   {61.5f, 61.5f}, {20, 62.5f}, {2.5f, 61.5f}, {1, 30}};
    for (size_t i = 0; i < rim.size(); ++i) {
        const auto [ax, ay] = rim[i];
        const auto [bx, by] = rim[(i + 1) % rim.size()];
        v.push_back(V(cx, cy, grey));
        v.push_back(V(ax, ay, grey));
        v.push_back(V(bx, by, grey));
    }
    Canvas fan(kW, kH, 0xff000000u);
    DrawAll(fan, {TrianglesCall(v, nullptr, RasterBlend::Add, fan.whole())});
    for (uint32_t p : fan.pixels) ASSERT_TRUE(p == 0xff000000u || p == 0xff101010u) << std::hex << p;

    // A grid whose inner corners are shared, some exactly on pixel centres and edges.
    v.clear();
    float gx[5], gy[5];
    for (int i = 0; i < 5; ++i) {
        gx[i] = 4 + 14 * i + (i % 4 ? jitter(rng) : 0);
        gy[i] = 4 + 14 * i + (i == 2 ? 0.5f : 0);
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            const RasterVertex a = V(gx[i], gy[j], grey), b = V(gx[i + 1], gy[j], grey);
            const RasterVertex c = V(gx[i], gy[j + 1], grey), d = V(gx[i + 1], gy[j + 1], grey);
            for (RasterVertex t : {a, b, d, a, d, c}) v.push_back(t);
        }
    }
    Canvas grid(kW, kH, 0xff000000u);
    DrawAll(grid, {TrianglesCall(v, nullptr, RasterBlend::Add, grid.whole())});
    int covered = 0;
    for (uint32_t p : grid.pixels) {
        ASSERT_TRUE(p == 0xff000000u || p == 0xff101010u) << std::hex << p;
        covered += p != 0xff000000u;
    }
    EXPECT_EQ(covered, 56 * 56);
}

TEST(Triangles, TurnedCopiesSideBySideShareTheirEdge) {
    // Two plain copies turned by 30° about one point, the second starting where the first ends: added
    // in dim grey, no pixel gets both.
    Canvas c(64, 64, 0xff000000u);
    std::vector<RasterCall> calls;
    for (float left : {10.0f, 30.0f}) {
        RasterCall q;
        q.op = RasterCall::Op::Copy;
        q.blend = RasterBlend::Add;
        q.r = q.g = q.b = 0x10;
        q.dx = left, q.dy = 12.3f, q.dw = 20, q.dh = 25.5f;
        q.angle = 30, q.pivotX = 31.7f - left, q.pivotY = 20;
        q.clip = c.whole();
        calls.push_back(q);
    }
    DrawAll(c, calls);
    int covered = 0;
    for (uint32_t p : c.pixels) {
        ASSERT_TRUE(p == 0xff000000u || p == 0xff101010u) << std::hex << p;
        covered += p != 0xff000000u;
    }
    EXPECT_NEAR(covered, 40 * 25.5, 40);  // the two rectangles' area
}

TEST(Triangles, TwoHalvesOfARectangleMatchItsFill) {
    Canvas halves(40, 30, 0xff405060u), fill(40, 30, 0xff405060u);
    const uint32_t colour = 0x90c08020u;
    const std::vector<RasterVertex> v{V(3.3f, 4.5f, colour), V(30.7f, 4.5f, colour),  V(30.7f, 25.1f, colour),
                                      V(3.3f, 4.5f, colour), V(30.7f, 25.1f, colour), V(3.3f, 25.1f, colour)};
    DrawAll(halves, {TrianglesCall(v, nullptr, RasterBlend::Blend, halves.whole())});
    DrawAll(fill, {FillCall(3.3f, 4.5f, 27.4f, 20.6f, colour, fill.whole())});
    EXPECT_EQ(halves.pixels, fill.pixels);
}

TEST(Triangles, ColoursAndTextureSpreadAcrossTheTriangle) {
    // Corner colours red, green, blue: at a corner's pixel its own colour leads, in the middle all mix.
    Canvas c(64, 64, 0u);
    const std::vector<RasterVertex> rgb{V(0, 0, 0xffff0000u), V(64, 0, 0xff00ff00u), V(0, 64, 0xff0000ffu)};
    DrawAll(c, {TrianglesCall(rgb, nullptr, RasterBlend::None, c.whole())});
    EXPECT_EQ(c.at(0, 0), 0xfffb0202u);    // centre (0.5, 0.5): weights 126/128, 1/128, 1/128
    EXPECT_EQ(c.at(21, 21), 0xff545656u);  // 21.5 / 64 of green and of blue
    EXPECT_EQ(c.at(40, 40), 0u);           // past the long edge

    // A 2 × 2 picture mapped over a square, nearest: each quarter shows its texel times the colour.
    const RasterImage quad(2, 2, {0xffff0000u, 0xff00ff00u, 0xff0000ffu, 0xffffffffu});
    const uint32_t half = 0xff808080u;
    const std::vector<RasterVertex> square{V(0, 0, half, 0, 0), V(64, 0, half, 1, 0),  V(64, 64, half, 1, 1),
                                           V(0, 0, half, 0, 0), V(64, 64, half, 1, 1), V(0, 64, half, 0, 1)};
    Canvas t(64, 64, 0u);
    DrawAll(t, {TrianglesCall(square, &quad, RasterBlend::None, t.whole())}, 1, false);
    EXPECT_EQ(t.at(10, 10), 0xff800000u);
    EXPECT_EQ(t.at(50, 10), 0xff008000u);
    EXPECT_EQ(t.at(10, 50), 0xff000080u);
    EXPECT_EQ(t.at(50, 50), 0xff808080u);

    // All three corners on one texture coordinate: that one texel everywhere, smooth or not.
    std::vector<RasterVertex> one = square;
    for (RasterVertex& p : one) p.u = 0.75f, p.v = 0.25f, p.r = p.g = p.b = p.a = 255;
    for (bool smooth : {true, false}) {
        Canvas s(64, 64, 0u);
        DrawAll(s, {TrianglesCall(one, &quad, RasterBlend::Blend, s.whole())}, 1, smooth);
        EXPECT_EQ(std::count(s.pixels.begin(), s.pixels.end(), 0xff00ff00u), 64 * 64);
    }
}

TEST(Triangles, BadCornersAreSkippedAndFarOnesCut) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Pixels drawn on a 16 × 16 canvas.
    const std::vector<std::pair<std::vector<RasterVertex>, int>> cases{
        {{V(nan, 0), V(16, 0), V(0, 16)}, 0},                    // NaN corner
        {{V(0, 0), V(16, 0), V(0, 0)}, 0},                       // no area
        {{V(0, 0), V(16, 0), V(0, 0, 0xffffffffu, nan, 0)}, 0},  // NaN texture coordinate
        {{V(0, 0), V(16, 0), V(16, 16), V(1, 1)}, 136},          // the diagonal's centres on a left edge
        {{V(-1e30f, -1e30f), V(3e30f, -1e30f), V(-1e30f, 3e30f)}, 256},  // far beyond, over everything
        {{V(-1e30f, 8), V(1e30f, 8), V(0, 1e30f)}, 128},                 // the bottom half, cut far out
    };
    for (const auto& [vertices, drawn] : cases) {
        Canvas c(16, 16, 0u);
        DrawAll(c, {TrianglesCall(vertices, nullptr, RasterBlend::None, c.whole())});
        EXPECT_EQ(16 * 16 - std::count(c.pixels.begin(), c.pixels.end(), 0u), drawn) << vertices[0].x;
    }
    // The right-angled case: exactly the pixels on or right of the diagonal.
    Canvas c(16, 16, 0u);
    DrawAll(c, {TrianglesCall({V(0, 0), V(16, 0), V(16, 16)}, nullptr, RasterBlend::None, c.whole())});
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) ASSERT_EQ(c.at(x, y) != 0, x >= y) << x << ", " << y;
    }
}

}  // namespace
