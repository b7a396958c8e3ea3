// The texture cache off the frame's critical path: a new level of a picture is made on a worker while
// an uploaded level stands in, and pictures asked for ahead are uploaded before their first draw
// (a render target only once something was drawn into it).
#include "drawing/texture_cache.h"

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>

#include "../resources/png_files.h"
#include "core/redraw.h"
#include "draw_fixture.h"
#include "resources/warm_up.h"

namespace {
class TextureCacheTest : public DrawTest {
  protected:
    void SetUp() override {
        DrawTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("bd_texture_cache_" + std::to_string(getpid()) + "_" +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        DrawTest::TearDown();
    }
    std::shared_ptr<Texture> Picture(const char* name, int size) {
        const uint8_t red[4] = {255, 0, 0, 255};
        const std::string file = (folder / name).string();
        EXPECT_TRUE(WritePng(file, size, size, red));
        return Texture::FromFile(name, file, size, size);
    }
    // Runs `step` until `done` holds, for at most 30 s of wall time (the workers need real time, and a
    // loaded machine running the suites side by side gives them little).
    template <class Step, class Done>
    static bool Until(Step step, Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            step();
        }
        return done();
    }
    std::filesystem::path folder;
};

TEST_F(TextureCacheTest, ANewLevelIsMadeOnAWorkerWhileAnUploadedLevelStandsIn) {
    const std::shared_ptr<Texture> picture = Picture("zoom.png", 64);
    TextureCache& cache = backend_->textures();
    int level = 0;
    ASSERT_NE(cache.Get(picture, level), nullptr);  // drawn for the first time: made at once
    EXPECT_EQ(level, 0);

    const uint64_t requests = ::Redraw::requests();
    level = 2;
    const RasterImage* quarter = cache.Get(picture, level);
    ASSERT_NE(quarter, nullptr);
    EXPECT_TRUE(level == 0 || level == 2) << level;  // the worker may already be done
    EXPECT_TRUE(Until([&] { level = 2, quarter = cache.Get(picture, level); }, [&] { return level == 2; }));
    EXPECT_EQ(quarter->width(), 16);
    EXPECT_EQ(quarter->height(), 16);
    EXPECT_EQ(quarter->row(3)[5], 0xFFFF0000u);  // red, as ARGB8888
    EXPECT_GT(::Redraw::requests(), requests);   // the finished level asks for a frame
    EXPECT_FALSE(picture->decoded());            // and the engine texture keeps no decoded copy
}

TEST_F(TextureCacheTest, AWindowDrawsAPictureFileWithoutWaitingForItsFirstDecode) {
    const std::shared_ptr<Texture> picture = Picture("late.png", 64);
    TextureCache& cache = backend_->textures();
    cache.SetWaitForPictures(false);
    const uint64_t requests = ::Redraw::requests();
    int level = 1;
    const RasterImage* image = cache.Get(picture, level);
    // Nothing to stand in: not drawn in this frame, and nothing decoded on the drawing thread.
    EXPECT_FALSE(picture->decoded());
    EXPECT_TRUE(
        Until([&] { level = 1, image = cache.Get(picture, level); }, [&] { return image != nullptr; }));
    EXPECT_EQ(level, 1);
    EXPECT_EQ(image->width(), 32);
    EXPECT_GT(::Redraw::requests(), requests);  // the picture made asks for the frame that shows it
    EXPECT_FALSE(picture->decoded());
}

TEST_F(TextureCacheTest, PicturesAskedForAheadAreUploadedBeforeTheyAreDrawn) {
    TextureCache& cache = backend_->textures();
    const std::shared_ptr<Texture> first = Picture("first.png", 32), second = Picture("second.png", 48);
    const std::shared_ptr<Texture> canvas = Texture::FromPixels("canvas", 8, 8, std::vector<uint8_t>(256, 9));
    // A render target not yet drawn into waits for its first stroke.
    const std::shared_ptr<Texture> blank = Texture::FromPixels("blank", 8, 8, std::vector<uint8_t>(256, 0));
    blank->SetTransparentOutside(PixelRect{});
    const size_t before = cache.size();
    for (const auto& t : {first, second, blank, canvas, first}) WarmUp::Request(t);
    EXPECT_TRUE(Until([&] { cache.EndFrame(); }, [&] { return cache.size() == before + 3; }));
    for (int frame = 0; frame < 4; ++frame) cache.EndFrame();
    EXPECT_EQ(cache.size(), before + 3);
    blank->SetTransparentOutside(PixelRect{2, 2, 3, 3});
    WarmUp::Request(blank);
    cache.EndFrame();
    EXPECT_EQ(cache.size(), before + 4);
    EXPECT_FALSE(first->decoded());
    // Their first draw, at their own size on the canvas (half of it at 540 × 960), finds them: nothing
    // is made again.
    int level = 1;
    const uint64_t requests = ::Redraw::requests();
    EXPECT_NE(cache.Get(second, level), nullptr);
    EXPECT_EQ(level, 1);
    EXPECT_EQ(::Redraw::requests(), requests);
}

// A picture asked for ahead is made at the level it takes drawn at its own size on the 1080 × 1920
// canvas as the output shows it, not larger: at a phone's size in full, in the default window at half.
TEST_F(TextureCacheTest, PicturesAskedForAheadAreMadeAtTheLevelTheCanvasDrawsThemAt) {
    const struct {
        int width, height, level;
    } cases[] = {{1080, 1920, 0}, {540, 960, 1}, {270, 480, 2}, {1920, 1080, 0}, {2160, 3840, 0}};
    for (const auto& c : cases) {
        std::string error;
        std::unique_ptr<RenderBackend> backend = RenderBackend::Offscreen(c.width, c.height, error);
        ASSERT_NE(backend, nullptr) << error;
        TextureCache& cache = backend->textures();
        cache.SetWaitForPictures(false);
        const std::shared_ptr<Texture> picture = Picture("ahead.png", 64);
        const size_t before = cache.size();
        WarmUp::Request(picture);
        EXPECT_TRUE(Until([&] { cache.EndFrame(); }, [&] { return cache.size() == before + 1; }));
        // Only that level is made, and drawing it there finds it.
        int level = c.level;
        const uint64_t requests = ::Redraw::requests();
        const RasterImage* image = cache.Get(picture, level);
        ASSERT_NE(image, nullptr) << c.width << " x " << c.height;
        EXPECT_EQ(level, c.level) << c.width << " x " << c.height;
        EXPECT_EQ(image->width(), 64 >> c.level);
        EXPECT_EQ(cache.bytes(), image->bytes());
        EXPECT_EQ(::Redraw::requests(), requests);
    }
}

// A sprite that zoomed keeps only the level it is drawn at: the level it left is given back a few
// seconds later, while two levels drawn in the same frames both stay.
TEST_F(TextureCacheTest, ALevelNoLongerDrawnIsGivenBackWhileAnotherIsDrawn) {
    TextureCache& cache = backend_->textures();
    const std::shared_ptr<Texture> zoomed = Picture("zoomed.png", 64), both = Picture("both.png", 64);
    for (const auto& picture : {zoomed, both}) {
        for (int l : {0, 2}) {
            int level = l;
            ASSERT_NE(cache.Get(picture, level), nullptr);
        }
    }
    int full = 0;
    const size_t fullBytes = cache.Get(zoomed, full)->bytes(), before = cache.bytes();
    for (int frame = 0; frame < 300; ++frame) {
        int level = 2;
        EXPECT_NE(cache.Get(zoomed, level), nullptr);
        for (int l : {0, 2}) {
            level = l;
            EXPECT_NE(cache.Get(both, level), nullptr);
        }
        cache.EndFrame();
    }
    EXPECT_EQ(cache.bytes(), before - fullBytes);
    // Drawn large again, it is made again.
    int level = 0;
    EXPECT_NE(cache.Get(zoomed, level), nullptr);
    EXPECT_EQ(level, 0);
    EXPECT_EQ(cache.bytes(), before);
}
}  // namespace

