// The storyboard of a headless run, in-process, on a disk that fills up: the run fails, says why, and
// leaves no partial picture; with room it writes every frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "../storage/temp_dir.h"
#include "../support/file_size_limit.h"
#include "app/app.h"

namespace fs = std::filesystem;

namespace {
int Play(const TempDir& dir) {
    const std::string data = dir / "data", board = dir / "board";
    const char* argv[] = {"bridal-duel",        "--headless", "--assets",   BD_TEST_ASSETS,
                          "--data-dir",         data.c_str(), "--seconds",  "1",
                          "--screenshot-every", "0.5",        board.c_str()};
    return RunApp(static_cast<int>(std::size(argv)), argv);
}

size_t Files(const fs::path& folder) {
    std::error_code ec;
    size_t n = 0;
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec))
        ++n;
    return n;
}
}  // namespace

TEST(Storyboard, AFrameThatCannotBeWrittenEndsTheRunAndLeavesNoPartialFile) {
    TempDir dir;
    fs::create_directories(dir.path() / "board");
    int status = 0;
    {
        FileSizeLimit full(4096);  // room for the store's first page, not for a frame
        status = Play(dir);
    }
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Files(dir.path() / "board"), 0u);

    EXPECT_EQ(Play(dir), 0);
    EXPECT_EQ(Files(dir.path() / "board"), 3u);  // at 0, 0.5 and 1 s
}
