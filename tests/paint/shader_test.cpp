// What the "Paint" and "Scribble" programs make of their properties, read back through a copy blend
// (One, Zero), which writes fragments unchanged.
#include "paint_helpers.h"

namespace {
using B = BlendFactor;

class ShaderTest : public PaintTest {
  protected:
    // The fragment a material makes of a one-texel picture.
    static Px Fragment(Material& m, Texture* picture, Px under = {0, 0, 0, 0}) {
        RenderTexture rt(5, 1);
        Fill(rt, under);
        Stamp(rt, Rect(0, 0, 5, 1), picture, m);
        return At(rt, 4, 0);
    }
};

TEST_F(ShaderTest, PaintTintsColourByColorAndFactorAAndAlphaByAlpha) {
    struct Case {
        float factorA, alpha;
        Px expected;
    };
    // Texel (200, 100, 50, 255) under "_Color" (0.5, 1, 0, 0.2): the colour's alpha is never read.
    const Case cases[] = {
        {1, 1, {100, 100, 0, 255}},   // full tint
        {0, 1, {200, 100, 50, 255}},  // erasing: the texel's own colour
        {0.5f, 1, {150, 100, 25, 255}}, {1, 0.5f, {100, 100, 0, 128}},
        {3, 1, {100, 100, 0, 255}},  // clamped to 1
    };
    auto picture = Solid(5, 1, {200, 100, 50, 255});
    for (const Case& c : cases) {
        auto m = BlendMaterial(PaintShader(), B::One, B::Zero);
        m->SetColor("_Color", Color(0.5f, 1, 0, 0.2f));
        m->SetFloat("_FactorA", c.factorA);
        m->SetFloat("_Alpha", c.alpha);
        EXPECT_EQ(Fragment(*m, picture.get()), c.expected)
            << "_FactorA " << c.factorA << " _Alpha " << c.alpha;
    }
}

TEST_F(ShaderTest, MaskScalesAlphaAndPremultipliedColour) {
    auto picture = Solid(5, 1, {200, 100, 50, 255});
    auto mask = Solid(5, 1, {0, 0, 0, 128});
    auto straight = BlendMaterial(PaintShader(), B::One, B::Zero);
    straight->SetTexture("_MaskTex", mask.get());
    EXPECT_EQ(Fragment(*straight, picture.get()), (Px{200, 100, 50, 128}));
    auto premultiplied = BlendMaterial(PaintShader(), B::One, B::OneMinusSrcAlpha);
    premultiplied->SetTexture("_MaskTex", mask.get());
    EXPECT_EQ(Fragment(*premultiplied, picture.get()), (Px{100, 50, 25, 128}));
}

TEST_F(ShaderTest, ScribbleShowsTheSourceOnlyWhereTheMaskHasAlpha) {
    // Four source colours seen through stroke alphas 0, 5, 128 and 255, with the canvas cutoff 0.02.
    auto source = MakeTexture(4, 1, [](int x, int) { return Px{uint8_t(50 * x + 10), 90, 200, 255}; });
    auto strokes = MakeTexture(4, 1, [](int x, int) {
        return Px{255, 0, 0, uint8_t(x == 0 ? 0 : x == 1 ? 5 : x == 2 ? 128 : 255)};
    });
    RenderTexture stroke(4, 1);
    Graphics::Blit(strokes.get(), &stroke);
    auto m = BlendMaterial(ScribbleShader(), B::One, B::Zero, 0.02f);
    m->SetTexture("_SourceTex", source.get());
    m->SetTexture("_RenderTex", &stroke);
    m->SetColor("_Color", Color(0, 0, 0, 1));  // not read by the scribble program

    const Px marker{1, 2, 3, 4};
    RenderTexture canvas(4, 1);
    Fill(canvas, marker);
    Stamp(canvas, Rect(0, 0, 4, 1), canvas.texture().get(), *m);
    EXPECT_EQ(At(canvas, 0, 0), marker);
    EXPECT_EQ(At(canvas, 1, 0), marker);  // alpha 5 is below the cutoff
    EXPECT_EQ(At(canvas, 2, 0), (Px{110, 90, 200, 128}));
    EXPECT_EQ(At(canvas, 3, 0), (Px{160, 90, 200, 255}));

    m->SetFloat("_Alpha", 0.5f);
    Stamp(canvas, Rect(0, 0, 4, 1), canvas.texture().get(), *m);
    EXPECT_EQ(At(canvas, 2, 0), (Px{110, 90, 200, 64}));
}

TEST_F(ShaderTest, ScribbleWithoutSourceShowsNothing) {
    RenderTexture stroke(2, 1);
    Fill(stroke, {255, 255, 255, 255});
    auto m = BlendMaterial(ScribbleShader(), B::One, B::Zero, 0.02f);
    m->SetTexture("_RenderTex", &stroke);
    RenderTexture canvas(2, 1);
    Fill(canvas, {1, 2, 3, 4});
    Stamp(canvas, Rect(0, 0, 2, 1), canvas.texture().get(), *m);
    EXPECT_EQ(At(canvas, 1, 0), (Px{1, 2, 3, 4}));
}
}  // namespace
