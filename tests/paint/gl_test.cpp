// Immediate mode: quads and strips under the pixel projection, coverage of shared edges, both sides
// of the painter's round caps, and the pass material.
#include <cmath>

#include "paint/round_segment.h"
#include "paint_helpers.h"

namespace {
class GLTest : public PaintTest {
  protected:
    // Pixel projection over `rt`, drawing with `m`.
    void Target(RenderTexture& rt, Material& m) {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, float(rt.width()), float(rt.height()), 0);
        RenderTexture::SetActive(&rt);
        ASSERT_TRUE(m.SetPass(0));
    }
    void Release() {
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
    }
    void Begin(RenderTexture& rt, Material& m, GL::Mode mode) {
        Target(rt, m);
        GL::Begin(mode);
    }
    void End() {
        GL::End();
        Release();
    }
    // Adds one constant colour per draw: a pixel drawn twice shows twice the colour.
    std::unique_ptr<Material> Additive(Px colour) {
        pen = Solid(1, 1, colour);
        auto m = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::One);
        m->SetTexture("_MainTex", pen.get());
        return m;
    }
    std::shared_ptr<Texture> pen;
};

TEST_F(GLTest, QuadWithTextureCoordinatesMatchesDrawTexture) {
    auto picture = MakeTexture(4, 3, Numbered);
    auto copy = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::Zero);
    copy->SetTexture("_MainTex", picture.get());
    RenderTexture quad(6, 5), rect(6, 5);
    Begin(quad, *copy, GL::Quads);
    // v counts upwards in the texture: the top edge of the picture (y = 1 here) has v = 1.
    GL::TexCoord2(0, 1);
    GL::Vertex3(1, 1, 0);
    GL::TexCoord2(1, 1);
    GL::Vertex3(5, 1, 0);
    GL::TexCoord2(1, 0);
    GL::Vertex3(5, 4, 0);
    GL::TexCoord2(0, 0);
    GL::Vertex3(1, 4, 0);
    End();
    Stamp(rect, Rect(1, 1, 4, 3), picture.get(), *copy);
    EXPECT_TRUE(std::equal(quad.pixels().begin(), quad.pixels().end(), rect.pixels().begin()));
    EXPECT_EQ(At(quad, 1, 1), Numbered(0, 0));
}

TEST_F(GLTest, TrianglesSharingAnEdgeDrawEachPixelOnce) {
    // A strip of four triangles and a quad of two over 8 × 8 pixels with awkward diagonals.
    auto m = Additive({10, 10, 10, 10});
    RenderTexture strip(8, 8), quads(8, 8);
    Begin(strip, *m, GL::TriangleStrip);
    for (Vector2 v :
         {Vector2(0, 0), Vector2(0, 8), Vector2(2.7f, 0), Vector2(5.3f, 8), Vector2(8, 0), Vector2(8, 8)})
        GL::Vertex3(v.x, v.y, 0);
    End();
    Begin(quads, *m, GL::Quads);
    for (Vector2 v : {Vector2(0, 0), Vector2(8, 0), Vector2(8, 8), Vector2(0, 8)}) GL::Vertex3(v.x, v.y, 0);
    End();
    for (const RenderTexture* rt : {&strip, &quads})
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) EXPECT_EQ(At(*rt, x, y), (Px{10, 10, 10, 10})) << x << "," << y;
}

TEST_F(GLTest, TriangleCoversThePixelsWhoseCentresLieInside) {
    auto m = Additive({50, 50, 50, 50});
    RenderTexture rt(8, 8);
    Begin(rt, *m, GL::Triangles);
    GL::Vertex3(0, 0, 0);
    GL::Vertex3(8, 0, 0);
    GL::Vertex3(0, 8, 0);
    End();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const float centre = x + 0.5f + y + 0.5f;  // inside when below 8; on the edge when equal
            if (centre == 8) continue;
            EXPECT_EQ(At(rt, x, y)[3], centre < 8 ? 50 : 0) << x << "," << y;
        }
}

