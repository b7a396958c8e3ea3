/*
 * Checks picture loading from PNG files written into a temporary folder, through Resources, to the
 * Texture, Sprite and AlphaMask built on them. Loading reads the header alone; the pixels follow
 * on first use, or earlier on DecodeWorkers after a prefetch. Answers are cached by path, misses
 * included, until the roots are set again, so a case writes its files before it first asks for
 * them. The log is shared as well: taking its lines empties it, so a count covers just the step
 * before it. The later cases use textures held in memory to check revisions and changed parts.
 */
#include "resources/resources.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <functional>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "../storage/temp_dir.h"
#include "core/log.h"
#include "png_files.h"
#include "resources/decode_workers.h"
#include "resources/png_decode.h"
#include "resources/png_header.h"

namespace {
// Four bytes a pixel, red, green, blue, alpha. The teal is partly transparent, so a decode that
// dropped or forced the alpha would show in the comparisons.
constexpr uint8_t kRed[4] = {255, 0, 0, 255};
constexpr uint8_t kTeal[4] = {0, 128, 128, 64};

// Two asset roots as the app sets them: the override folder first, then the generated art.
class ResourcesTest : public ::testing::Test {
  protected:
    // The generated root is given with a trailing slash and the other without, so both spellings
    // have to work. Taking the lines here drops what an earlier test logged, which would otherwise
    // spoil the counts.
    void SetUp() override {
        Resources::SetRoots({overrides, generated + "/"});
        Debug::TakeLines();
        Debug::SetEcho(false);
    }
    // The roots are cleared while the folder still exists: the TempDir member is destroyed only
    // after TearDown has run.
    void TearDown() override {
        Resources::SetRoots({});
        Debug::SetEcho(true);
    }
    static std::vector<std::string> Log() { return Debug::TakeLines(); }

