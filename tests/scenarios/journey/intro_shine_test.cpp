// The versus intro's shine burst, as the mode selection plays it: the stars show over the VS badge
// of the intro's canvas, not hidden under it.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless_play.h"
#include "resources/png_decode.h"

namespace fs = std::filesystem;

namespace {
// Pixels of the stars' orange in the square of `half` pixels around (cx, cy).
int StarPixels(const DecodedPicture& picture, int cx, int cy, int half) {
    int stars = 0;
    for (int y = cy - half; y < cy + half; ++y)
        for (int x = cx - half; x < cx + half; ++x) {
            const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
            if (p[0] > 180 && p[1] > 100 && p[1] < 190 && p[2] < 45) ++stars;
        }
    return stars;
}
}  // namespace

TEST(IntroShine, TheBurstShowsOverTheIntrosCanvas) {
    const fs::path dir = fs::temp_directory_path() / ("bd_intro_shine_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string before = (dir / "before.png").string(), burst = (dir / "burst.png").string();
    PlayHeadless(BD_GAME,
                 "scene SelectionScene\nwait 5.5\ntap VersusSelection\nwait 0.95\nscreenshot " + before +
                     "\nwait 0.25\nscreenshot " + burst + "\n",
                 1, "intro_shine");
    const DecodedPicture quiet = DecodePngFile(before), shining = DecodePngFile(burst);
    ASSERT_TRUE(quiet.Fits(540, 960)) << quiet.error;
    ASSERT_TRUE(shining.Fits(540, 960)) << shining.error;
    // The badge sits at (270, 355) of the 540 × 960 frame.
    const int without = StarPixels(quiet, 270, 355, 55), with = StarPixels(shining, 270, 355, 55);
    EXPECT_GT(with, without + 150) << "stars before the burst " << without << ", during it " << with;
    fs::remove_all(dir);
}
