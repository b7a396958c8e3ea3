#pragma once
// Where the game's data lives: its Assets/ folder (scenes, optional real art) and the generated packs.
#include <optional>
#include <string>

struct AppPaths {
    std::string assets;
    std::string generatedArt;
    std::string generatedSound;
};

// `assetsOverride` (--assets) wins; otherwise $BRIDAL_DUEL_ASSETS, otherwise the source tree's Assets/.
AppPaths FindAppPaths(const std::optional<std::string>& assetsOverride);