    // Must stay declared before the two paths below, which are built from it: members are
    // initialised in the order of their declaration.
    TempDir base;
    const std::string overrides = base / "Resources";
    const std::string generated = base / "generated";
};

// Joins two strings with a slash. It binds tighter than +, so folder / name + ".png" joins first
// and then appends the extension to the whole path.
std::string operator/(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

TEST_F(ResourcesTest, MissingOrOutsidePathsLoadAsNothingSilently) {
    // Files that exist, but not under a root by the given path.
    ASSERT_TRUE(WritePng(generated / "BG/Bg_1.png", 2, 2, kRed));
    // Lies in the parent of both roots, where "BG/../../Outside" would lead from the generated
    // root: up out of BG, then up out of the root itself.
    ASSERT_TRUE(WritePng(base / "Outside.png", 2, 2, kRed));
    const std::string absolute = generated / "BG/Bg_1";
    // The paths cover a missing file, a missing folder, an empty name, a bare extension, a folder,
    // climbing out of the root and an absolute path. Some of them do lead to a real file, so
    // finding one on disk is not enough to load it.
    for (const char* path : {"BG/Bg_9", "Nope/Deep/Missing", "", ".png", "BG", "../generated/BG/Bg_1",
                             "BG/../../Outside", "..", absolute.c_str()}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(Resources::LoadSprite(path), nullptr);
        EXPECT_EQ(Resources::LoadTexture(path), nullptr);
    }
    EXPECT_EQ(Resources::LoadSprite("BG/Bg_9"), nullptr);  // the cached answer
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(Resources::TextureBytes(), 0u);
}

TEST_F(ResourcesTest, CachesByPathAndSharesOneTexturePerFile) {
    ASSERT_TRUE(WritePng(generated / "Avatars/Avatar_1.png", 4, 3, kRed));
    Sprite* sprite = Resources::LoadSprite("Avatars/Avatar_1");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(Resources::LoadSprite("Avatars/Avatar_1"), sprite);
    // The extension is optional and not part of the cache key: both spellings give the same
    // object, and path() reports the name without it.
    EXPECT_EQ(Resources::LoadSprite("Avatars/Avatar_1.png"), sprite);
    EXPECT_EQ(Resources::LoadTexture("Avatars/Avatar_1"), sprite->texture());
    EXPECT_EQ(sprite->path(), "Avatars/Avatar_1");
    EXPECT_EQ(sprite->texture()->path(), "Avatars/Avatar_1");
    EXPECT_EQ(sprite->texture()->width(), 4);
    EXPECT_EQ(sprite->texture()->height(), 3);
    EXPECT_EQ(sprite->rect(), (PixelRect{0, 0, 4, 3}));

    // A texture asked for first is the one the sprite gets later.
    ASSERT_TRUE(WritePng(generated / "Avatars/Avatar_2.png", 1, 1, kRed));
    Texture* texture = Resources::LoadTexture("Avatars/Avatar_2.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(Resources::LoadSprite("Avatars/Avatar_2")->texture(), texture);
}

TEST_F(ResourcesTest, OverrideRootWinsAndTheGeneratedRootFillsIn) {
    ASSERT_TRUE(WritePng(generated / "BG/Bg_1.png", 8, 8, kRed));
    // The sizes differ on purpose, 5 × 7 against 8 × 8, so the width and height alone tell which
    // root the picture came from.
    ASSERT_TRUE(WritePng(overrides / "BG/Bg_1.png", 5, 7, kTeal));
    ASSERT_TRUE(WritePng(generated / "BG/Bg_2.png", 3, 3, kRed));
    EXPECT_EQ(Resources::LoadSprite("BG/Bg_1")->texture()->width(), 5);
    EXPECT_EQ(Resources::LoadSprite("BG/Bg_1")->texture()->height(), 7);
    EXPECT_EQ(Resources::LoadSprite("BG/Bg_2")->texture()->width(), 3);
}

TEST_F(ResourcesTest, ManifestGivesPivotAndPixelsPerUnitOfItsRootOnly) {
    ASSERT_TRUE(WritePng(generated / "Hair/Hair_1.png", 200, 100, kRed));
    ASSERT_TRUE(WritePng(generated / "Hair/Hair_2.png", 50, 50, kRed));
    ASSERT_TRUE(WritePng(generated / "Lips/Lips_1.png", 40, 20, kRed));
    // Same size as the generated picture, so the manifest entry's "w" and "h" would fit this file
    // too. Only the root it was found in can rule the entry out.
    ASSERT_TRUE(WritePng(overrides / "Lips/Lips_1.png", 40, 20, kTeal));
    WriteText(generated / "manifest.json", R"({"sprites": {
        "Hair/Hair_1": {"w": 200, "h": 100, "pivot": [0.25, 0], "ppu": 50},
        "Lips/Lips_1": {"w": 40, "h": 20, "pivot": [0, 1], "ppu": 10}}})");

    Sprite* hair = Resources::LoadSprite("Hair/Hair_1");
    ASSERT_NE(hair, nullptr);
    EXPECT_EQ(hair->pivot(), (Vector2{0.25f, 0}));
    EXPECT_FLOAT_EQ(hair->pixelsPerUnit(), 50);
    // 4 × 2 units; the pivot a quarter in from the left on the bottom edge.
    EXPECT_EQ(hair->bounds().size, (Vector3{4, 2, 0}));
    // The centre is measured from the pivot: (0.5 - 0.25) × 4 = 1 across and (0.5 - 0) × 2 = 1 up.
    // Half the size below that gives the minimum, (1 - 2, 1 - 1) = (-1, 0).
    EXPECT_EQ(hair->bounds().center, (Vector3{1, 1, 0}));
    EXPECT_EQ(hair->bounds().min(), (Vector3{-1, 0, 0}));

    Sprite* plain = Resources::LoadSprite("Hair/Hair_2");  // no entry
    EXPECT_EQ(plain->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(plain->pixelsPerUnit(), 100);
    EXPECT_EQ(plain->bounds().center, (Vector3{0, 0, 0}));

    // The override has no manifest beside it: the generated entry does not describe that file.
    Sprite* lips = Resources::LoadSprite("Lips/Lips_1");
    EXPECT_EQ(lips->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(lips->pixelsPerUnit(), 100);
    EXPECT_TRUE(Log().empty());
}

TEST_F(ResourcesTest, SidecarPlacesAFileWithoutManifestEntry) {
    ASSERT_TRUE(WritePng(overrides / "Bindi/Bindi_1.png", 10, 10, kRed));
    WriteText(overrides / "Bindi/Bindi_1.json", R"({"w": 10, "h": 10, "pivot": [0.5, 0], "ppu": 20})");
    ASSERT_TRUE(WritePng(overrides / "Bindi/Bindi_2.png", 10, 10, kRed));
    // Both fields are unusable, yet the file earns one log line, not one per field. A scale of 0
    // could not be used in any case, as sizes in units come from dividing pixels by it.
    WriteText(overrides / "Bindi/Bindi_2.json", R"({"pivot": "middle", "ppu": 0})");

    Sprite* placed = Resources::LoadSprite("Bindi/Bindi_1");
    EXPECT_EQ(placed->pivot(), (Vector2{0.5f, 0}));
    EXPECT_FLOAT_EQ(placed->pixelsPerUnit(), 20);
    EXPECT_TRUE(Log().empty());

    // Unusable fields keep their defaults and are reported once.
    Sprite* odd = Resources::LoadSprite("Bindi/Bindi_2");
    EXPECT_EQ(odd->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(odd->pixelsPerUnit(), 100);
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Bindi_2.json"), std::string::npos);
}

TEST_F(ResourcesTest, DamagedManifestIsReportedOnceAndSpritesStillLoad) {
    ASSERT_TRUE(WritePng(generated / "A.png", 2, 2, kRed));
    ASSERT_TRUE(WritePng(generated / "B.png", 2, 2, kRed));
    // The JSON stops in the middle of the entry for "A", so neither sprite gets a placement from
    // it. Loading "A" and then "B" must still leave a single line: the manifest is not reported
    // again for each sprite.
    WriteText(generated / "manifest.json", R"({"sprites": {"A": )");
    EXPECT_EQ(Resources::LoadSprite("A")->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_NE(Resources::LoadSprite("B"), nullptr);
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("manifest.json"), std::string::npos);
}

TEST_F(ResourcesTest, DamagedPngLoadsAsNothingWithOneLogLine) {
    // "Cut" passes its length because the text holds zero bytes, at which a plain C string would
    // end. Its 16 bytes are the 8-byte signature, the 4-byte chunk length and the 4 letters of the
    // chunk type, so the file ends just before the width.
    const std::vector<std::pair<std::string, std::string>> files = {
        {"Garbage", "this is not an image at all, just some text"},
        {"Empty", ""},
        {"Cut", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteText(overrides / (name + ".png"), bytes);
        // Three requests, two for the sprite and one for the texture, share one failed read: the
        // failure is cached for the file, so it is logged once.
        EXPECT_EQ(Resources::LoadSprite(name), nullptr);
        EXPECT_EQ(Resources::LoadSprite(name), nullptr);
        EXPECT_EQ(Resources::LoadTexture(name), nullptr);
        std::vector<std::string> log = Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find(name + ".png"), std::string::npos) << log[0];
        EXPECT_NE(log[0].find("damaged"), std::string::npos) << log[0];
    }
}

TEST_F(ResourcesTest, PixelsAreDecodedOnFirstUse) {
    ASSERT_TRUE(WritePng(generated / "Frame.png", 3, 2, kTeal));
    Sprite* sprite = Resources::LoadSprite("Frame");
    Texture* texture = sprite->texture();
    // Size and path are known from the header by now, but no pixel memory is counted until
    // pixels() is called.
    EXPECT_FALSE(texture->decoded());
    EXPECT_EQ(Resources::TextureBytes(), 0u);
    const uint64_t before = texture->revision();

    std::span<const uint8_t> px = texture->pixels();
    ASSERT_EQ(px.size(), 3u * 2 * 4);
    for (size_t i = 0; i < px.size(); i += 4)
        EXPECT_EQ((std::vector<uint8_t>(px.begin() + i, px.begin() + i + 4)),
                  (std::vector<uint8_t>(kTeal, kTeal + 4)));
    EXPECT_TRUE(texture->decoded());
    // The first decode counts as a change of the pixels, so whoever compares revisions notices
    // that there is now something to show.
    EXPECT_GT(texture->revision(), before);
    EXPECT_EQ(Resources::TextureBytes(), 3u * 2 * 4);
}

TEST_F(ResourcesTest, ForgottenPixelsAreReadAgainAndPixelsChangedInMemoryAreKept) {
    ASSERT_TRUE(WritePng(generated / "Kept.png", 3, 2, kTeal));
    ASSERT_TRUE(WritePng(generated / "Painted.png", 3, 2, kTeal));
    Texture* kept = Resources::LoadTexture("Kept");
    // Copied out, because the span from pixels() refers to storage that ForgetPixels() gives up.
    const std::vector<uint8_t> read(kept->pixels().begin(), kept->pixels().end());
    const uint64_t revision = kept->revision();
    kept->ForgetPixels();
    EXPECT_FALSE(kept->decoded());
    EXPECT_EQ(kept->pixelBytes(), 0u);
    EXPECT_EQ(std::vector<uint8_t>(kept->pixels().begin(), kept->pixels().end()), read);
    // Reading the same file again is no change: the revision stays, so anything made from the
    // earlier pixels still matches.
    EXPECT_EQ(kept->revision(), revision);

    Texture* painted = Resources::LoadTexture("Painted");
    // An edit makes the file useless as a source for these pixels. Forgetting them would lose the
    // edit, so the ForgetPixels() that follows has to leave them alone.
    painted->EditPixels()[0] = 7;
    painted->ForgetPixels();
    EXPECT_TRUE(painted->decoded());
    EXPECT_EQ(painted->pixels()[0], 7);

    // Made from memory, with no file to read again, so its pixels are kept as well.
    auto made = Texture::FromPixels("Made", 1, 1, {1, 2, 3, 4});
    made->ForgetPixels();
    EXPECT_EQ(made->pixels()[0], 1);

    // A prefetch nobody took up is given back, finished or not, and read again when needed.
    kept->ForgetPixels();
    kept->Prefetch();
    kept->ForgetPixels();
    EXPECT_FALSE(kept->decoding());
    EXPECT_FALSE(kept->decoded());
    EXPECT_EQ(std::vector<uint8_t>(kept->pixels().begin(), kept->pixels().end()), read);
}

TEST_F(ResourcesTest, PicturesWithoutAlphaAreKnownOpaqueFromTheHeader) {
    ASSERT_TRUE(WritePng(generated / "WithAlpha.png", 4, 4, kRed));
    ASSERT_TRUE(WriteRgbPng(generated / "Flat.png", 4, 4, false));
    ASSERT_TRUE(WriteRgbPng(generated / "Keyed.png", 4, 4, true));
    // Every pixel in this file has alpha 255, yet the answer is false: it comes from the header,
    // which declares an alpha channel, and not from looking at the pixels.
    EXPECT_FALSE(Resources::LoadTexture("WithAlpha")->opaque());
    EXPECT_TRUE(Resources::LoadTexture("Flat")->opaque());
    Texture* keyed = Resources::LoadTexture("Keyed");
    EXPECT_FALSE(keyed->opaque());
    // The transparency chunk is honoured when decoding too.
    EXPECT_EQ(keyed->pixels()[3], 0);
    EXPECT_FALSE(Resources::LoadTexture("Flat")->decoded());
    EXPECT_TRUE(Log().empty());
}

TEST_F(ResourcesTest, PrefetchedPixelsMatchAndADamagedBodyIsStillReportedOnce) {
    ASSERT_TRUE(WritePng(generated / "Ahead.png", 5, 3, kTeal));
    ASSERT_TRUE(WritePng(generated / "Broken.png", 4, 4, kRed));
    // 40 bytes keep the 8-byte signature and the 25-byte header chunk (4 length, 4 type, 13 data,
    // 4 checksum), 33 in all, and 7 bytes of what follows. The size can still be read, but no
    // picture can be decoded.
    std::filesystem::resize_file(generated / "Broken.png", 40);
    Texture* ahead = Resources::LoadTexture("Ahead");
    Texture* broken = Resources::LoadTexture("Broken");
    ahead->Prefetch();
    broken->Prefetch();
    // Holds even if a worker has finished by now: the result counts as decoded only once pixels()
    // takes it over, so these two checks do not depend on timing.
    EXPECT_TRUE(ahead->decoding());
    EXPECT_FALSE(ahead->decoded());
    ahead->Prefetch();  // a second request while one is under way changes nothing

    std::span<const uint8_t> px = ahead->pixels();
    ASSERT_EQ(px.size(), 5u * 3 * 4);
    EXPECT_EQ((std::vector<uint8_t>(px.end() - 4, px.end())), (std::vector<uint8_t>(kTeal, kTeal + 4)));
    EXPECT_TRUE(ahead->decoded());
    EXPECT_FALSE(ahead->decoding());
    // The broken file was prefetched too, but its failure is logged only when its pixels are asked
    // for below, not from the worker.
    EXPECT_TRUE(Log().empty());

    std::span<const uint8_t> none = broken->pixels();
    EXPECT_EQ(std::count(none.begin(), none.end(), 0), static_cast<long>(none.size()));
    broken->Prefetch();  // decoded (as transparent): nothing to do
    EXPECT_FALSE(broken->decoding());
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Broken.png"), std::string::npos);
}

// Pixels whose alpha runs over 0..255 across a 13 × 7 picture (not a multiple of a mask word).
std::vector<uint8_t> AlphaRamp(int width, int height) {
    // Needs at least two pixels, as the ramp divides by the pixel count less one. For 13 × 7 that
    // is 90: pixel 0 gets 0, pixel 45 gets 127, pixel 46 gets 130 and pixel 90 gets 255.
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4, 200);
    for (size_t i = 0; i < rgba.size() / 4; ++i)
        rgba[i * 4 + 3] = static_cast<uint8_t>(i * 255 / (rgba.size() / 4 - 1));
    return rgba;
}

TEST(AlphaMaskTest, SetsThePixelsFromTheThresholdOnAndNothingOutside) {
    // The threshold of 128 falls between pixels 45 and 46, columns 6 and 7 of row 3, so the mask
    // has to change in the middle of a row.
    const std::vector<uint8_t> rgba = AlphaRamp(13, 7);
    const AlphaMask mask(rgba, 13, 7, 128);
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 13; ++column)
            EXPECT_EQ(mask.At(column, row), rgba[(row * 13 + column) * 4 + 3] >= 128) << column << "," << row;
    // One step past each of the four edges. Such positions read as not set, so callers need not
    // clip first.
    for (auto [column, row] : {std::pair{-1, 0}, {13, 0}, {0, -1}, {0, 7}})
        EXPECT_FALSE(mask.At(column, row));
    // Missing bytes count as transparent.
    const AlphaMask cut(std::span<const uint8_t>(rgba).first(4 * 13), 13, 7, 1);
    // The cut keeps 4 × 13 bytes, exactly row 0. Its last pixel has alpha 12 × 255 / 90 = 34 and
    // is set; the next one would have 36, but its bytes are gone.
    EXPECT_TRUE(cut.At(12, 0));
    EXPECT_FALSE(cut.At(0, 1));
    // One bit a pixel: 1024 × 1024 / 8 = 131072 bytes, a 32nd of the RGBA size. The mask is sized
    // by the width and height given, not by the few bytes passed in.
    EXPECT_EQ(AlphaMask(rgba, 1024, 1024, 1).bytes(), 1024u * 1024 * 4 / 32);
}

TEST_F(ResourcesTest, AShapeMaskMatchesThePixelsWhetherMadeAheadOrInPlaceAndDecodesNothingItKeeps) {
    const std::vector<uint8_t> rgba = AlphaRamp(13, 7);
    ASSERT_TRUE(WritePngPixels(generated / "Ahead.png", 13, 7, rgba));
    ASSERT_TRUE(WritePngPixels(generated / "InPlace.png", 13, 7, rgba));
    Texture* ahead = Resources::LoadTexture("Ahead");
    Texture* inPlace = Resources::LoadTexture("InPlace");
    ahead->PrefetchOpaqueMask();
    // The worker makes it without the main thread asking: the picture stays undecoded.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Polls instead of calling opaqueMask(), which would make the mask itself if it were missing
    // and so hide a worker that never did. The deadline turns a result that never comes into a
    // failure rather than a hang.
    while (!ahead->opaqueMaskReady() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(ahead->opaqueMaskReady());
    EXPECT_FALSE(inPlace->opaqueMaskReady());
    const AlphaMask& made = ahead->opaqueMask();
    const AlphaMask& read = inPlace->opaqueMask();
    // Making a mask from a file needs the alpha values only for a moment. Neither way leaves the
    // decoded picture behind in the texture.
    EXPECT_FALSE(ahead->decoded());
    EXPECT_FALSE(inPlace->decoded());
    for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 13; ++column) {
            const bool opaque = rgba[(row * 13 + column) * 4 + 3] >= Texture::kOpaqueAlpha;
            EXPECT_EQ(made.At(column, row), opaque);
            EXPECT_EQ(read.At(column, row), opaque);
        }
    EXPECT_TRUE(Log().empty());

    // Pixels changed in memory make a new mask; a forgotten one is made again.
    inPlace->EditPixels()[3] = 0;
    EXPECT_FALSE(inPlace->opaqueMaskReady());
    inPlace->PrefetchOpaqueMask();  // changed in memory: not from the file
    EXPECT_FALSE(inPlace->opaqueMaskReady());
    EXPECT_FALSE(inPlace->opaqueMask().At(0, 0));
    // The last pixel, number 90, has alpha 255, so it shows that the new mask was made from the
    // edited picture and is not just empty.
    EXPECT_EQ(inPlace->opaqueMask().At(12, 6), true);
    ahead->ForgetOpaqueMask();
    EXPECT_FALSE(ahead->opaqueMaskReady());
    EXPECT_TRUE(ahead->opaqueMask().At(12, 6));
}

TEST_F(ResourcesTest, TheMaskOfAPictureThatCannotBeDecodedIsEmptyWithOneLogLine) {
    ASSERT_TRUE(WritePng(generated / "Broken.png", 4, 4, kRed));
    std::filesystem::resize_file(generated / "Broken.png", 40);
    for (bool ahead : {false, true}) {
        SCOPED_TRACE(ahead);
        Texture* broken = Resources::LoadTexture("Broken");
        // LoadTexture returns the cached texture, which still has its empty mask from the first
        // round. Without forgetting it, the second round would make nothing and log nothing.
        broken->ForgetOpaqueMask();
        if (ahead) broken->PrefetchOpaqueMask();
        const AlphaMask& mask = broken->opaqueMask();
        EXPECT_EQ(mask.width(), 4);
        for (int i = 0; i < 16; ++i) EXPECT_FALSE(mask.At(i % 4, i / 4));
        std::vector<std::string> log = Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(log[0].find("Broken.png"), std::string::npos);
    }
}

TEST_F(ResourcesTest, BodyThatCannotBeDecodedReadsTransparentWithOneLogLine) {
    ASSERT_TRUE(WritePng(generated / "Broken.png", 4, 4, kRed));
    // Keep the header, lose the image data.
    std::filesystem::resize_file(generated / "Broken.png", 40);
    // The load succeeds, as the header is whole. The damage shows only when the pixels are wanted,
    // and by then the texture has promised a size, so it gives transparent pixels of that size.
    Texture* texture = Resources::LoadTexture("Broken");
    ASSERT_NE(texture, nullptr);
    std::span<const uint8_t> px = texture->pixels();
    ASSERT_EQ(px.size(), 4u * 4 * 4);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), static_cast<long>(px.size()));
    // A second read must not try the file again or add a second line.
    texture->pixels();
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("Broken.png"), std::string::npos);
}

