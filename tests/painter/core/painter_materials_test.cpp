// The painter's materials as Init and the erase toggle set them, and what each pen blend does to the
// canvas pixels it stamps over.
#include "paint/material.h"
#include "painter_fixture.h"

namespace {
struct Blend {
    float src, dst, cutoff;
};

Blend BlendOf(const Material* m) {
    return {m->GetFloat("_BlendSrc"), m->GetFloat("_BlendDst"), m->GetFloat("_Cutoff")};
}

void ExpectBlend(const Material* m, Blend want, const std::string& what) {
    ASSERT_NE(m, nullptr) << what;
    const Blend got = BlendOf(m);
    EXPECT_EQ(got.src, want.src) << what;
    EXPECT_EQ(got.dst, want.dst) << what;
    EXPECT_FLOAT_EQ(got.cutoff, want.cutoff) << what;
}

std::string Name(PaintType type, bool erase) {
    const char* names[] = {"Scribble", "DrawLine", "DrawColorfulLine"};
    const std::string base = type == PaintType::None ? "None" : names[int(type)];
    return erase ? base + " erasing" : base;
}
}  // namespace

// One stamp of a white pen at half alpha (tinted red by the pen colour) on the reset canvas of each
// mode, canvas colour (0.2, 0.4, 0.6). Expected: fragment × source factor + pixel × destination factor,
// in bytes, with the fragment (255, 0, 0, 128).
TEST_F(PainterTest, EachPenBlendPairOnTheResetCanvas) {
    struct Case {
        PaintType type;
        bool erase;
        Blend pen;
        float penAlpha;
        Px background, stamped;
    };
    const Case cases[] = {
        {PaintType::None, false, {5, 10, 0.01f}, 1, {51, 102, 153, 0}, {153, 51, 76, 64}},
        {PaintType::Scribble, false, {5, 1, 0.01f}, 1, {51, 102, 153, 0}, {179, 102, 153, 64}},
        {PaintType::DrawLine, false, {5, 10, 0}, 1, {0, 0, 0, 0}, {128, 0, 0, 64}},
        {PaintType::DrawColorfulLine, false, {5, 10, 0}, 1, {0, 0, 0, 0}, {128, 0, 0, 64}},
        // Erasing keeps (1 − fragment alpha) of the pixel; the canvas starts opaque.
        {PaintType::None, true, {0, 10, 0.01f}, 1, {51, 102, 153, 255}, {25, 51, 76, 127}},
        {PaintType::Scribble, true, {0, 10, 0.01f}, 1, {51, 102, 153, 255}, {25, 51, 76, 127}},
        {PaintType::DrawLine, true, {0, 10, 0.01f}, 1, {255, 255, 255, 255}, {127, 127, 127, 127}},
    };
    const auto pen = Solid(4, 4, {255, 255, 255, 128});
    for (const Case& c : cases) {
        const std::string what = Name(c.type, c.erase);
        RenderTexturePainter* p = MakePainter(c.type, 16, 16, what);
        p->penTex = pen.get();
        p->m_canvasColor = {0.2f, 0.4f, 0.6f, 0.5f};
        p->m_isEraser = c.erase;
        p->Init();
        ExpectBlend(p->penMat(), c.pen, what);
        EXPECT_FLOAT_EQ(p->penMat()->GetFloat("_Alpha"), c.penAlpha) << what;
        EXPECT_EQ(p->penMat()->GetColor("_Color"), Color::red()) << what;
        EXPECT_EQ(At(p, 8, 8), c.background) << what;

        p->ClickDraw(ScreenAt(p, 8, 8));
        EXPECT_EQ(At(p, 8, 8), c.stamped) << what;
        EXPECT_EQ(At(p, 6, 6), c.stamped) << what;     // the stamp's top-left pixel
        EXPECT_EQ(At(p, 5, 8), c.background) << what;  // just left of it
        EXPECT_EQ(At(p, 10, 8), c.background) << what;
    }
}

// The pens that carry a cutoff of 0.01 drop texels of alpha 2 (below 0.01 × 255) and draw alpha 3; the
// line pens have none and draw even alpha 1.
TEST_F(PainterTest, PenCutoffDropsFaintTexels) {
    struct Case {
        PaintType type;
        uint8_t alpha;
        bool drawn;
    };
    const Case cases[] = {{PaintType::None, 2, false},
                          {PaintType::None, 3, true},
                          {PaintType::Scribble, 2, false},
                          {PaintType::Scribble, 3, true},
                          {PaintType::DrawLine, 1, true}};
    for (const Case& c : cases) {
        const std::string what = Name(c.type, false) + " alpha " + std::to_string(c.alpha);
        RenderTexturePainter* p = MakePainter(c.type, 16, 16, what);
        const auto pen = Solid(4, 4, {255, 255, 255, c.alpha});
        p->penTex = pen.get();
        p->m_canvasColor = {0, 0, 0, 0};  // a faint red stamp shows on black
        p->Init();
        const Px before = At(p, 8, 8);
        p->ClickDraw(ScreenAt(p, 8, 8));
        EXPECT_EQ(At(p, 8, 8) != before, c.drawn) << what;
    }
}

