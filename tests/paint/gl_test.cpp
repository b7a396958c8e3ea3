// Immediate mode: quads and strips under the pixel projection, coverage of shared edges, both sides
// of the painter's round caps, and the pass material.
#include <cmath>

#include "paint_helpers.h"

namespace {
class GLTest : public PaintTest {
  protected:
    void Begin(RenderTexture& rt, Material& m, GL::Mode mode) {
        GL::PushMatrix();
        GL::LoadPixelMatrix(0, float(rt.width()), float(rt.height()), 0);
        RenderTexture::SetActive(&rt);
        ASSERT_TRUE(m.SetPass(0));
        GL::Begin(mode);
    }
    void End() {
        GL::End();
        RenderTexture::SetActive(nullptr);
        GL::PopMatrix();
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

TEST_F(GLTest, PainterSegmentDrawsBothRoundCaps) {
    // The painter's vector stroke: a strip of cap wedges and links around both end points, whose
    // triangles wind both ways, then the body quad. Both caps must show whatever "_CullMode" says.
    auto m = Additive({0, 0, 0, 255});
    m->SetFloat("_CullMode", 2);
    RenderTexture rt(40, 20);
    const Vector3 previous(10, 10, 0), current(30, 10, 0);
    const float r = 6;
    Begin(rt, *m, GL::TriangleStrip);
    GL::TexCoord2(0.5f, 0.5f);
    for (float a = -0.2f; a < 6.28318f;) {
        const Vector3 d0(std::sin(a), std::cos(a), 0);
        a += 0.2f;
        const Vector3 d1(std::sin(a), std::cos(a), 0);
        for (Vector3 v :
             {previous, previous + d0 * r, previous + d1 * r, current, current + d0 * r, current + d1 * r})
            GL::Vertex(v);
    }
    End();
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