// A picture replaced, after its header was read, by one whose header claims a million pixels a side:
// it is refused before anything is allocated for it.
// Pictures are bounded one by one (sides and pixels) and together, by their headers, before anything
// is decoded.
TEST_F(ResourcesTest, PicturesPastTheirPixelBoundsLoadAsNothing) {
    // Two limits meet here. 4096 × 4096 and 16384 × 1024 are both 16777216 pixels and load; one
    // more column or row goes past that. 16385 × 1 has few pixels but too long a side, while 16384
    // × 16384 has allowed sides and too many pixels.
    struct Case {
        uint32_t width, height;
        bool loads;
    } cases[] = {{4096, 4096, true},   {4097, 4096, false}, {16384, 1024, true},
                 {16384, 1025, false}, {16385, 1, false},   {16384, 16384, false}};
    for (const Case& c : cases) {
        const std::string name = "Big_" + std::to_string(c.width) + "x" + std::to_string(c.height);
        WritePngHeaderOnly(overrides / name + ".png", c.width, c.height);
        EXPECT_EQ(Resources::LoadTexture(name) != nullptr, c.loads) << name;
        const auto log = Log();
        EXPECT_EQ(log.size(), c.loads ? 0u : 1u) << name;
    }

    // Starts the count of loaded pixels again, since two of the cases above loaded and would take
    // up room meant for the pictures below.
    Resources::SetRoots({overrides, generated + "/"});
    // 536870912 pixels, the total in the message below, divided by 16777216 gives 32 pictures.
    // They fill the total exactly, so even a picture of one pixel no longer fits.
    const int fit = static_cast<int>(Resources::kMaxLoadedPixels / kMaxPicturePixels);
    for (int i = 0; i < fit; ++i) {
        WritePngHeaderOnly(overrides / "Full_" + std::to_string(i) + ".png", 4096, 4096);
        ASSERT_NE(Resources::LoadTexture("Full_" + std::to_string(i)), nullptr) << i;
    }
    ASSERT_TRUE(WritePng(generated / "Small.png", 1, 1, kRed));
    // The sprite and the texture are both refused, with one line between them, as the refusal is
    // cached like any other failure.
    EXPECT_EQ(Resources::LoadSprite("Small"), nullptr);
    EXPECT_EQ(Resources::LoadTexture("Small"), nullptr);
    const auto log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("the pictures loaded would hold more than 536870912"), std::string::npos) << log[0];
    // A new set of roots starts its count afresh.
    Resources::SetRoots({overrides, generated + "/"});
    EXPECT_NE(Resources::LoadSprite("Small"), nullptr);
}

