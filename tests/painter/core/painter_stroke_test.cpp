// Strokes and stamps: the stamp loop's spacing and its edge rule, the vector capsule and its edge rule,
// taps, the stamp hit test, the colour cycle of DrawColorfulLine and strokes on a moved object.
#include <cmath>

#include "core/engine.h"
#include "core/log.h"
#include "painter_fixture.h"

namespace {
// A pen whose only opaque texel is its centre (25, 25): each stamp marks one pixel, its centre.
std::function<Px(int, int)> CentreDot(int size) {
    return [size](int x, int y) {
        return x == size / 2 && y == size / 2 ? Px{255, 255, 255, 255} : Px{0, 0, 0, 0};
    };
}

bool Marked(Px px) {
    return px[3] > 0;
}
}  // namespace

TEST_F(PainterTest, StampsStartAtThePreviousPointAndStopBeforeTheCurrent) {
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 64, 16);
    const auto pen = MakeTexture(50, 50, CentreDot(50));
    p->penTex = pen.get();
    p->useVectorGraphic = false;
    p->drawLerpDamp = 0.04f;  // 2 pixels apart
    p->Init();

    DrawTo(p, 10, 8);
    EXPECT_EQ(Painted(p), 0);  // the first point of a stroke draws nothing
    DrawTo(p, 30, 8);
    for (int x = 0; x < 64; ++x) EXPECT_EQ(Marked(At(p, x, 8)), x >= 10 && x < 30 && x % 2 == 0) << "x " << x;
    EXPECT_EQ(Painted(p), 10);

    // The next segment stamps the shared point first; a scale of 2 doubles the spacing (and the dot,
    // which now covers the stamp's centre pixel and the one right of it).
    p->brushScale = 2;
    DrawTo(p, 46, 8);
    for (int x = 30; x < 64; ++x) EXPECT_EQ(Marked(At(p, x, 8)), x < 46 && (x - 30) % 4 < 2) << "x " << x;
    EXPECT_EQ(p->m_uv, (Rect{0, 0, 64, 16}));
}