TEST_F(TextureCacheTest, ARenderTargetsPictureIsMadeFromItsDrawnPartOnly) {
    // Opaque red where it was drawn, transparent green around it.
    std::vector<uint8_t> px(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool drawn = x >= 10 && x < 18 && y >= 10 && y < 18;
            uint8_t* p = &px[(static_cast<size_t>(y) * 64 + x) * 4];
            p[0] = drawn ? 255 : 0, p[1] = drawn ? 0 : 255, p[2] = 0, p[3] = drawn ? 255 : 0;
        }
    const std::shared_ptr<Texture> target = Texture::FromPixels("target", 64, 64, std::move(px));
    target->SetTransparentOutside(PixelRect{10, 10, 8, 8});
    TextureCache& cache = backend_->textures();
    int level = 0;
    const RasterImage* full = cache.Get(target, level);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->row(12)[12], 0xFFFF0000u);
    EXPECT_EQ(full->row(9)[9], 0x0000FF00u);  // the texels a smooth sample blends in are as they are
    EXPECT_EQ(full->row(40)[40], 0u);         // farther out nothing was read
    EXPECT_EQ(full->spanBegin(12), 10);
    EXPECT_EQ(full->spanEnd(12), 18);
    level = 1;
    const RasterImage* half = cache.Get(target, level);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->width(), 32);
    EXPECT_EQ(half->row(6)[6], 0xFFFF0000u);
    EXPECT_EQ(half->row(4)[4], 0u);
}