// A FIFO (or a folder) named like an override is no picture: it is never opened to wait for a writer.
TEST_F(ResourcesTest, WhatIsNoRegularFileIsNoPicture) {
    ASSERT_TRUE(WritePng(generated / "Item.png", 2, 2, kRed));
    ASSERT_TRUE(WritePng(generated / "Other.png", 2, 2, kRed));
    std::filesystem::create_directories(overrides);
    ASSERT_EQ(mkfifo((overrides / "Item.png").c_str(), 0644), 0);
    std::filesystem::create_directories(overrides / "Other.png");
    for (const char* name : {"Item", "Other"}) {
        // A good picture of the same name waits in the generated root, but the search does not go
        // on to it: the first root that has the name decides, even when what it has is unusable.
        EXPECT_EQ(Resources::LoadSprite(name), nullptr) << name;
        const auto log = Log();
        ASSERT_EQ(log.size(), 1u) << name;
        EXPECT_NE(log[0].find("not a regular file"), std::string::npos) << log[0];
    }
    // Asked directly, the decoder refuses the FIFO too. It does not rely on the check made at
    // loading, since a file can be replaced between its header being read and its pixels being
    // decoded.
    const DecodedPicture picture = DecodePngFile(overrides / "Item.png");
    EXPECT_EQ(picture.error, "not a regular file");
}

