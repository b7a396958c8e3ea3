// Screenshots: a 540 × 960 PNG of what the frame shows; a path that cannot be written is an error.
#include "render/screenshot.h"

#include <SDL_image.h>

#include <filesystem>

#include "draw_fixture.h"

namespace {
TEST_F(DrawTest, AScreenshotIsA540By960PngOfTheFrame) {
    Place("Square", Solid(kRed), {0, 0});
    // Draw() is not called here: Write gets only a path and an error string, so the picture cannot
    // come from the fixture's backend.
    Engine::Instance().Frame(1.0f / 60);
    // The process id keeps test runs going on side by side from sharing one file.
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("bd_shot_" + std::to_string(::getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(Screenshot::Write(file.string(), error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // Whatever layout the PNG loads in, each pixel now reads as one 0xAARRGGBB value.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    // Pitch is in bytes, hence the division by 4. The one-unit square covers 96 pixels around
    // (270, 480), so (10, 10) shows background.
    const uint32_t centre = static_cast<const uint32_t*>(rgba->pixels)[480 * (rgba->pitch / 4) + 270];
    const uint32_t corner = static_cast<const uint32_t*>(rgba->pixels)[10 * (rgba->pitch / 4) + 10];
    EXPECT_EQ(centre, 0xFFFF0000u);
    EXPECT_EQ(corner, 0xFF000000u);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
}

TEST_F(DrawTest, AScreenshotToAFolderThatIsNotThereFailsNamingThePath) {
    std::string error;
    EXPECT_FALSE(Screenshot::Write("/nonexistent-folder/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}
}  // namespace