TEST_F(PainterTest, CanvasMaterialOfEachType) {
    const auto source = Solid(4, 4, {1, 2, 3, 255});
    const auto mask = Solid(4, 4, {0, 0, 0, 255});
    struct Case {
        PaintType type;
        const char* shader;
        Blend blend;
        Color colour;
        const char* targetProperty;
    };
    const Color canvas{0.2f, 0.4f, 0.6f, 0.5f};
    const Case cases[] = {
        {PaintType::Scribble, "Scribble", {5, 10, 0.02f}, canvas, "_RenderTex"},
        {PaintType::DrawLine, "Paint", {1, 10, 0}, Color::white(), "_MainTex"},
        {PaintType::DrawColorfulLine, "Paint", {1, 10, 0}, Color::white(), "_MainTex"},
        {PaintType::None, "Paint", {5, 10, 0.02f}, canvas, "_MainTex"},
        {PaintType(7), "Paint", {5, 10, 0.02f}, canvas, "_MainTex"},  // any other value: as None
    };
    for (const Case& c : cases) {
        const std::string what = c.shader + std::string(" ") + std::to_string(int(c.type));
        RenderTexturePainter* p = MakePainter(c.type, 16, 16, what);
        p->m_canvasColor = canvas;
        p->m_sourceTex = source.get();
        p->m_maskTex = mask.get();
        p->m_cullMode = CullMode::Off;
        p->Init();
        const Material* m = p->canvasMat();
        ExpectBlend(m, c.blend, what);
        EXPECT_EQ(m->shader()->name(), c.shader) << what;
        EXPECT_EQ(m->GetColor("_Color"), c.colour) << what;
        EXPECT_FLOAT_EQ(m->GetFloat("_Alpha"), 1) << what;
        EXPECT_FLOAT_EQ(m->GetFloat("_CullMode"), 0) << what;
        EXPECT_EQ(m->GetRenderTexture(c.targetProperty), p->renderTexture()) << what;
        EXPECT_EQ(m->GetTexture("_MaskTex"), mask.get()) << what;
        if (c.type == PaintType::Scribble) {
            EXPECT_EQ(m->GetTexture("_SourceTex"), source.get());
        }
        EXPECT_EQ(p->penMat() != nullptr, c.type != PaintType(7)) << what;  // no pen for unknown types
    }
}

// The erase toggle writes the pen's blend pair, cutoff 0 and, for the line types, "_FactorA"; other
// types keep their "_FactorA" (set to 0.3 here to see it stay).
TEST_F(PainterTest, EraseToggleTable) {
    struct Case {
        PaintType type;
        Blend erasing, painting;
        float factorErasing, factorPainting;
    };
    const Case cases[] = {
        {PaintType::DrawLine, {0, 10, 0}, {5, 10, 0}, 0, 1},
        {PaintType::DrawColorfulLine, {0, 10, 0}, {5, 10, 0}, 0, 1},
        {PaintType::None, {0, 10, 0}, {5, 5, 0}, 0.3f, 0.3f},
        {PaintType::Scribble, {0, 10, 0}, {5, 1, 0}, 0.3f, 0.3f},
    };
    for (const Case& c : cases) {
        const std::string what = Name(c.type, false);
        RenderTexturePainter* p = MakePainter(c.type, 8, 8, what);
        p->Init();
        Material* pen = p->penMat();
        pen->SetFloat("_FactorA", 0.3f);
        pen->SetColor("_Color", Color::green());

        p->SetIsErase(false);  // already painting: nothing changes
        EXPECT_EQ(BlendOf(pen).cutoff,
                  c.type == PaintType::DrawLine || c.type == PaintType::DrawColorfulLine ? 0.0f : 0.01f)
            << what;

        p->SetIsErase(true);
        EXPECT_TRUE(p->isErase());
        ExpectBlend(pen, c.erasing, what + " on");
        EXPECT_FLOAT_EQ(pen->GetFloat("_FactorA"), c.factorErasing) << what;
        p->SetIsErase(false);
        ExpectBlend(pen, c.painting, what + " off");
        EXPECT_FLOAT_EQ(pen->GetFloat("_FactorA"), c.factorPainting) << what;
        EXPECT_EQ(pen->GetColor("_Color"), Color::green()) << what;  // the toggle leaves the colour
    }
}

// A None painter starts at (SrcAlpha, OneMinusSrcAlpha), but after erasing and back it stays at
// (SrcAlpha, SrcAlpha): a stamp then scales the canvas by the pen's alpha instead of covering it.
TEST_F(PainterTest, NonePainterComesBackFromErasingAtSrcAlphaSrcAlpha) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16);
    const auto pen = Solid(4, 4, {255, 255, 255, 128});
    p->penTex = pen.get();
    p->m_canvasColor = {0.2f, 0.4f, 0.6f, 0};
    p->Init();
    ExpectBlend(p->penMat(), {5, 10, 0.01f}, "fresh");
    p->SetIsErase(true);
    p->SetIsErase(false);
    ExpectBlend(p->penMat(), {5, 5, 0}, "toggled");
    p->ClickDraw(ScreenAt(p, 8, 8));
    // (255, 0, 0, 128) × 128/255 + (51, 102, 153, 0) × 128/255
    EXPECT_EQ(At(p, 8, 8), (Px{154, 51, 77, 64}));
}

// Before Init the toggle only stores the flag; Init then builds the eraser pen.
TEST_F(PainterTest, EraseBeforeInitBuildsTheEraserPen) {
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 8, 8);
    p->m_canvasColor = {0.2f, 0.4f, 0.6f, 0};
    p->SetIsErase(true);
    EXPECT_EQ(p->penMat(), nullptr);
    p->Init();
    ExpectBlend(p->penMat(), {0, 10, 0.01f}, "eraser");
    EXPECT_FLOAT_EQ(p->canvasAlpha(), 1);
    EXPECT_EQ(At(p, 0, 0), (Px{51, 102, 153, 255}));  // the eraser's canvas starts covered
}
