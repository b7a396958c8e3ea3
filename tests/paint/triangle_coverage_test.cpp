// Which pixels DrawTriangles covers, against a plain edge-function rasterizer written here: corners
// rounded to 1/256 pixel (halves away from zero) after clamping to ±2^20, a centre on an edge drawn
// when the edge is a bottom or right one. Random and chosen triangles: tiny, huge, degenerate,
// sub-pixel, off the target, far beyond it, with edges and corners on pixel centres.
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "paint/paint_rasterizer.h"
#include "paint_helpers.h"

namespace {
constexpr int kWidth = 40, kHeight = 24;
const Px kMarker{9, 9, 9, 9};

struct Grid {
    int64_t x, y;
};

int64_t Cross(Grid a, Grid b, Grid c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Covered pixels, row-major, one flag each.
std::vector<bool> Expected(const PaintVertex* v) {
    std::vector<bool> covered(size_t(kWidth) * kHeight, false);
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(v[i].x) || !std::isfinite(v[i].y)) return covered;
    const auto snap = [](float c) {
        return int64_t(std::lround(std::clamp(c, -1048576.0f, 1048576.0f) * 256));
    };
    Grid p[3];
    for (int i = 0; i < 3; ++i) p[i] = {snap(v[i].x), snap(v[i].y)};
    if (Cross(p[0], p[1], p[2]) < 0) std::swap(p[1], p[2]);
    if (Cross(p[0], p[1], p[2]) == 0) return covered;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Grid c{256 * int64_t(x) + 128, 256 * int64_t(y) + 128};
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                const Grid a = p[k], b = p[(k + 1) % 3];
                const int64_t w = Cross(a, b, c);
                const bool ownsTies = b.y - a.y > 0 || (b.y == a.y && b.x - a.x < 0);
                inside = inside && (ownsTies ? w >= 0 : w > 0);
            }
            covered[size_t(y) * kWidth + x] = inside;
        }
    return covered;
}

class TriangleCoverageTest : public PaintTest {
  protected:
    std::unique_ptr<Material> solid = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::Zero);
    // Draws the triangle on the marker and compares each pixel with Expected.
    void Check(const PaintVertex* v) {
        RenderTexture target(kWidth, kHeight);
        Fill(target, kMarker);
        PaintRasterizer::Instance().DrawTriangles(target, *solid, {v, 3});
        const std::vector<bool> expected = Expected(v);
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                wrong += (At(target, x, y) != kMarker) != expected[size_t(y) * kWidth + x];
        EXPECT_EQ(wrong, 0) << "(" << v[0].x << ", " << v[0].y << ") (" << v[1].x << ", " << v[1].y << ") ("
                            << v[2].x << ", " << v[2].y << ")";
    }
};

TEST_F(TriangleCoverageTest, ChosenTriangles) {
    const float far = 2097152.0f, inf = std::numeric_limits<float>::infinity();
    const float half = 1.0f / 512;  // half a grid step: where the two ways of rounding part
    const PaintVertex cases[][3] = {
        {{0.5f, 0.5f}, {4.5f, 0.5f}, {0.5f, 4.5f}},  // edges through centres
        {{0.5f, 0.5f}, {0.5f, 4.5f}, {4.5f, 0.5f}},  // the same, turned the other way
        {{0, 0}, {4, 0}, {0, 4}},                    // a diagonal through centres
        {{0, 0}, {8, 8}, {0, 8}},                    // and the other half of its square
        {{0, 0}, {8, 0}, {8, 8}},                    //
        {{1.5f, 1.5f}, {1.5f, 1.5f}, {6, 6}},        // two corners alike
        {{0, 0}, {10, 5}, {20, 10}},                 // a line
        {{3.4f, 3.4f}, {3.6f, 3.4f}, {3.5f, 3.6f}},  // round one centre
        {{3.6f, 3.6f}, {3.7f, 3.6f}, {3.6f, 3.7f}},  // between centres
        {{-10, -10}, {-2, -10}, {-10, -2}},          // off the target
        {{35, 20}, {60, 20}, {35, 40}},              // partly past its far corner
        {{0, 0}, {100, 0}, {far, far / 2}},          // a corner clamped
        {{-far, -far}, {far, -far}, {0, far}},       // the whole target, clamped
        {{-5.67337894f, -5.41210938f}, {52.707489f, 83.6483841f}, {23.6775284f, 10.7586594f}},
        {{-half, 2.5f}, {10, -3 * half}, {10, 8.5f}},        // negative halves of a grid step
        {{0.5f + half, 0.5f}, {6, 0.5f - half}, {0.5f, 6}},  // positive halves
        {{0, 0}, {inf, 0}, {0, 5}},                          // not finite: nothing
    };
    for (const auto& t : cases) Check(t);
}

TEST_F(TriangleCoverageTest, RandomTriangles) {
    std::mt19937 rng(24);
    // Corners anywhere near the target, on the half-pixel and 1/512 grids (ties of every kind), and
    // spread far beyond it.
    std::uniform_real_distribution<float> near(-12.0f, 52.0f), spread(-3e6f, 3e6f);
    std::uniform_int_distribution<int> halves(-16, 100), steps(-4000, 22000);
    const auto corner = [&](int kind) {
        switch (kind) {
            case 0:
                return PaintVertex{near(rng), near(rng)};
            case 1:
                return PaintVertex{halves(rng) * 0.5f, halves(rng) * 0.5f};
            case 2:
                return PaintVertex{steps(rng) / 512.0f, steps(rng) / 512.0f};
            default:
                return PaintVertex{spread(rng), spread(rng)};
        }
    };
    std::uniform_int_distribution<int> kinds(0, 3);
    for (int i = 0; i < 20000; ++i) {
        const int kind = i % 4, other = kinds(rng);
        const PaintVertex v[3] = {corner(kind), corner(kind), corner(other)};
        Check(v);
        if (HasFailure()) return;
    }
}

// A triangle owns the centres on its bottom and right edges, and a corner rounded to the grid may move
// onto a centre: the target must count those pixels as written, or a later Clear to its old colour
// leaves them behind.
TEST_F(TriangleCoverageTest, ClearRemovesEveryPixelDrawn) {
    const float justShort = 4.5f - 0.4f / 256;  // rounds onto the centre 4.5
    const PaintVertex cases[][3] = {
        {{4.5f, 4.5f}, {0.5f, 4.5f}, {4.5f, 0.5f}},  // its bottom and right edges through centres
        {{justShort, justShort}, {0.5f, justShort}, {justShort, 0.5f}},
    };
    for (const auto& v : cases) {
        RenderTexture target(kWidth, kHeight);
        Fill(target, kMarker);
        PaintRasterizer::Instance().DrawTriangles(target, *solid, {v, 3});
        ASSERT_NE(At(target, 4, 4), kMarker);
        Fill(target, kMarker);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) EXPECT_EQ(At(target, x, y), kMarker) << x << "," << y;
    }
}
}  // namespace
