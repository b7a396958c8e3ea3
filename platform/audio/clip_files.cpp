/*
 * Tries each root in order and returns the first path that names a regular file.
 */
#include "audio/clip_files.h"

#include <system_error>

std::optional<std::filesystem::path> FindClipFile(const std::vector<std::string>& roots,
                                                  std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::filesystem::path relative = std::string(name) + ".wav";
    for (const std::string& root : roots) {
        std::filesystem::path candidate = std::filesystem::path(root) / relative;
        // With an error code, an unreadable root counts as a miss instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}
