// MaterialView: the picture a material shows on the painter's quad, redrawn only on change.
#include "paint/material_view.h"

#include "paint_helpers.h"

namespace {
using MaterialViewTest = PaintTest;

// A scribble material showing `picture` through the `stroke` mask.
std::unique_ptr<Material> Scribble(Texture* picture, RenderTexture& stroke) {
    auto m = BlendMaterial(ScribbleShader(), BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha, 0.02f);
    m->SetTexture("_SourceTex", picture);
    m->SetTexture("_RenderTex", &stroke);
    return m;
}

TEST_F(MaterialViewTest, ShowsTheScribblePictureThroughTheStrokeAndRedrawsOnlyOnChange) {
    auto picture = MakeTexture(4, 4, Numbered);
    RenderTexture stroke(4, 4);
    auto m = Scribble(picture.get(), stroke);
    MaterialView view(4, 4);
    EXPECT_TRUE(view.Update(*m));
    const uint64_t empty = view.revision();
    EXPECT_FALSE(view.Update(*m));
    EXPECT_EQ(view.revision(), empty);

    auto pen = Solid(2, 2, {255, 255, 255, 255});
    auto penMaterial = BlendMaterial(PaintShader(), BlendFactor::SrcAlpha, BlendFactor::One);
    Stamp(stroke, Rect(1, 1, 2, 2), pen.get(), *penMaterial);
    EXPECT_TRUE(view.Update(*m));
    EXPECT_GT(view.revision(), empty);
    const std::span<const uint8_t> shown = view.texture()->pixels();
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool painted = x >= 1 && x < 3 && y >= 1 && y < 3;
            const Px expected = painted ? Numbered(x, y) : Px{0, 0, 0, 0};
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), shown.begin() + (y * 4 + x) * 4))
                << x << "," << y;
        }
    m->SetFloat("_Alpha", 0.5f);
    EXPECT_TRUE(view.Update(*m));
    EXPECT_EQ(view.texture()->pixels()[(1 * 4 + 1) * 4 + 3], 128);
}

TEST_F(MaterialViewTest, PremultipliedCanvasesAreShownWithStraightAlpha) {
    // A line canvas holds premultiplied colour and shows it with (One, OneMinusSrcAlpha).
    RenderTexture lines(2, 1);
    Fill(lines, {100, 50, 25, 128});
    auto m = BlendMaterial(PaintShader(), BlendFactor::One, BlendFactor::OneMinusSrcAlpha);
    m->SetTexture("_MainTex", &lines);
    MaterialView view(2, 1);
    view.Update(*m);
    const std::span<const uint8_t> shown = view.texture()->pixels();
    EXPECT_EQ((Px{shown[0], shown[1], shown[2], shown[3]}), (Px{199, 100, 50, 128}));
}

// Strokes change a few texels at a time: only the view's pixels that read them are drawn again, and the
// view is the one a whole redraw gives, for a canvas stretched over a view of another size too.
TEST_F(MaterialViewTest, AStrokeRedrawsOnlyThePixelsReadingItsTexels) {
    auto picture = MakeTexture(40, 30, Numbered);
    RenderTexture stroke(40, 30);
    auto m = Scribble(picture.get(), stroke);
    auto pen = Solid(3, 3, {255, 255, 255, 200});
    auto penMaterial = BlendMaterial(PaintShader(), BlendFactor::SrcAlpha, BlendFactor::One);
    for (const auto& [w, h] : {std::pair{40, 30}, std::pair{57, 43}}) {
        SCOPED_TRACE(testing::Message() << "view " << w << " x " << h);
        Fill(stroke, {0, 0, 0, 0});
        MaterialView view(w, h);
        view.Update(*m);
        for (const Rect& dab :
             {Rect(2, 3, 3, 3), Rect(20.5f, 10, 3, 3), Rect(37, 27, 3, 3), Rect(2, 4, 3, 3)}) {
            Stamp(stroke, dab, pen.get(), *penMaterial);
            const uint64_t before = view.texture()->revision();
            ASSERT_TRUE(view.Update(*m));
            const std::optional<PixelRect> drawn = view.texture()->ChangedSince(before);
            ASSERT_TRUE(drawn.has_value());
            EXPECT_LE(drawn->width * drawn->height, w * h / 8);
            MaterialView whole(w, h);
            whole.Update(*m);
            const std::span<const uint8_t> a = view.texture()->pixels(), b = whole.texture()->pixels();
            EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end()));
            // What it says was drawn grows no farther than a whole redraw's (a presenter draws that part).
            const std::optional<PixelRect> part = view.texture()->transparentOutside();
            const std::optional<PixelRect> all = whole.texture()->transparentOutside();
            ASSERT_TRUE(part && all);
            EXPECT_TRUE(part->x >= all->x && part->y >= all->y &&
                        part->x + part->width <= all->x + all->width &&
                        part->y + part->height <= all->y + all->height);
        }
    }
}
}  // namespace
