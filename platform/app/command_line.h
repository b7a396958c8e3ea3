#pragma once
// bridal-duel [--headless] [--script FILE|-] [--scene NAME] [--seed N] [--data-dir DIR]
//             [--assets DIR] [--seconds S] [--screenshot-every SECONDS DIR]
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> scene;   // start this scene instead of the first of the build list
    uint32_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;  // the game's Assets/ folder
    std::optional<double> seconds;         // headless run length without a script
    std::optional<double> screenshotEvery;
    std::string screenshotDir;
    bool help = false;
};

// False with a message when the arguments are not understood.
bool ParseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error);
const char* UsageText();