// A stamp that only touches the canvas (its right edge on x = 0) leaves it untouched, its revision
// included; one that reaches a pixel column in draws exactly that column.
TEST_F(PainterTest, StampTouchingTheBorderIsSkipped) {
    RenderTexturePainter* p = MakePainter(PaintType::Scribble, 16, 16);
    const auto pen = Solid(4, 4, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->useVectorGraphic = false;
    p->Init();
    const uint64_t revision = p->renderTexture()->revision();

    DrawTo(p, -2, 4);
    DrawTo(p, -2, 12);  // stamps [-4, 0] × ...: shared border only
    p->EndDraw();
    EXPECT_EQ(Painted(p), 0);
    EXPECT_EQ(p->renderTexture()->revision(), revision);

    DrawTo(p, -1, 4);
    DrawTo(p, -1, 12);  // stamps [-3, 1]: column 0
    p->EndDraw();
    EXPECT_EQ(Painted(p), Count(p, [](int x, int y, Px) { return x == 0 && y >= 2 && y < 14; }));
    EXPECT_GT(Painted(p), 0);
    EXPECT_EQ(Count(p, [](int x, int, Px px) { return x > 0 && px[3] > 0; }), 0);
}

// The vector method draws a capsule of radius r = brushScale × pen width / 2 around the segment: round
// caps at both ends and the body between them.
TEST_F(PainterTest, VectorStrokeIsACapsule) {
    RenderTexturePainter* p = MakePainter(PaintType::DrawLine, 48, 32);
    const auto pen = Solid(8, 8, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->brushScale = 1.5f;  // r = 6
    p->Init();
    DrawTo(p, 12, 16);
    DrawTo(p, 32, 16);
    const float r = 6;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) {
            const float cx = x + 0.5f, cy = y + 0.5f;
            const float t = std::clamp((cx - 12) / 20, 0.0f, 1.0f);
            const float dist = std::hypot(cx - (12 + 20 * t), cy - 16);
            if (dist < r - 0.5f) {
                EXPECT_EQ(At(p, x, y), (Px{255, 0, 0, 255})) << x << "," << y;
            } else if (dist > r + 0.5f) {
                EXPECT_EQ(At(p, x, y)[3], 0) << x << "," << y;
            }
        }
    EXPECT_EQ(At(p, 7, 16)[3], 255);   // left cap
    EXPECT_EQ(At(p, 36, 16)[3], 255);  // right cap
    EXPECT_EQ(At(p, 22, 11)[3], 255);  // body
    EXPECT_EQ(At(p, 22, 22)[3], 0);
}

// Without drawOutside a segment is drawn only when its end lies in 0 < x < width + r and
// 0 < y < height + r: ending at x = −1 draws nothing although the radius would reach the canvas, ending
// at x = width + r − 1 draws its cap onto the right edge.
TEST_F(PainterTest, VectorEdgeRuleLooksAtTheSegmentsEnd) {
    struct Case {
        float fromX, toX;
        bool drawOutside, drawn;
    };
    const float w = 32, r = 8;
    const Case cases[] = {{-20, -1, false, false},
                          {-20, -1, true, true},
                          {w + r + 10, w + r - 1, false, true},
                          {w + r + 10, w + r + 0.5f, false, false},
                          {-1, 10, false, true}};
    for (const Case& c : cases) {
        RenderTexturePainter* p = MakePainter(PaintType::DrawLine, 32, 32);
        p->brushScale = r;  // no pen texture: r = brushScale
        p->Init();
        DrawTo(p, c.fromX, 16, c.drawOutside);
        DrawTo(p, c.toX, 16, c.drawOutside);
        EXPECT_EQ(Painted(p) > 0, c.drawn) << c.fromX << " to " << c.toX << " outside " << c.drawOutside;
        Destroy(p->gameObject());
        Engine::Instance().Frame(1.0f / 60);
    }
}

TEST_F(PainterTest, TapWithoutMovementDrawsNothingButClickDrawLeavesAMark) {
    for (bool vector : {true, false}) {
        RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16, vector ? "vector" : "stamps");
        const auto pen = Solid(4, 4, {255, 255, 255, 255});
        p->penTex = pen.get();
        p->useVectorGraphic = vector;
        p->Init();
        DrawTo(p, 8, 8);
        p->EndDraw();
        EXPECT_EQ(Painted(p), 0);
        EXPECT_FALSE(p->m_isDrawing);

        p->ClickDraw(ScreenAt(p, 8, 8));
        EXPECT_EQ(Painted(p), 16);
        EXPECT_EQ(
            Count(p, [](int x, int y, Px px) { return px[3] > 0 && x >= 6 && x < 10 && y >= 6 && y < 10; }),
            16);
    }
}

// ClickDraw's stamp size and target: another texture at another scale into another render target.
TEST_F(PainterTest, ClickDrawWithOwnPenScaleMaterialAndTarget) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16);
    p->Init();
    RenderTexture other(16, 16);
    const auto pen = Solid(2, 2, {255, 255, 255, 255});
    p->ClickDraw(ScreenAt(p, 4, 4), nullptr, pen.get(), 3, p->penMat(), &other);
    EXPECT_EQ(Painted(p), 0);
    int painted = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) painted += other.pixels()[(size_t(y) * 16 + x) * 4 + 3] > 0;
    EXPECT_EQ(painted, 36);  // 6 × 6 around (4, 4)
    EXPECT_EQ(other.pixels()[(size_t(1) * 16 + 1) * 4 + 3], 255);
}