TEST_F(ResourcesTest, APictureThatGrewPastTheLargestSideIsRefusedBeforeDecoding) {
    ASSERT_TRUE(WritePng(generated / "Grown.png", 4, 4, kRed));
    Texture* texture = Resources::LoadTexture("Grown");
    ASSERT_NE(texture, nullptr);
    std::fstream file(generated / "Grown.png", std::ios::in | std::ios::out | std::ios::binary);
    // 29 bytes reach to the end of the header chunk's data: 8 signature, 4 length, 4 type, 13
    // data. Width is at offset 16, height at 20, and the chunk's checksum follows at 29.
    unsigned char header[29] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    for (int side : {16, 20}) {  // width and height, big-endian: 1,000,000
        const uint32_t million = 1000000;
        for (int k = 0; k < 4; ++k) header[side + k] = static_cast<unsigned char>(million >> (24 - 8 * k));
    }
    // The checksum covers the type and the data, 17 bytes from offset 12, but not the length. It
    // has to match the new size, or the file would be refused as damaged before its size was
    // looked at.
    const uLong crc = crc32(0, header + 12, 4 + 13);
    unsigned char crcBytes[4];
    for (int k = 0; k < 4; ++k) crcBytes[k] = static_cast<unsigned char>(crc >> (24 - 8 * k));
    // A file stream needs a seek between reading and writing; this one also goes back to overwrite
    // the header from its first byte.
    file.seekp(0);
    file.write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(crcBytes), sizeof crcBytes);
    // Closing writes out what the stream still buffers, so that the decode below reads the new
    // header.
    file.close();

    std::span<const uint8_t> px = texture->pixels();
    // The size stays the 4 × 4 read at loading, not the million now in the file.
    ASSERT_EQ(px.size(), 4u * 4 * 4);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), static_cast<long>(px.size()));
    std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("unusable image size 1000000x1000000"), std::string::npos) << log[0];
}

