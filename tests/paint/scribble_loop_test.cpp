// The makeup brush's painting loop at the level of render targets: each frame a stroke goes into the
// temporary target, a canvas-sized stamp of the temporary painter's scribble material copies the
// picture through that stroke into the canvas, and the temporary target is cleared.
#include "paint_helpers.h"

namespace {
constexpr int kSize = 16;

class ScribbleLoopTest : public PaintTest {
  protected:
    std::shared_ptr<Texture> pen = Solid(4, 4, {255, 255, 255, 255});
    std::shared_ptr<Texture> picture = MakeTexture(kSize, kSize, Numbered);
    std::shared_ptr<Texture> other = Solid(kSize, kSize, {0, 0, 255, 255});
    RenderTexture temp{kSize, kSize}, canvas{kSize, kSize};
    std::unique_ptr<Material> pen_ =
        BlendMaterial(PaintShader(), BlendFactor::SrcAlpha, BlendFactor::One, 0.01f);
    std::unique_ptr<Material> copy_ =
        BlendMaterial(ScribbleShader(), BlendFactor::One, BlendFactor::Zero, 0.02f);

    void SetUp() override {
        PaintTest::SetUp();
        pen_->SetColor("_Color", Color::red());
        copy_->SetTexture("_SourceTex", picture.get());
        copy_->SetTexture("_RenderTex", &temp);
    }
    // One frame of the loop with a single pen stamp at (x, y).
    void Frame(float x, float y) {
        Stamp(temp, Rect(x, y, 4, 4), pen.get(), *pen_);
        CopyAndClear();
    }
    void CopyAndClear() {
        Stamp(canvas, Rect(0, 0, kSize, kSize), canvas.texture().get(), *copy_);
        Fill(temp, {0, 0, 0, 0});
    }
    static bool In(int x, int y, int left, int top) {
        return x >= left && x < left + 4 && y >= top && y < top + 4;
    }
};

TEST_F(ScribbleLoopTest, CopyWritesOnlyThisFramesStroke) {
    Frame(2, 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(At(canvas, x, y), In(x, y, 2, 3) ? Numbered(x, y) : (Px{0, 0, 0, 0})) << x << "," << y;

    // A frame with no movement: the cleared temporary target copies nothing and the canvas is not
    // even touched (its revision stays, so nothing is uploaded again).
    const std::vector<uint8_t> before(canvas.pixels().begin(), canvas.pixels().end());
    const uint64_t revision = canvas.revision();
    CopyAndClear();
    EXPECT_TRUE(std::equal(before.begin(), before.end(), canvas.pixels().begin()));
    EXPECT_EQ(canvas.revision(), revision);

    // The next stroke adds to the canvas and keeps the first.
    Frame(9, 10);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(At(canvas, x, y),
                      In(x, y, 2, 3) || In(x, y, 9, 10) ? Numbered(x, y) : (Px{0, 0, 0, 0}));
}

TEST_F(ScribbleLoopTest, NewPictureOverwritesOnlyWhereNewStrokesPass) {
    Graphics::Blit(picture.get(), &canvas);  // the whole picture at once
    copy_->SetTexture("_SourceTex", other.get());
    Frame(6, 6);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            EXPECT_EQ(At(canvas, x, y), In(x, y, 6, 6) ? (Px{0, 0, 255, 255}) : Numbered(x, y))
                << x << "," << y;
}
}  // namespace
