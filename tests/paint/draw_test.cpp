// DrawTexture, Blit and Clear on the pixels of small render targets: which pixels a draw touches,
// which texel each shows, the projection's y direction, and when the revision moves.
#include "paint_helpers.h"

namespace {
const Px kMarker{9, 9, 9, 9};

class DrawTest : public PaintTest {
  protected:
    std::unique_ptr<Material> copy = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::Zero);
};

// Checks every pixel: inside `r` (a whole-pixel rectangle) the texel at the offset from `origin`,
// elsewhere the marker.
void ExpectPlaced(const RenderTexture& rt, PixelRect r, int originX, int originY) {
    for (int y = 0; y < rt.height(); ++y)
        for (int x = 0; x < rt.width(); ++x) {
            const bool inside = x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
            EXPECT_EQ(At(rt, x, y), inside ? Numbered(x - originX, y - originY) : kMarker) << x << "," << y;
        }
}

TEST_F(DrawTest, DrawTextureTouchesOnlyItsRectangleUpright) {
    RenderTexture rt(8, 6);
    Fill(rt, kMarker);
    auto texture = MakeTexture(3, 2, Numbered);
    Stamp(rt, Rect(2, 1, 3, 2), texture.get(), *copy);
    // Texel (0, 0), the top row's first, lands at the rectangle's top-left pixel.
    ExpectPlaced(rt, {2, 1, 3, 2}, 2, 1);
}

TEST_F(DrawTest, PixelCentresDecideCoverage) {
    struct Case {
        float x, width;
        int first, last;  // covered columns, inclusive; last < first: none
    };
    const Case cases[] = {
        {0.4f, 1.2f, 0, 1},  // centres 0.5 and 1.5 lie in [0.4, 1.6)
        {0.6f, 1.0f, 1, 1},  // only 1.5 lies in [0.6, 1.6)
        {0.5f, 1.0f, 0, 0},  // [0.5, 1.5) holds 0.5 but not 1.5
        {1.2f, 0.2f, 1, 0},  // no centre inside
    };
    auto texture = Solid(1, 1, {1, 2, 3, 4});
    for (const Case& c : cases) {
        RenderTexture rt(4, 1);
        Fill(rt, kMarker);
        Stamp(rt, Rect(c.x, 0, c.width, 1), texture.get(), *copy);
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(At(rt, x, 0), x >= c.first && x <= c.last ? (Px{1, 2, 3, 4}) : kMarker)
                << "rect at " << c.x << " width " << c.width << ", pixel " << x;
    }
}

TEST_F(DrawTest, ClipsAtEachEdgeKeepingTheTexelMapping) {
    struct Case {
        float x, y;
        PixelRect visible;
    };
    // A 4 × 4 picture on a 6 × 6 target, pushed out over each edge and a corner.
    const Case cases[] = {
        {-2, 1, {0, 1, 2, 4}}, {1, -3, {1, 0, 4, 1}},  {4, 1, {4, 1, 2, 4}},
        {1, 5, {1, 5, 4, 1}},  {-1, -1, {0, 0, 3, 3}},
    };
    auto texture = MakeTexture(4, 4, Numbered);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "at " << c.x << "," << c.y);
        RenderTexture rt(6, 6);
        Fill(rt, kMarker);
        Stamp(rt, Rect(c.x, c.y, 4, 4), texture.get(), *copy);
        ExpectPlaced(rt, c.visible, int(c.x), int(c.y));
    }
}

TEST_F(DrawTest, DrawsThatCoverNothingChangeNothing) {
    RenderTexture rt(4, 4);
    Fill(rt, kMarker);
    auto texture = Solid(2, 2, {1, 2, 3, 4});
    const uint64_t before = rt.revision();
    for (Rect r :
         {Rect(4, 0, 2, 2), Rect(-2, 0, 2, 2), Rect(0, -2, 2, 2), Rect(0, 4, 2, 2), Rect(1, 1, 0, 2)})
        Stamp(rt, r, texture.get(), *copy);
    EXPECT_EQ(rt.revision(), before);
    Stamp(rt, Rect(3, 3, 2, 2), texture.get(), *copy);
    EXPECT_GT(rt.revision(), before);
    EXPECT_EQ(At(rt, 3, 3), (Px{1, 2, 3, 4}));
    EXPECT_EQ(At(rt, 2, 2), kMarker);
}

