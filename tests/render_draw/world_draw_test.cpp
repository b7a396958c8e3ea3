// World drawing on offscreen pixels: order by sorting layer, order and hierarchy; mirroring, pivots,
// rotation, tint; texture updates; the letterbox; sprite effects and particles.
#include <unistd.h>

#include <filesystem>

#include "draw_fixture.h"
#include "render/particle_system.h"
#include "render/sprite_effect.h"
#include "resources/png_encode.h"
#include "resources/resources.h"

namespace {
TEST_F(DrawTest, OverlapsDrawBySortingLayerThenOrderThenHierarchy) {
    struct Case {
        const char* what;
        const char* layerA;
        int orderA;
        const char* layerB;
        int orderB;
        bool bUnderA;  // B is a child of A (drawn after its parent) instead of a later root
        Rgba top;
    } cases[] = {
        {"same layer and order: the later node", "Default", 0, "Default", 0, false, kBlue},
        {"higher order wins over hierarchy", "Default", 3, "Default", 1, false, kRed},
        {"later layer wins over order", "Front", -5, "Default", 100, false, kRed},
        {"an unknown layer draws as Default", "Nowhere", 0, "Default", 0, false, kBlue},
        {"a child after its parent", "Default", 0, "Default", 0, true, kBlue},
        {"a child below its parent by order", "Default", 2, "Default", 1, true, kRed},
    };
    for (const Case& c : cases) {
        // The set-up runs again for each row, so that A and B are placed anew with that row's
        // layers and orders.
        SetUp();
        SpriteRenderer* a = Place("A", Solid(kRed), {0, 0});
        SpriteRenderer* b = Place("B", Solid(kBlue), {0.5f, 0}, c.bUnderA ? a->transform() : nullptr);
        a->sortingLayerName = c.layerA, a->sortingOrder = c.orderA;
        b->sortingLayerName = c.layerB, b->sortingOrder = c.orderB;
        Draw();
        EXPECT_EQ(WorldPixel({0.25f, 0}), c.top) << c.what;
        EXPECT_EQ(WorldPixel({-0.25f, 0}), kRed) << c.what;
        EXPECT_EQ(WorldPixel({0.8f, 0}), kBlue) << c.what;
    }
}

// The samples lie close to the expected edges. With its pivot at the corner the red square covers
// 1 to 2 on both axes; a centred one would start at 0.5 and colour the points at 0.9.
TEST_F(DrawTest, SpritesSitOnTheirPivotAndScaleWithTheirNode) {
    Place("Corner", Solid(kRed, 100, 100, {0, 0}), {1, 1});  // pivot bottom-left at (1, 1)
    SpriteRenderer* big = Place("Big", Solid(kGreen), {-1, -2});
    big->transform()->SetLocalScale({2, 0.5f, 1});
    Draw();
    EXPECT_EQ(WorldPixel({1.5f, 1.5f}), kRed);
    EXPECT_EQ(WorldPixel({0.9f, 1.5f}), kBlack);
    EXPECT_EQ(WorldPixel({1.5f, 0.9f}), kBlack);
    // The scaled square covers x from -2 to 0 and y from -2.25 to -1.75. Unscaled it would miss x
    // = -1.9 and cover y = -2.4.
    EXPECT_EQ(WorldPixel({-1.9f, -2}), kGreen);  // 2 units wide
    EXPECT_EQ(WorldPixel({-1, -2.4f}), kBlack);  // half a unit tall
}

// Flip and negative scale each swap the halves, so together they cancel out. Half a turn looks
// like one mirroring here because each half has a single colour from top to bottom.
TEST_F(DrawTest, MirroringByFlipOrNegativeScaleTurnsTheSpriteAboutItsPivot) {
    struct Case {
        const char* what;
        bool flipX;
        float scaleX;
        float rotation;
        Rgba left, right;
    } cases[] = {
        {"plain", false, 1, 0, kRed, kGreen},
        {"flipX", true, 1, 0, kGreen, kRed},
        {"negative scale", false, -1, 0, kGreen, kRed},
        {"flipX and negative scale", true, -1, 0, kRed, kGreen},
        {"half a turn", false, 1, 180, kGreen, kRed},
    };
    for (const Case& c : cases) {
        SetUp();
        SpriteRenderer* sr = Place("Halves", Halves(kRed, kGreen), {0, 0});
        sr->flipX = c.flipX;
        sr->transform()->SetLocalScale({c.scaleX, 1, 1});
        sr->transform()->SetLocalRotationZ(c.rotation);
        Draw();
        EXPECT_EQ(WorldPixel({-0.3f, 0.1f}), c.left) << c.what;
        EXPECT_EQ(WorldPixel({0.3f, 0.1f}), c.right) << c.what;
    }
}

// Both samples are at x = 0.1, in the green half of the unturned sprite, so red below the centre
// needs the turn, and in the right direction.
TEST_F(DrawTest, AQuarterTurnSwapsTheSidesForTopAndBottom) {
    SpriteRenderer* sr = Place("Halves", Halves(kRed, kGreen), {0, 0});
    sr->transform()->SetLocalRotationZ(90);  // counter-clockwise: the left half goes to the bottom
    Draw();
    EXPECT_EQ(WorldPixel({0.1f, -0.3f}), kRed);
    EXPECT_EQ(WorldPixel({0.1f, 0.3f}), kGreen);
}

TEST_F(DrawTest, TintAndAlphaModulateTheSprite) {
    SpriteRenderer* back = Place("Back", Solid({255, 255, 255, 255}), {0, 0});
    back->color = {1, 0.5f, 0, 1};
    SpriteRenderer* glass = Place("Glass", Solid(kBlue), {0.5f, 0});
    glass->color = {1, 1, 1, 0.5f};
    SpriteRenderer* hidden = Place("Hidden", Solid(kGreen), {-1, 1});
    hidden->SetEnabled(false);
    Draw();
    const Rgba tinted = WorldPixel({-0.2f, 0});
    EXPECT_EQ(tinted.r, 255);
    EXPECT_NEAR(tinted.g, 128, 1);
    EXPECT_EQ(tinted.b, 0);
    // Half of the 255 red leaves 128, half of the 128 green leaves 64, and half of the glass's 255
    // blue adds 128. Rounding in both the tint and the blend widens the tolerance.
    const Rgba blend = WorldPixel({0.2f, 0});  // half blue over the orange
    EXPECT_NEAR(blend.r, 128, 2);
    EXPECT_NEAR(blend.g, 64, 2);
    EXPECT_NEAR(blend.b, 128, 2);
    const Rgba overBlack = WorldPixel({0.8f, 0});
    EXPECT_EQ(overBlack.r, 0);
    EXPECT_NEAR(overBlack.b, 128, 1);
    EXPECT_EQ(WorldPixel({-1, 1}), kBlack);
}

TEST_F(DrawTest, AChangedTextureIsUploadedAgain) {
    Sprite* sprite = Solid(kRed);
    Place("Canvas", sprite, {0, 0});
    // Red has to be drawn once before the edit, or the later draw would be a first upload, not a
    // repeated one.
    Draw();
    ASSERT_EQ(WorldPixel({0, 0}), kRed);
    std::span<uint8_t> px = sprite->texture()->EditPixels();
    for (size_t i = 0; i < px.size(); i += 4) px[i] = 0, px[i + 1] = 255;
    Redraw();
    EXPECT_EQ(WorldPixel({0, 0}), kGreen);
}

TEST_F(DrawTest, APictureFileIsDrawnWithoutKeepingADecodedCopy) {
    std::vector<uint8_t> blue(100 * 100 * 4, 0);
    for (size_t i = 0; i < blue.size(); i += 4) blue[i + 2] = blue[i + 3] = 255;
    const std::string file =
        (std::filesystem::temp_directory_path() / ("bd_picture_" + std::to_string(::getpid()) + ".png"))
            .string();
    std::string error;
    ASSERT_TRUE(WritePngFile(file, blue.data(), 100, 100, 100 * 4, error)) << error;
    std::shared_ptr<Texture> texture = Texture::FromFile("Picture", file, 100, 100);
    // The shared pointer is moved away on the next line; the checks below still need to reach the
    // texture, which Keep has to hold.
    Texture* raw = texture.get();
    Place("Picture", Keep(std::move(texture), {0.5f, 0.5f}), {0, 0});
    Draw();
    EXPECT_EQ(WorldPixel({0, 0}), kBlue);
    EXPECT_FALSE(raw->decoded());
    EXPECT_EQ(raw->pixelBytes(), 0u);
    // Once the game edits the pixels, the edited ones are drawn.
    std::span<uint8_t> px = raw->EditPixels();
    // Only red and blue are written, so the opaque alpha must come from the file: the span has to
    // hold the decoded picture, not a blank buffer.
    for (size_t i = 0; i < px.size(); i += 4) px[i] = 255, px[i + 2] = 0;
    Redraw();
    EXPECT_EQ(WorldPixel({0, 0}), kRed);
    std::filesystem::remove(file);
}

TEST_F(DrawTest, TheCameraPositionAndSizeFrameTheWorld) {
    Place("Square", Solid(kRed), {3, 0});
    // The camera shares the square's x, which puts the square at the middle pixel. At a half
    // height of 5 units the square would end 48 pixels from there, short of the sample at 90.
    camera_->transform()->SetPosition({3, 0, -10});
    camera_->orthographicSize = 2.5f;  // 192 pixels per unit
    camera_->backgroundColor = {0, 0, 1, 0};
    Draw();
    EXPECT_EQ(Pixel(270, 480), kRed);
    EXPECT_EQ(Pixel(270 + 90, 480), kRed);    // half a unit is 96 pixels
    EXPECT_EQ(Pixel(270 + 100, 480), kBlue);  // the background, opaque whatever its alpha
}

TEST_F(DrawTest, AWideOutputIsLetterboxedToNineBySixteen) {
    std::string error;
    backend_ = RenderBackend::Offscreen(1000, 960, error);
    ASSERT_TRUE(backend_) << error;
    camera_->backgroundColor = {0, 0, 1, 1};
    Place("Centre", Solid(kRed), {0, 0});
    Place("FarRight", Solid(kGreen), {4, 0});  // beyond the view's right edge at 2.81 units
    Draw();
    EXPECT_EQ(Pixel(500, 480), kRed);  // the view is centred: 230 pixels of bar each side
    EXPECT_EQ(Pixel(235, 100), kBlue);
    EXPECT_EQ(Pixel(225, 100), kBlack);           // the left bar
    // x = 4 lands at pixel 884, past the view's right edge at 770, so the green square would show
    // here if drawing were not clipped to the view.
    EXPECT_EQ(Pixel(500 + 4 * 96, 480), kBlack);  // nothing is drawn over the right bar
}

TEST_F(DrawTest, EveryPixelOfAnOutputWithFractionalBarsIsDrawn) {
    // Neither size gives whole bars: 900 high makes the view 506.25 wide with bars of 97.375, and
    // 540 wide makes it 960 high with bars of 120.5.
    for (const auto& [w, h] : {std::pair(701, 900), std::pair(540, 1201)}) {
        std::string error;
        backend_ = RenderBackend::Offscreen(w, h, error);
        ASSERT_TRUE(backend_) << error;
        SDL_Surface* s = backend_->surface();
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));  // what the bars must cover
        camera_->backgroundColor = {0, 0, 1, 1};
        Draw();
        int drawn = 0;
        // A pixel left magenta, or mixed from two colours at a bar's edge, is neither black nor
        // blue, so the sum would fall short of w * h.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) drawn += Pixel(x, y) == kBlack || Pixel(x, y) == kBlue;
        EXPECT_EQ(drawn, w * h) << w << " × " << h;
    }
}

