// Blend pairs and the cutoff, on the bytes of a small render target: a row of seven equal pixels, so
// both the four-pixel loops and their remainder are checked.
#include "paint_helpers.h"

namespace {
constexpr int kWidth = 7;

struct BlendCase {
    BlendFactor src, dst;
    float cutoff;
    Px fragment, pixel, expected;
};

// A "Paint" material with white tint and alpha 1 passes its texel on unchanged as the fragment.
Px Blend(const BlendCase& c) {
    RenderTexture rt(kWidth, 1);
    Fill(rt, c.pixel);
    auto texture = Solid(kWidth, 1, c.fragment);
    auto material = BlendMaterial(PaintShader(), c.src, c.dst, c.cutoff);
    Stamp(rt, Rect(0, 0, kWidth, 1), texture.get(), *material);
    for (int x = 1; x < kWidth; ++x) EXPECT_EQ(At(rt, x, 0), At(rt, 0, 0)) << "pixel " << x;
    return At(rt, 0, 0);
}

using B = BlendFactor;
class BlendTest : public PaintTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendTest, WritesExpectedBytes) {
    const BlendCase& c = GetParam();
    EXPECT_EQ(Blend(c), c.expected);
}

// Expected bytes follow result = min(255, round(f × sf / 255) + round(d × df / 255)) per channel.
INSTANTIATE_TEST_SUITE_P(
    Pairs, BlendTest,
    ::testing::Values(
        // The painter's pairs.
        BlendCase{
            B::One, B::OneMinusSrcAlpha, 0, {100, 50, 0, 128}, {200, 100, 50, 255}, {200, 100, 25, 255}},
        BlendCase{
            B::SrcAlpha, B::OneMinusSrcAlpha, 0, {255, 0, 0, 128}, {0, 0, 255, 255}, {128, 0, 127, 191}},
        BlendCase{B::SrcAlpha, B::SrcAlpha, 0, {255, 255, 0, 128}, {200, 0, 100, 200}, {228, 128, 50, 164}},
        BlendCase{B::Zero, B::OneMinusSrcAlpha, 0, {10, 20, 30, 64}, {200, 100, 50, 255}, {150, 75, 37, 191}},
        BlendCase{B::One, B::Zero, 0, {10, 20, 30, 40}, {200, 100, 50, 255}, {10, 20, 30, 40}},
        BlendCase{B::SrcAlpha, B::One, 0, {255, 0, 0, 128}, {200, 10, 0, 200}, {255, 10, 0, 255}},
        // Factors that read the pixel.
        BlendCase{B::DstColor, B::Zero, 0, {200, 100, 50, 255}, {128, 255, 0, 64}, {100, 100, 0, 64}},
        BlendCase{B::OneMinusDstAlpha, B::One, 0, {100, 100, 100, 100}, {50, 60, 70, 200}, {72, 82, 92, 222}},
        BlendCase{B::SrcAlphaSaturate, B::One, 0, {200, 200, 200, 100}, {0, 0, 0, 200}, {43, 43, 43, 255}},
        BlendCase{B::SrcColor,
                  B::OneMinusSrcColor,
                  0,
                  {255, 128, 0, 255},
                  {100, 100, 100, 100},
                  {255, 114, 100, 255}},
        // Cutoff: 0.02 keeps alpha 6 (6 / 255 ≥ 0.02) and discards 5; 0.01 keeps 3 and discards 2.
        BlendCase{B::One, B::Zero, 0.02f, {10, 20, 30, 5}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        BlendCase{B::One, B::Zero, 0.02f, {10, 20, 30, 6}, {1, 2, 3, 4}, {10, 20, 30, 6}},
        BlendCase{B::SrcAlpha, B::One, 0.01f, {255, 255, 255, 2}, {1, 2, 3, 4}, {1, 2, 3, 4}},
        BlendCase{B::SrcAlpha, B::One, 0.01f, {255, 255, 255, 3}, {1, 2, 3, 4}, {4, 5, 6, 4}},
        BlendCase{
            B::Zero, B::OneMinusSrcAlpha, 0.01f, {0, 0, 0, 2}, {100, 100, 100, 100}, {100, 100, 100, 100}},
        BlendCase{
            B::SrcAlpha, B::SrcAlpha, 0.5f, {255, 255, 255, 127}, {100, 100, 100, 100}, {100, 100, 100, 100}},
        BlendCase{
            B::DstColor, B::Zero, 0.5f, {255, 255, 255, 127}, {100, 100, 100, 100}, {100, 100, 100, 100}},
        // Without a cutoff a fully transparent fragment still replaces under (One, Zero).
        BlendCase{B::One, B::Zero, 0, {10, 20, 30, 0}, {1, 2, 3, 4}, {10, 20, 30, 0}}));

TEST_F(PaintTest, CutoffAboveOneDiscardsEverything) {
    const Px pixel{1, 2, 3, 4};
    EXPECT_EQ(Blend({B::One, B::Zero, 1.5f, {10, 20, 30, 255}, pixel, {}}), pixel);
}
}  // namespace
