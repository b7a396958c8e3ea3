// Where the game finds its data: an installed tree beside its binary, else the build's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/app_paths.h"

namespace fs = std::filesystem;

namespace {
class AppPathsTest : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep the folders apart when tests run in parallel.
        // Leftovers of an earlier run are removed, and the variable is cleared because a value
        // from the developer's shell would change the result.
        root = fs::temp_directory_path() / ("bd_app_paths_" + std::to_string(getpid()) + "_" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        unsetenv("BRIDAL_DUEL_ASSETS");
    }
    void TearDown() override { fs::remove_all(root); }
    // Creates the least that counts as an installed tree, which is the scene list. The share
    // folder alone is not enough, as the fallback test shows.
    void Install() {
        fs::create_directories(root / "share/bridal-duel/Scenes");
        std::ofstream(root / "share/bridal-duel/Scenes/build.json") << "{}";
    }
    fs::path root;
};

TEST_F(AppPathsTest, AnInstalledTreeIsFoundBesideTheBinaryWhereverItLies) {
    Install();
    // The tree is looked for relative to the binary's folder: from root/bin it is
    // root/share/bridal-duel.
    const AppPaths p = FindAppPaths(std::nullopt, (root / "bin").string());
    EXPECT_EQ(p.assets, (root / "share/bridal-duel").string());
    EXPECT_EQ(p.generatedArt, (root / "share/bridal-duel/art").string());
    EXPECT_EQ(p.generatedSound, (root / "share/bridal-duel/sound").string());
    // --assets still chooses the scenes and real art; the packs stay the installed ones.
    const AppPaths chosen = FindAppPaths(std::string("/elsewhere"), (root / "bin").string());
    EXPECT_EQ(chosen.assets, "/elsewhere");
    EXPECT_EQ(chosen.generatedArt, p.generatedArt);
}

TEST_F(AppPathsTest, WithoutAnInstalledTreeTheBuildsDataIsUsed) {
    fs::create_directories(root / "share/bridal-duel");  // a share folder without a scene list
    // The empty string stands for a binary folder that is not known; it must lead to the build's
    // data as well.
    for (const std::string& dir : {(root / "bin").string(), std::string()}) {
        const AppPaths p = FindAppPaths(std::nullopt, dir);
        EXPECT_EQ(p.assets, BD_SOURCE_DIR "/Assets") << dir;
        EXPECT_EQ(p.generatedArt, BD_BINARY_DIR "/generated/art") << dir;
    }
    // The variable replaces the build's assets when no option is given. It belongs to the whole
    // process, so it is unset again afterwards.
    setenv("BRIDAL_DUEL_ASSETS", "/from/env", 1);
    EXPECT_EQ(FindAppPaths(std::nullopt, (root / "bin").string()).assets, "/from/env");
    unsetenv("BRIDAL_DUEL_ASSETS");
}
}  // namespace
