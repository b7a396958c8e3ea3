// A new run of the generator removes the sprites an earlier run listed and the catalogue dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "pack.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

class StaleSprites : public testing::Test {
  protected:
    void SetUp() override {
        // One folder per process and test: CTest runs the cases of this suite side by side.
        root_ = fs::temp_directory_path() / ("artgen_stale_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "pack" / "Old");
        fs::create_directories(root_ / "pack" / "Kept");
        Touch(root_ / "pack" / "Old" / "Gone.png");
        Touch(root_ / "pack" / "Kept" / "Here.png");
        Touch(root_ / "outside.png");
        Touch(root_ / "absolute.png");
    }
    void TearDown() override { fs::remove_all(root_); }
    static void Touch(const fs::path& p) { std::ofstream(p) << "png"; }
    void WriteManifest(const std::string& text) { std::ofstream(root_ / "pack" / "manifest.json") << text; }
    fs::path root_;
};

TEST_F(StaleSprites, RemovesOnlyDroppedSpritesInsideThePack) {
    // An absolute entry names a file of the test's own folder, outside the pack.
    const std::string absolute = (root_ / "absolute").string();
    WriteManifest(R"({"sprites": {"Old/Gone": {}, "Kept/Here": {}, "../outside": {}, ")" + absolute +
                  R"(": {}}})");
    RemoveStaleSprites(root_ / "pack", {"Kept/Here"});
    EXPECT_FALSE(fs::exists(root_ / "pack" / "Old" / "Gone.png"));
    EXPECT_TRUE(fs::exists(root_ / "pack" / "Kept" / "Here.png"));
    EXPECT_TRUE(fs::exists(root_ / "outside.png"));
    EXPECT_TRUE(fs::exists(root_ / "absolute.png"));
}

TEST_F(StaleSprites, LeavesThePackAloneWithoutAReadableManifest) {
    RemoveStaleSprites(root_ / "pack", {});
    WriteManifest("not json");
    RemoveStaleSprites(root_ / "pack", {});
    EXPECT_TRUE(fs::exists(root_ / "pack" / "Old" / "Gone.png"));
}

}  // namespace
}  // namespace artgen