TEST(DecodeWorkersTest, WorkTheFramesLogicWaitsForGoesBeforeWorkOnlyDrawingWaitsFor) {
    DecodeWorkers& workers = DecodeWorkers::Instance();
    std::promise<void> release[2];
    std::shared_future<void> gates[2] = {release[0].get_future().share(), release[1].get_future().share()};
    std::promise<void> started[2];
    std::mutex mutex;
    std::vector<std::string> order;
    // Makes a job that records its name. The name is captured by copy because the parameter is
    // gone once this returns, while the job runs later; the lock is there because jobs run on
    // worker threads.
    auto note = [&](std::string what) {
        return [&, what] {
            std::lock_guard lock(mutex);
            order.push_back(what);
        };
    };
    // Both workers held, then drawing work queued before the logic's.
    std::future<void> held[2];
    for (int i = 0; i < 2; ++i)
        held[i] = workers.Run([&, i] {
            started[i].set_value();
            gates[i].wait();
        });
    // Waits until both jobs are running, not merely queued. Otherwise a worker could still be free
    // to take "drawing" before "logic" is in the queue.
    for (std::promise<void>& s : started) s.get_future().wait();
    std::future<void> drawing = workers.Run(note("drawing"), DecodeWorkers::Waiter::Drawing);
    std::future<void> logic = workers.Run(note("logic"), DecodeWorkers::Waiter::Logic);
    release[0].set_value();  // one worker free: it takes the logic's job first
    logic.wait();
    drawing.wait();
    // The second worker is held until both notes are written. With two workers free, the jobs
    // could run side by side and their order would prove nothing.
    release[1].set_value();
    for (std::future<void>& h : held) h.wait();
    EXPECT_EQ(order, (std::vector<std::string>{"logic", "drawing"}));
}