TEST_F(DrawTest, ASpriteEffectAddsLightOverItsSprite) {
    SpriteRenderer* sr = Place("Bolt", Solid({100, 60, 20, 255}), {0, 0});
    SpriteEffect* effect = sr->gameObject()->AddComponent<SpriteEffect>();
    Draw();
    int brightest = 0;
    for (int i = 0; i < 30; ++i) {  // it flickers: some frame in half a second is brighter
        Draw();
        brightest = std::max(brightest, WorldPixel({0, 0}).r);
    }
    // The sprite's own red is 100, so the effect must add more than 50.
    EXPECT_GT(brightest, 150);  // the sprite's own colours added over it
    effect->SetEnabled(false);
    Draw();
    EXPECT_EQ(WorldPixel({0, 0}), (Rgba{100, 60, 20, 255}));
}
}  // namespace

namespace {
// Particles need their look's sprite from the generated art pack.
class ParticleDrawTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        Resources::SetRoots({BD_GENERATED_ART});
    }
    void TearDown() override {
        DrawTest::TearDown();
        Resources::SetRoots({});
    }
    // Pixels of the centre square that are not the red backdrop.
    int Marked() const {
        int marked = 0;
        // The square is 200 pixels wide around the middle of the image; every second pixel both
        // ways gives 10000 samples.
        for (int y = 380; y < 580; y += 2)
            for (int x = 170; x < 370; x += 2)
                if (Pixel(x, y) != kRed) ++marked;
        return marked;
    }
};

