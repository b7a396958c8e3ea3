#pragma once
// The ad server's data folder: one configuration file per bundle id and platform,
//
//   <data>/<bundle id>/<platform>.json        served by the fetch
//   <data>/<bundle id>/<platform>.sync.json   the last configuration an app uploaded
//
// Bundle ids and platform names come from requests, so only names of letters, digits, '.', '_' and
// '-' that do not begin with '.' are accepted: no request can name a path outside the folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class AppDataFolder {
  public:
    explicit AppDataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    static bool IsSafeName(std::string_view name);

    // The served configuration; nullopt when there is none (or a name is unsafe).
    std::optional<std::string> ReadConfiguration(std::string_view bundleId, std::string_view platform) const;
    // Stores an uploaded configuration (replacing the last one whole); false with `error` when it fails.
    bool WriteUpload(std::string_view bundleId, std::string_view platform, const std::string& text,
                     std::string& error) const;

    std::filesystem::path ConfigurationPath(std::string_view bundleId, std::string_view platform) const;
    std::filesystem::path UploadPath(std::string_view bundleId, std::string_view platform) const;

  private:
    std::filesystem::path root_;
};