TEST_F(DrawTest, PainterProjectionCountsYFromTheTopRow) {
    // The painter's stamp for a hit near the top of the quad: v = 0.9, pen 2 × 2 on a 4 × 10 canvas,
    // y = height − v × height − ph / 2 = 0.
    const int width = 4, height = 10;
    const float v = 0.9f, ph = 2;
    const float y = height - v * height - ph / 2;
    RenderTexture rt(width, height);
    Fill(rt, kMarker);
    auto texture = MakeTexture(2, 2, Numbered);
    Stamp(rt, Rect(1, y, 2, ph), texture.get(), *copy);
    ExpectPlaced(rt, {1, 0, 2, 2}, 1, 0);  // rows 0 and 1 are the first stored, the top of the picture
}

TEST_F(DrawTest, UpwardProjectionPutsYZeroAtTheBottomRow) {
    RenderTexture rt(3, 4);
    Fill(rt, kMarker);
    auto texture = MakeTexture(3, 2, Numbered);
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, 3, 0, 4);
    RenderTexture::SetActive(&rt);
    Graphics::DrawTexture(Rect(0, 0, 3, 2), texture.get(), copy.get());
    RenderTexture::SetActive(nullptr);
    GL::PopMatrix();
    // The rectangle occupies the two bottom rows; its y edge (y = 0, the bottom) carries texel row 0.
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(At(rt, x, 3), Numbered(x, 0));
        EXPECT_EQ(At(rt, x, 2), Numbered(x, 1));
        EXPECT_EQ(At(rt, x, 1), kMarker);
    }
}

TEST_F(DrawTest, ScaledTexturesSampleTheNearestTexel) {
    // The same 2 × 2 checker as a 2 × 2 texture and as a 64 × 64 one of 32-texel squares, drawn into
    // 8 × 8: each quarter takes one colour.
    const Px a{200, 0, 0, 255}, b{0, 0, 200, 255};
    for (int size : {2, 64}) {
        SCOPED_TRACE(::testing::Message() << "texture " << size);
        auto texture =
            MakeTexture(size, size, [&](int x, int y) { return (x * 2 / size + y * 2 / size) % 2 ? b : a; });
        RenderTexture rt(8, 8);
        Stamp(rt, Rect(0, 0, 8, 8), texture.get(), *copy);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(At(rt, x, y), (x / 4 + y / 4) % 2 ? b : a) << x << "," << y;
    }
}

TEST_F(DrawTest, StampsFollowChangesOfTheirPenAndMaterial) {
    // Stamp after stamp of one pen within one drawing block, as along a stroke, while the pen's
    // pixels and the material's tint change in between.
    RenderTexture rt(6, 2);
    auto pen = Solid(2, 2, {100, 100, 100, 255});
    auto tinted = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::Zero);
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, 6, 2, 0);
    RenderTexture::SetActive(&rt);
    Graphics::DrawTexture(Rect(0, 0, 2, 2), pen.get(), tinted.get());
    for (size_t i = 0; i < 16; i += 4) pen->EditPixels()[i] = 200;
    Graphics::DrawTexture(Rect(2, 0, 2, 2), pen.get(), tinted.get());
    tinted->SetColor("_Color", Color(0.5f, 1, 1, 1));
    Graphics::DrawTexture(Rect(4, 0, 2, 2), pen.get(), tinted.get());
    RenderTexture::SetActive(nullptr);
    GL::PopMatrix();
    EXPECT_EQ(At(rt, 1, 1), (Px{100, 100, 100, 255}));
    EXPECT_EQ(At(rt, 3, 1), (Px{200, 100, 100, 255}));
    EXPECT_EQ(At(rt, 5, 1), (Px{100, 100, 100, 255}));
}

TEST_F(DrawTest, BlitCopiesUprightAndScalesToFit) {
    auto picture = MakeTexture(2, 2, Numbered);
    RenderTexture same(2, 2), larger(4, 4);
    Graphics::Blit(picture.get(), &same);
    Graphics::Blit(picture.get(), &larger);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            if (x < 2 && y < 2) {
                EXPECT_EQ(At(same, x, y), Numbered(x, y));
            }
            EXPECT_EQ(At(larger, x, y), Numbered(x / 2, y / 2));
        }
}

TEST_F(DrawTest, BlitLeavesTheActiveTargetAndProjectionAsItFoundThem) {
    RenderTexture active(2, 2), dest(2, 2);
    auto picture = Solid(2, 2, {5, 6, 7, 8});
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, 2, 2, 0);
    const Projection projection = GL::projection();
    RenderTexture::SetActive(&active);
    Graphics::Blit(picture.get(), &dest);
    Graphics::Blit(picture.get(), &dest, copy.get());
    EXPECT_EQ(RenderTexture::active(), &active);
    EXPECT_EQ(GL::projection(), projection);
    RenderTexture::SetActive(nullptr);
    GL::PopMatrix();
    EXPECT_EQ(At(dest, 1, 1), (Px{5, 6, 7, 8}));
    EXPECT_EQ(At(active, 1, 1), (Px{0, 0, 0, 0}));
}

