/*
 * Maps a bundle id and platform to files under one root, and reads or replaces them. Both file
 * operations check the names themselves before building a path, so they do not rely on the caller
 * having done it. Failures come back as nullopt or as false with a message.
 */
#include "app_data_folder.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace {
constexpr size_t kMaxNameLength = 200;
}

bool AppDataFolder::IsSafeName(std::string_view name) {
    // Refusing a leading dot rules out "." and "..", and the loop below lets no slash or backslash
    // through.
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

std::filesystem::path AppDataFolder::ConfigurationPath(std::string_view bundleId,
                                                       std::string_view platform) const {
    // For example, "com.studio.game" and "Apple" give com.studio.game/Apple.json under the root.
    return root_ / std::string(bundleId) / (std::string(platform) + ".json");
}

std::filesystem::path AppDataFolder::UploadPath(std::string_view bundleId, std::string_view platform) const {
    return root_ / std::string(bundleId) / (std::string(platform) + ".sync.json");
}

std::optional<std::string> AppDataFolder::ReadConfiguration(std::string_view bundleId,
                                                            std::string_view platform) const {
    if (!IsSafeName(bundleId) || !IsSafeName(platform)) return std::nullopt;
    std::ifstream in(ConfigurationPath(bundleId, platform), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool AppDataFolder::WriteUpload(std::string_view bundleId, std::string_view platform, const std::string& text,
                                std::string& error) const {
    if (!IsSafeName(bundleId) || !IsSafeName(platform)) {
        error = "unusable bundle id or platform name";
        return false;
    }
    const std::filesystem::path target = UploadPath(bundleId, platform);
    // Passing an error code makes the filesystem calls report failure here instead of throwing.
    std::error_code ec;
    std::filesystem::create_directories(target.parent_path(), ec);
    if (ec) {
        error = "cannot create " + target.parent_path().string() + ": " + ec.message();
        return false;
    }
    // Written beside the target and renamed over it, so a reader never sees half a file.
    std::filesystem::path temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Pushes buffered text out first, so that a full disk shows up in the check below. The
        // block then closes the stream before the rename.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