#ifdef __linux__
// A decode gives way to the frame's drawing where cores are few: the workers run below the threads that
// draw.
TEST(DecodeWorkersTest, WorkersRunBelowTheDrawingThreads) {
    // On Linux the nice value belongs to each thread, so asking with a thread id gives that
    // thread's own value. A higher number means a lower priority.
    const int drawing = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
    const int worker = DecodeWorkers::Instance()
                           .Run([] { return getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); })
                           .get();
    // 19 is the highest nice value Linux allows. If the tests themselves were started at 19, the
    // workers could go no lower and would be at 19 too.
    EXPECT_EQ(worker, std::min(drawing + DecodeWorkers::kNice, 19));
}
#endif

TEST(TextureTest, MadeFromPixelsAndEdited) {
    // These tests have no fixture to empty the log for them, so lines left by others are dropped
    // here before any are counted.
    Debug::TakeLines();
    std::shared_ptr<Texture> t = Texture::FromPixels("painted", 2, 1, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_TRUE(t->decoded());
    EXPECT_EQ(t->pixels()[4], 5);
    const uint64_t r = t->revision();
    t->EditPixels()[0] = 9;
    EXPECT_EQ(t->pixels()[0], 9);
    EXPECT_GT(t->revision(), r);

    // A buffer of the wrong size is refused and replaced by transparent pixels.
    Debug::SetEcho(false);
    // 2 × 1 pixels need 8 bytes and this has 3. The echo is off just around the call, so the
    // expected message does not clutter the output.
    t->SetPixels({1, 2, 3});
    Debug::SetEcho(true);
    EXPECT_EQ(t->pixels().size(), 8u);
    EXPECT_EQ(t->pixels()[0], 0);
    EXPECT_EQ(Debug::TakeLines().size(), 1u);

    // A scale of -3 is unusable and becomes the default 100. The 1 × 1 pixel rectangle is then
    // 0.01 units a side, and with the pivot in its corner the centre lies at 0.005.
    Sprite sprite("", t, PixelRect{1, 0, 1, 1}, {0, 0}, -3);
    EXPECT_FLOAT_EQ(sprite.pixelsPerUnit(), 100);
    EXPECT_EQ(sprite.bounds().center, (Vector3{0.005f, 0.005f, 0}));
}

TEST(TextureTest, ABlankTextureHoldsPixelsOnlyOnceEdited) {
    Debug::TakeLines();
    // Read, edited, or asked for its shape: each is transparent black of the full size.
    for (const char* use : {"pixels", "edit", "mask"}) {
        // A new texture for each use, as an edit would leave pixels behind for the next one.
        std::shared_ptr<Texture> t = Texture::Blank("canvas", 3, 2);
        EXPECT_EQ(t->pixelBytes(), 0u) << use;
        const uint64_t r = t->revision();
        if (std::string(use) == "pixels") {
            EXPECT_EQ(t->pixels().size(), 24u);
            EXPECT_TRUE(
                std::all_of(t->pixels().begin(), t->pixels().end(), [](uint8_t b) { return b == 0; }));
            EXPECT_EQ(t->revision(), r) << "making the blank pixels is no change";
        } else if (std::string(use) == "edit") {
            // The rectangle says which part will change; the span returned still covers the whole
            // texture. Column 1 of row 1 in a picture 3 wide is pixel 1 × 3 + 1 = 4, and its alpha
            // is byte 4 × 4 + 3 = 19.
            t->EditPixels(PixelRect{1, 1, 1, 1})[4 * 4 + 3] = 255;
            EXPECT_GT(t->revision(), r);
            EXPECT_EQ(t->pixels()[4 * 4 + 3], 255);
            EXPECT_EQ(t->pixels()[3], 0);
        } else {
            const AlphaMask& mask = t->opaqueMask();
            EXPECT_EQ(mask.width(), 3);
            EXPECT_FALSE(mask.At(1, 1));
        }
        // Read, it holds nothing of its own; edited, its pixels.
        EXPECT_EQ(t->pixelBytes(), std::string(use) == "edit" ? 24u : 0u) << use;
    }
    EXPECT_TRUE(Debug::TakeLines().empty()) << "no file is read for a blank texture";
}
}  // namespace