TEST_F(DrawTest, BlitThroughAMaterialBlendsAsTheMaterialSays) {
    RenderTexture rt(3, 1);
    Fill(rt, {0, 0, 255, 255});
    auto over = BlendMaterial(PaintShader(), BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha);
    auto picture = Solid(3, 1, {255, 0, 0, 128});
    Graphics::Blit(picture.get(), &rt, over.get());
    EXPECT_EQ(At(rt, 2, 0), (Px{128, 0, 127, 191}));
}

TEST_F(DrawTest, ClearFillsTheTargetAndMovesTheRevisionOnlyOnChange) {
    RenderTexture rt(3, 3);
    const uint64_t fresh = rt.revision();
    Fill(rt, {0, 0, 0, 0});  // already transparent black
    EXPECT_EQ(rt.revision(), fresh);
    Fill(rt, {10, 20, 30, 40});
    EXPECT_GT(rt.revision(), fresh);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(At(rt, x, y), (Px{10, 20, 30, 40}));
    const uint64_t filled = rt.revision();
    Fill(rt, {10, 20, 30, 40});
    EXPECT_EQ(rt.revision(), filled);
}

TEST_F(DrawTest, TheTextureKnowsWhereATransparentTargetWasDrawn) {
    RenderTexture rt(8, 8);
    const auto outside = [&] { return rt.texture()->transparentOutside(); };
    ASSERT_TRUE(outside());
    EXPECT_EQ(*outside(), PixelRect{});  // fresh: nothing drawn
    auto pen = Solid(2, 2, {200, 200, 200, 200});
    Stamp(rt, Rect(5, 5, 2, 2), pen.get(), *copy);
    Stamp(rt, Rect(1, 2, 2, 2), pen.get(), *copy);
    EXPECT_EQ(outside(), (PixelRect{1, 2, 6, 5}));
    rt.texture()->EditPixels()[0] = 77;  // an edit through the texture: anywhere
    EXPECT_FALSE(outside());
    Fill(rt, {0, 0, 0, 0});
    EXPECT_EQ(outside(), PixelRect{});
    Fill(rt, {1, 1, 1, 1});  // not transparent: no such rectangle
    EXPECT_FALSE(outside());
}

TEST_F(DrawTest, ClearAfterDrawsRestoresEveryPixel) {
    // Clears refill only what draws reached since the last clear; edits made through the texture
    // directly count as reaching everything.
    RenderTexture rt(8, 8);
    Fill(rt, {1, 1, 1, 1});
    auto pen = Solid(2, 2, {200, 200, 200, 200});
    Stamp(rt, Rect(5, 5, 2, 2), pen.get(), *copy);
    rt.texture()->EditPixels()[0] = 77;
    Fill(rt, {1, 1, 1, 1});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(At(rt, x, y), (Px{1, 1, 1, 1})) << x << "," << y;
}

TEST_F(DrawTest, DrawingWithoutATargetOrMaterialIsLoggedAndSkipped) {
    auto texture = Solid(1, 1, {1, 2, 3, 4});
    Graphics::DrawTexture(Rect(0, 0, 1, 1), texture.get(), copy.get());
    EXPECT_TRUE(Logged("no render target is active"));
    GL::Clear(Color::white());
    EXPECT_TRUE(Logged("no render target is active"));
    RenderTexture rt(1, 1);
    RenderTexture::SetActive(&rt);
    Graphics::DrawTexture(Rect(0, 0, 1, 1), texture.get(), nullptr);
    RenderTexture::SetActive(nullptr);
    EXPECT_TRUE(Logged("no material"));
    EXPECT_EQ(At(rt, 0, 0), (Px{0, 0, 0, 0}));
}

TEST_F(DrawTest, UnbalancedMatrixCallsAreLoggedAndHarmless) {
    GL::LoadPixelMatrix(0, 4, 4, 0);
    const Projection loaded = GL::projection();
    GL::PopMatrix();
    EXPECT_TRUE(Logged("no projection was saved"));
    GL::LoadPixelMatrix(0, 0, 4, 0);
    EXPECT_TRUE(Logged("empty range"));
    EXPECT_EQ(GL::projection(), loaded);
}

TEST_F(DrawTest, BadRenderTargetSizesAreClamped) {
    RenderTexture rt(0, RenderTexture::kMaxSize + 1);
    EXPECT_TRUE(Logged("outside 1.."));
    EXPECT_EQ(rt.width(), 1);
    EXPECT_EQ(rt.height(), RenderTexture::kMaxSize);
    rt.Resize(3, 2);
    EXPECT_EQ(rt.texture()->width(), 3);
    EXPECT_EQ(rt.pixels().size(), 3u * 2 * 4);
}
}  // namespace
