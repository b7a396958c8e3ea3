// Whole-file writes on a disk that fills up: every failure is reported and leaves no partial file,
// also where an earlier file stood; a device is written to and never removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../storage/temp_dir.h"
#include "../support/file_size_limit.h"
#include "core/whole_file.h"

namespace fs = std::filesystem;

namespace {
std::string Contents(const std::string& file) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as empty
    // text.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(WholeFile, WritesEveryByteInPlaceOfAnEarlierFile) {
    TempDir dir;
    const std::string file = dir / "shot.png";
    // The temporary stream closes at the end of the statement, so all 10000 bytes are on disk
    // before the write. Being longer than the new 3000, they would show as a tail if the file were
    // not cut.
    std::ofstream(file) << std::string(10000, 'o');
    const std::vector<uint8_t> bytes(3000, 'n');
    std::string error;
    ASSERT_TRUE(WriteWholeFile(file, bytes, error)) << error;
    EXPECT_EQ(Contents(file), std::string(3000, 'n'));
}

TEST(WholeFile, AFailedWriteIsReportedAndLeavesNoPartialFile) {
    TempDir dir;
    const std::vector<uint8_t> bytes(64 * 1024, 'x');
    const std::string fresh = dir / "fresh.png", earlier = dir / "earlier.png";
    std::ofstream(earlier) << "an earlier picture";
    for (const std::string& file : {fresh, earlier}) {
        std::string error;
        {
            // 64 KiB against a limit of 4096 bytes makes the write fail partway. The block ends
            // the limit before the checks.
            FileSizeLimit full(4096);
            EXPECT_FALSE(WriteWholeFile(file, bytes, error)) << file;
        }
        EXPECT_EQ(error, "File too large");
        // This holds for the earlier picture too: a failed write does not bring it back.
        EXPECT_FALSE(fs::exists(file)) << file;
    }
    std::string error;
    EXPECT_FALSE(WriteWholeFile(dir / "no such folder/x.png", bytes, error));
    EXPECT_EQ(error, "No such file or directory");
}

TEST(WholeFile, ADeviceIsWrittenToAndLeftInPlace) {
    // On Linux this device opens normally and fails each write with "no space left", which gives a
    // full disk without filling one.
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const std::vector<uint8_t> bytes(100, 'x');
    std::string error;
    EXPECT_FALSE(WriteWholeFile("/dev/full", bytes, error));
    EXPECT_EQ(error, "No space left on device");
    // The clean-up that removes a partial file must pass over a device node.
    EXPECT_TRUE(fs::exists("/dev/full"));
    EXPECT_TRUE(WriteWholeFile("/dev/null", bytes, error)) << error;
    EXPECT_TRUE(fs::exists("/dev/null"));
}