// What changed since a revision is known while every change since was an edit of a known part, and
// among the last few; any other change, or an old revision, reads as changed everywhere.
TEST(TextureChangesTest, KnownPartsAddUpUntilAChangeOfUnknownExtent) {
    auto texture = Texture::FromPixels("canvas", 64, 32, std::vector<uint8_t>(64 * 32 * 4, 0));
    const uint64_t start = texture->revision();
    // Nothing has changed since the current revision, which is an empty rectangle. That differs
    // from no value, which means the extent is unknown and everything has to be taken as changed.
    EXPECT_EQ(texture->ChangedSince(start), (PixelRect{0, 0, 0, 0}));
    texture->EditPixels(PixelRect{4, 5, 6, 7});
    const uint64_t one = texture->revision();
    texture->EditPixels(PixelRect{50, -3, 20, 8});  // kept inside the texture
    // The second edit is clipped to columns 50 to 64 and rows 0 to 5. Together with the first,
    // columns 4 to 10 and rows 5 to 12, the enclosing rectangle starts at (4, 0) and measures 60 ×
    // 12. It also covers pixels neither edit touched.
    EXPECT_EQ(texture->ChangedSince(start), (PixelRect{4, 0, 60, 12}));
    EXPECT_EQ(texture->ChangedSince(one), (PixelRect{50, 0, 14, 5}));
    // A revision the texture has not reached cannot be compared, so it reads as unknown instead of
    // unchanged.
    EXPECT_EQ(texture->ChangedSince(texture->revision() + 1), std::nullopt);
    // Older than the changes kept.
    for (size_t i = 0; i < Texture::kKeptChanges; ++i) texture->EditPixels(PixelRect{0, 0, 1, 1});
    EXPECT_EQ(texture->ChangedSince(start), std::nullopt);
    // Only the latest change lies after this revision and it is still kept, so its part is known
    // although older ones have been dropped.
    EXPECT_EQ(texture->ChangedSince(texture->revision() - 1), (PixelRect{0, 0, 1, 1}));
    // Changes of unknown extent.
    const std::vector<std::function<void()>> unknown = {
        [&] { texture->EditPixels(); },
        [&] { texture->SetPixels(std::vector<uint8_t>(64 * 32 * 4, 9)); },
    };
    for (const auto& change : unknown) {
        // Taken anew for each change, so the unknown extent comes from this change alone and not
        // from the one before it.
        const uint64_t before = texture->revision();
        change();
        EXPECT_EQ(texture->ChangedSince(before), std::nullopt);
        EXPECT_EQ(texture->ChangedSince(texture->revision()), (PixelRect{0, 0, 0, 0}));
    }
}
