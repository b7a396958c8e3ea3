// Screenshots: a 540 × 960 PNG of what the frame shows; a path that cannot be written is an error.
#include "render/screenshot.h"

#include <array>
#include <filesystem>

#include "draw_fixture.h"
#include "resources/png_decode.h"

namespace {
TEST_F(DrawTest, AScreenshotIsA540By960PngOfTheFrame) {
    Place("Square", Solid(kRed), {0, 0});
    Engine::Instance().Frame(1.0f / 60);
    // The process id in the name keeps test processes running at the same time from writing over
    // each other's picture.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bd_shot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(Screenshot::Write(file.string(), error)) << error;
    const DecodedPicture png = DecodePngFile(file.string());
    // Must stop the test on failure: the lookup below assumes rows of 540 pixels and checks no
    // bounds.
    ASSERT_TRUE(png.Fits(540, 960)) << png.error << " " << png.width << "x" << png.height;
    const auto rgbaAt = [&png](int x, int y) {
        // Rows follow one another at four bytes a pixel, so (270, 480) starts at byte (480 * 540 +
        // 270) * 4 = 1037880.
        const uint8_t* p = &png.rgba[(static_cast<size_t>(y) * 540 + static_cast<size_t>(x)) * 4];
        return std::array<uint8_t, 4>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(rgbaAt(270, 480), (std::array<uint8_t, 4>{255, 0, 0, 255}));
    // Near the corner, clear of the square, the background has to come out as opaque black, not
    // transparent.
    EXPECT_EQ(rgbaAt(10, 10), (std::array<uint8_t, 4>{0, 0, 0, 255}));
    std::filesystem::remove(file);
}

TEST_F(DrawTest, AScreenshotToAFolderThatIsNotThereFailsNamingThePath) {
    std::string error;
    EXPECT_FALSE(Screenshot::Write("/nonexistent-folder/shot.png", error));
    // The path may stand anywhere in the message; the rest of the wording is free.
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}
}  // namespace
