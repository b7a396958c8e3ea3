#pragma once
// Where the game's data lives: its Assets/ folder (scenes, optional real art) and the generated packs.
//
// An installed game (`cmake --install`, the Debian package) keeps them beside its binary:
//   <prefix>/bin/bridal-duel
//   <prefix>/share/bridal-duel/Scenes, Resources   what the source tree has under Assets/
//   <prefix>/share/bridal-duel/art, sound          the generated packs
// so a tree that is moved or unpacked elsewhere still finds them. A game run from its build folder
// reads the source tree's Assets/ and the build's generated packs.
#include <optional>
#include <string>

struct AppPaths {
    std::string assets;
    std::string generatedArt;
    std::string generatedSound;
};

// The folder of the running executable ("" when it cannot be told).
std::string ExecutableDir();

// The data of an installed game, when `executableDir`/../share/bridal-duel holds its scene list;
// otherwise the build's. `assetsOverride` (--assets) wins for the Assets/ folder, then
// $BRIDAL_DUEL_ASSETS.
AppPaths FindAppPaths(const std::optional<std::string>& assetsOverride,
                      const std::string& executableDir = ExecutableDir());