namespace {
// The level of `texture` made from scratch equals `kept` texel for texel, span for span.
::testing::AssertionResult SameAsMadeAgain(const std::shared_ptr<Texture>& texture, const RasterImage& kept) {
    TextureCache fresh;
    int level = 0;
    const RasterImage* made = fresh.Get(texture, level);
    if (!made || made->width() != kept.width() || made->height() != kept.height())
        return ::testing::AssertionFailure() << "no level of the same size";
    if (made->opaque() != kept.opaque() || made->transparent() != kept.transparent())
        return ::testing::AssertionFailure() << "flags differ";
    for (int y = 0; y < made->height(); ++y) {
        if (made->spanBegin(y) != kept.spanBegin(y) || made->spanEnd(y) != kept.spanEnd(y))
            return ::testing::AssertionFailure() << "span of row " << y;
        for (int x = 0; x < made->width(); ++x)
            if (made->row(y)[x] != kept.row(y)[x])
                return ::testing::AssertionFailure() << "texel (" << x << ", " << y << ") " << std::hex
                                                     << kept.row(y)[x] << " made again " << made->row(y)[x];
    }
    return ::testing::AssertionSuccess();
}
}  // namespace

// A painter's canvas changes a part at a time: its level is brought up to date over the part, and is the
// level made again, however its drawn part grows or is cleared.
TEST_F(TextureCacheTest, ARenderTargetIsBroughtUpToDateOverThePartThatChanged) {
    // Transparent green everywhere, drawn red in a square.
    std::vector<uint8_t> px(64 * 64 * 4, 0);
    for (size_t i = 0; i < px.size(); i += 4) px[i + 1] = 255;
    const std::shared_ptr<Texture> target = Texture::FromPixels("target", 64, 64, std::move(px));
    PixelRect reached{0, 0, 0, 0};
    const auto paint = [&](PixelRect part, std::array<uint8_t, 4> rgba, PixelRect reach) {
        uint8_t* p = target->EditPixels(part).data();
        for (int y = part.y; y < part.y + part.height; ++y)
            for (int x = part.x; x < part.x + part.width; ++x)
                std::memcpy(p + (static_cast<size_t>(y) * 64 + x) * 4, rgba.data(), 4);
        reached = reach;
        target->SetTransparentOutside(reached);
    };
    paint({10, 10, 8, 8}, {255, 0, 0, 255}, {10, 10, 8, 8});
    TextureCache& cache = backend_->textures();
    int level = 0;
    const RasterImage* kept = cache.Get(target, level);
    ASSERT_NE(kept, nullptr);

    struct Step {
        const char* name;
        PixelRect part;
        std::array<uint8_t, 4> rgba;
        PixelRect reach;
    };
    const Step steps[] = {
        {"a stroke over the edge of the drawn part", {16, 16, 10, 6}, {0, 0, 255, 255}, {10, 10, 16, 12}},
        {"a faint stroke far away", {40, 40, 4, 4}, {0, 255, 0, 100}, {10, 10, 34, 34}},
        {"cleared to transparent blue", {10, 10, 34, 34}, {0, 0, 255, 0}, {0, 0, 0, 0}},
        {"a stroke at the corner", {60, 0, 4, 3}, {9, 9, 9, 255}, {60, 0, 4, 3}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        paint(step.part, step.rgba, step.reach);
        level = 0;
        EXPECT_EQ(cache.Get(target, level), kept);  // the same picture, brought up to date
        EXPECT_TRUE(SameAsMadeAgain(target, *kept));
    }
    // A change of unknown extent makes it again.
    target->EditPixels()[0] = 7;
    level = 0;
    const RasterImage* again = cache.Get(target, level);
    EXPECT_NE(again, kept);
    EXPECT_TRUE(SameAsMadeAgain(target, *again));
}

namespace {
// Level `level` of an RGBA8 picture by its definition: each level's texel the alpha-weighted average of
// the (up to) four texels under it, the last row and column standing in at an odd edge; texels outside
// `drawn` read as transparent.
std::vector<uint32_t> LevelByHand(const std::vector<uint8_t>& rgba, int& w, int& h, int level,
                                  const PixelRect& drawn) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    for (int y = drawn.y; y < drawn.y + drawn.height; ++y)
        for (int x = drawn.x; x < drawn.x + drawn.width; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
            px[static_cast<size_t>(y) * w + x] = uint32_t(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        }
    for (int l = 0; l < level; ++l) {
        const int nw = (w + 1) / 2, nh = (h + 1) / 2;
        std::vector<uint32_t> next(static_cast<size_t>(nw) * nh);
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x) {
                unsigned a = 0, r = 0, g = 0, b = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const uint32_t q = px[static_cast<size_t>(std::min(2 * y + dy, h - 1)) * w +
                                              std::min(2 * x + dx, w - 1)];
                        a += q >> 24, r += (q >> 16 & 255) * (q >> 24), g += (q >> 8 & 255) * (q >> 24);
                        b += (q & 255) * (q >> 24);
                    }
                next[static_cast<size_t>(y) * nw + x] = a == 0
                                                            ? 0
                                                            : ((a + 2) / 4) << 24 | ((r + a / 2) / a) << 16 |
                                                                  ((g + a / 2) / a) << 8 | (b + a / 2) / a;
            }
        px.swap(next);
        w = nw, h = nh;
    }
    return px;
}
}  // namespace

