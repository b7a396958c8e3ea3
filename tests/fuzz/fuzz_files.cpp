/*
 * Gives the fuzz targets a private folder on disk and turns one input into named texts that can be
 * written there as files.
 */
#include "fuzz_files.h"

#include <unistd.h>

#include <fstream>

const std::filesystem::path& FuzzFolder(const std::string& name) {
    // Made by the first call only: a later call with another name gets the same folder. The
    // process id in the path keeps fuzzers that run side by side apart, and the removal clears
    // what an earlier process with the same id left.
    static const std::filesystem::path folder = [&] {
        // In memory where the system offers it: the store syncs every write, which a disk makes slow.
        std::error_code ec;
        const auto base = std::filesystem::is_directory("/dev/shm", ec)
                              ? std::filesystem::path("/dev/shm")
                              : std::filesystem::temp_directory_path();
        auto dir = base / ("bd_fuzz_" + name + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }();
    return folder;
}

bool WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

std::vector<std::pair<std::string, std::string_view>> SplitFiles(std::string_view input, std::string first) {
    // The mark includes the line break before it, so that break belongs to neither text, and "###
    // " at the very start of the input is plain text. For example, "a\n### B\nc" gives the first
    // name with "a", then "B" with "c".
    constexpr std::string_view kMark = "\n### ";
    std::vector<std::pair<std::string, std::string_view>> files;
    std::string name = std::move(first);
    for (;;) {
        const size_t mark = input.find(kMark);
        // The texts are views into the input, which must outlive the result; the names are copies.
        // A name that occurs twice yields two entries.
        files.emplace_back(name, input.substr(0, mark));
        if (mark == std::string_view::npos) return files;
        input.remove_prefix(mark + kMark.size());
        const size_t end = input.find('\n');
        name = std::string(input.substr(0, end));
        // A name on the last line without a line break after it gets an empty text, which the next
        // round adds before returning.
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
}