TEST_F(ParticleDrawTest, ParticlesDrawAtTheirSortingOrderAmongTheSprites) {
    for (const int order : {10, 0}) {
        SetUp();
        // At 96 pixels per unit the backdrop is 576 × 960 pixels, enough to fill the view, so a
        // pixel that is not red comes from a particle.
        SpriteRenderer* backdrop = Place("Backdrop", Solid(kRed, 600, 1000), {0, 0});
        backdrop->sortingOrder = 5;
        ParticleSystem* ps = GameObject::Create("Burst")->AddComponent<ParticleSystem>();
        ps->burstCount = 60;
        ps->emissionRate = 0;
        ps->startSpeed = 0.5f;
        ps->startSize = 0.4f;
        ps->sortingOrder = order;
        ps->Play();
        for (int i = 0; i < 10; ++i) Draw();
        // Without live particles, the count of 0 below the backdrop would prove nothing about the
        // order.
        ASSERT_FALSE(ps->liveParticles().empty());
        if (order > 5)
            EXPECT_GT(Marked(), 100) << "above the backdrop";
        else
            EXPECT_EQ(Marked(), 0) << "below the backdrop";
        TearDown();
    }
}
}  // namespace

TEST_F(DrawTest, OnlyTheNonTransparentPartOfATextureIsDrawn) {
    // The texture says its right half is transparent (it is green there): that half is not drawn,
    // mirrored or not, and a texture transparent everywhere draws nothing.
    Sprite* halves = Halves(kRed, kGreen);
    // Only the left 50 of 100 columns are declared visible. The green pixels themselves stay
    // opaque, so black on their side shows that the rectangle decides what is drawn.
    halves->texture()->SetTransparentOutside(PixelRect{0, 0, 50, 100});
    SpriteRenderer* sr = Place("Canvas", halves, {0, 0});
    Draw();
    EXPECT_EQ(WorldPixel({-0.25f, 0}), kRed);
    EXPECT_EQ(WorldPixel({0.25f, 0}), kBlack);
    sr->flipX = true;
    Draw();
    EXPECT_EQ(WorldPixel({0.25f, 0}), kRed);
    EXPECT_EQ(WorldPixel({-0.25f, 0}), kBlack);
    // An empty rectangle leaves nothing to draw, so the red half, still mirrored to the right,
    // must vanish too.
    halves->texture()->SetTransparentOutside(PixelRect{});
    Draw();
    EXPECT_EQ(WorldPixel({0.25f, 0}), kBlack);
    EXPECT_EQ(WorldPixel({-0.25f, 0}), kBlack);
}
