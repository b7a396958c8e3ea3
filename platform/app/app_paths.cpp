/*
 * Picks the data folders from the place of the executable, then lets an override replace the
 * assets folder alone.
 */
#include "app/app_paths.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

AppPaths FindAppPaths(const std::optional<std::string>& assetsOverride, const std::string& executableDir) {
    AppPaths p;
    std::error_code ec;
    // For /opt/game/bin this is /opt/game/share/bridal-duel.
    const fs::path share = fs::path(executableDir).parent_path() / "share" / "bridal-duel";
    // An unknown executable folder would make the path relative to the working directory, so it
    // counts as not installed.
    const bool installed = !executableDir.empty() && fs::is_regular_file(share / "Scenes" / "build.json", ec);
    if (installed) {
        p.assets = share.string();
        p.generatedArt = (share / "art").string();
        p.generatedSound = (share / "sound").string();
    } else {
        p.assets = BD_SOURCE_DIR "/Assets";
        p.generatedArt = BD_BINARY_DIR "/generated/art";
        p.generatedSound = BD_BINARY_DIR "/generated/sound";
    }
    if (assetsOverride) {
        p.assets = *assetsOverride;
    } else if (const char* env = std::getenv("BRIDAL_DUEL_ASSETS"); env && *env) {
        // The generated packs keep their place under either override; an empty variable counts as
        // unset.
        p.assets = env;
    }
    return p;
}