// A tap whose point lies off the canvas stamps nothing, even where the stamp would reach into it, on the
// first stamp and on later ones alike.
TEST_F(PainterTest, ClickDrawOffTheCanvasDrawsNothing) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16);
    const auto pen = Solid(8, 8, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->Init();
    EXPECT_EQ(p->m_uv, (Rect{0, 0, 1, 1}));
    p->ClickDraw(ScreenAt(p, -2, 8));
    EXPECT_EQ(Painted(p), 0);
    p->ClickDraw(ScreenAt(p, 2, 8));
    EXPECT_EQ(Painted(p), 48);  // the part inside: 6 × 8
    EXPECT_EQ(p->m_uv, (Rect{0, 0, 16, 16}));
    for (auto [x, y] : {std::pair{-2.0f, 8.0f}, {17.0f, 8.0f}, {8.0f, -1.0f}, {8.0f, 16.5f}})
        p->ClickDraw(ScreenAt(p, x, y));
    EXPECT_EQ(Painted(p), 48);
}

// With the default colours (red, green) and the pen starting red, the colour moves towards green
// (index 1) first, then red, then green, the target changing once per 1 / colorChangeRate seconds; the
// pen material takes the colour at every stroke.
TEST_F(PainterTest, ColourfulLineDriftsThroughItsColours) {
    for (float rate : {1.0f, 2.0f}) {
        RenderTexturePainter* p = MakePainter(PaintType::DrawColorfulLine, 32, 32);
        p->colorChangeRate = rate;
        p->Init();
        std::vector<int> switches;  // frames at which the target colour changed
        std::vector<float> green;
        int index = p->m_colorfulIndex;
        ASSERT_EQ(index, 1);
        for (int frame = 1; frame <= 200; ++frame) {
            Engine::Instance().Frame(1.0f / 60);
            DrawTo(p, 4 + frame % 2, 4);
            EXPECT_EQ(p->penMat()->GetColor("_Color"), p->penColor());
            green.push_back(p->penColor().g);
            if (p->m_colorfulIndex != index) {
                switches.push_back(frame);
                index = p->m_colorfulIndex;
            }
        }
        const int period = int(std::lround(60 / rate));
        ASSERT_GE(switches.size(), 2u) << rate;
        EXPECT_NEAR(switches[0], period, 1) << rate;
        EXPECT_NEAR(switches[1] - switches[0], period + 1, 1) << rate;
        // Towards green, then back towards red, then towards green again.
        EXPECT_GT(green[size_t(switches[0]) - 2], green[0]) << rate;
        EXPECT_LT(green[size_t(switches[1]) - 2], green[size_t(switches[0]) - 1]) << rate;
        EXPECT_GT(green[size_t(switches[1]) + 10], green[size_t(switches[1]) - 1]) << rate;
        EXPECT_GT(p->penColor().r + p->penColor().g, 0.99f);  // between red and green
        Destroy(p->gameObject());
    }
}

// Strokes follow the object: on an object at (1, −2) scaled by 2, one canvas pixel is 0.02 world units.
TEST_F(PainterTest, StrokesFollowTheObjectsPlaceAndScale) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 20, 20);
    p->transform()->SetPosition({1, -2, 0});
    p->transform()->SetLocalScale({2, 2, 1});
    const auto pen = Solid(2, 2, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->Init();
    // Canvas pixel (15, 5): local ((15 − 10) × 0.01, (10 − 5) × 0.01), world (1.1, −1.9), screen
    // (540 + 110, 960 − 190).
    p->ClickDraw({650, 770, 0});
    EXPECT_EQ(Painted(p), 4);
    EXPECT_EQ(At(p, 14, 4)[3], 255);
    EXPECT_EQ(At(p, 15, 5)[3], 255);
}

TEST_F(PainterTest, WithoutACameraNothingIsDrawnAndOneWarningIsLogged) {
    RenderTexturePainter* p = MakePainter(PaintType::None, 16, 16);
    const auto pen = Solid(4, 4, {255, 255, 255, 255});
    p->penTex = pen.get();
    p->Init();
    Destroy(GameObject::Find("Main Camera"));
    Engine::Instance().Frame(1.0f / 60);
    Logged("");
    p->ClickDraw({540, 960, 0});
    DrawTo(p, 2, 2);
    DrawTo(p, 12, 12);
    EXPECT_EQ(Painted(p), 0);
    int warnings = 0;
    for (const std::string& line : Debug::TakeLines())
        warnings += line.find("no camera") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}