TEST_F(GLTest, ThinTrianglesCoverThePixelsWhoseCentresLieInside) {
    // Slivers, steep and shallow, partly off the target: each pixel is compared with its centre's side
    // of the three edges (none of these edges passes through a pixel centre).
    const Vector2 triangles[][3] = {{{0.3f, 0.2f}, {15.7f, 1.1f}, {0.4f, 2.9f}},
                                    {{7.1f, -3.2f}, {7.9f, 19.6f}, {6.2f, 19.3f}},
                                    {{-4.3f, 9.1f}, {21.2f, 4.3f}, {3.3f, 14.9f}},
                                    {{15.2f, 15.3f}, {0.1f, 0.2f}, {14.9f, 0.4f}}};
    for (const auto& tri : triangles) {
        auto m = Additive({0, 0, 0, 60});
        RenderTexture rt(16, 16);
        Begin(rt, *m, GL::Triangles);
        for (const Vector2& v : tri) GL::Vertex3(v.x, v.y, 0);
        End();
        auto side = [](Vector2 a, Vector2 b, Vector2 c) {
            return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        };
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const Vector2 c(x + 0.5f, y + 0.5f);
                const float s0 = side(tri[0], tri[1], c), s1 = side(tri[1], tri[2], c),
                            s2 = side(tri[2], tri[0], c);
                const bool inside = (s0 > 0 && s1 > 0 && s2 > 0) || (s0 < 0 && s1 < 0 && s2 < 0);
                EXPECT_EQ(At(rt, x, y)[3], inside ? 60 : 0) << tri[0].x << ": " << x << "," << y;
            }
    }
}

TEST_F(GLTest, OneTextureCoordinateForAllVerticesReadsThatTexel) {
    auto picture = MakeTexture(4, 4, Numbered);
    auto copy = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::Zero);
    copy->SetTexture("_MainTex", picture.get());
    RenderTexture rt(6, 6);
    Begin(rt, *copy, GL::Quads);
    GL::TexCoord2(0.8f, 0.3f);  // column 3; v upwards, so row 2 from the top
    for (Vector2 v : {Vector2(1, 1), Vector2(5, 1), Vector2(5, 5), Vector2(1, 5)}) GL::Vertex3(v.x, v.y, 0);
    End();
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(At(rt, x, y), x >= 1 && x < 5 && y >= 1 && y < 5 ? Numbered(3, 2) : Px{})
                << x << "," << y;
}

TEST_F(GLTest, PainterSegmentDrawsBothRoundCaps) {
    // The painter's vector stroke: a strip of cap wedges and links around both end points, whose
    // triangles wind both ways, then the body quad. Both caps must show whatever "_CullMode" says.
    auto m = Additive({0, 0, 0, 255});
    m->SetFloat("_CullMode", 2);
    RenderTexture rt(40, 20);
    const Vector3 previous(10, 10, 0), current(30, 10, 0);
    const float r = 6;
    Target(rt, *m);
    DrawRoundSegment(previous, current, r);
    Release();
    for (Vector2 p :
         {Vector2(5, 10), Vector2(10, 5), Vector2(10, 15), Vector2(35, 10), Vector2(30, 5), Vector2(30, 15)})
        EXPECT_EQ(At(rt, int(p.x), int(p.y))[3], 255) << p.x << "," << p.y;
    EXPECT_EQ(At(rt, 2, 10)[3], 0);
    EXPECT_EQ(At(rt, 38, 10)[3], 0);
}

TEST_F(GLTest, EndWithoutPassOrTargetDrawsNothing) {
    RenderTexture rt(2, 2);
    {
        auto m = Additive({1, 1, 1, 1});
        ASSERT_TRUE(m->SetPass(0));
        EXPECT_FALSE(m->SetPass(1));
        EXPECT_TRUE(Logged("only pass 0"));
    }  // the pass material is gone
    GL::PushMatrix();
    GL::LoadPixelMatrix(0, 2, 2, 0);
    RenderTexture::SetActive(&rt);
    GL::Begin(GL::Quads);
    for (Vector2 v : {Vector2(0, 0), Vector2(2, 0), Vector2(2, 2), Vector2(0, 2)}) GL::Vertex3(v.x, v.y, 0);
    GL::End();
    RenderTexture::SetActive(nullptr);
    GL::PopMatrix();
    EXPECT_TRUE(Logged("no material pass"));
    EXPECT_EQ(At(rt, 0, 0), (Px{0, 0, 0, 0}));

    auto m = Additive({1, 1, 1, 1});
    m->SetPass(0);
    GL::Begin(GL::Triangles);
    GL::Vertex3(0, 0, 0);
    GL::End();
    EXPECT_TRUE(Logged("no render target is active"));
    GL::Vertex3(0, 0, 0);
    EXPECT_TRUE(Logged("outside Begin/End"));
}
}  // namespace
