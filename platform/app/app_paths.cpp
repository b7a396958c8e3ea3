#include "app/app_paths.h"

#include <cstdlib>

AppPaths FindAppPaths(const std::optional<std::string>& assetsOverride) {
    AppPaths p;
    if (assetsOverride) {
        p.assets = *assetsOverride;
    } else if (const char* env = std::getenv("BRIDAL_DUEL_ASSETS"); env && *env) {
        p.assets = env;
    } else {
        p.assets = BD_SOURCE_DIR "/Assets";
    }
    p.generatedArt = BD_BINARY_DIR "/generated/art";
    p.generatedSound = BD_BINARY_DIR "/generated/sound";
    return p;
}