// Reduced levels are the averages of the texels under them, at odd sizes and edges, and for a render
// target from its drawn part alone (at odd offsets too).
TEST_F(TextureCacheTest, ReducedLevelsAverageTheTexelsUnderThem) {
    const int w = 37, h = 23;
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    uint32_t seed = 12345;
    for (uint8_t& byte : rgba) byte = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 23);
    for (const PixelRect drawn : {PixelRect{0, 0, w, h}, PixelRect{5, 3, 21, 14}, PixelRect{0, 7, 37, 9}}) {
        const std::shared_ptr<Texture> texture = Texture::FromPixels("levels", w, h, rgba);
        const bool whole = drawn == PixelRect{0, 0, w, h};
        if (!whole) texture->SetTransparentOutside(drawn);
        for (int level = 1; level <= 3; ++level) {
            SCOPED_TRACE(testing::Message() << "drawn " << drawn.x << "," << drawn.y << " level " << level);
            TextureCache cache;
            int made = level, lw = w, lh = h;
            const RasterImage* image = cache.Get(texture, made);
            ASSERT_NE(image, nullptr);
            // A target's texels within two of its drawn part are read as they are.
            const PixelRect read =
                whole ? drawn
                      : PixelRect{drawn.x - 2, drawn.y - 2, drawn.width + 4, drawn.height + 4}.Intersection(
                            {0, 0, w, h});
            const std::vector<uint32_t> expected = LevelByHand(rgba, lw, lh, level, read);
            ASSERT_EQ(image->width(), lw);
            ASSERT_EQ(image->height(), lh);
            for (int y = 0; y < lh; ++y)
                for (int x = 0; x < lw; ++x)
                    ASSERT_EQ(image->row(y)[x], expected[static_cast<size_t>(y) * lw + x]) << x << ", " << y;
        }
    }
}
