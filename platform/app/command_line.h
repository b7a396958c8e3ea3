#pragma once
// bridal-duel [--headless] [--script FILE|-] [--scene NAME] [--seed N] [--data-dir DIR]
//             [--assets DIR] [--seconds S] [--screenshot-every SECONDS DIR] [--ad-server URL|off]
//             [--frame-log FILE]
// bridal-duel --version | --help
//
// Without --headless the game opens its window; where no display can be opened it plays headless for a
// few seconds with a storyboard instead.
#include <cstdint>
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;
    std::optional<std::string> script;  // "-" reads standard input
    std::optional<std::string> scene;   // start this scene instead of the first of the build list
    uint32_t seed = 1;
    std::optional<std::string> dataDir;
    std::optional<std::string> assetsDir;   // the game's Assets/ folder
    std::optional<double> seconds;          // length of a run without a script (headless or in the window)
    std::optional<double> screenshotEvery;  // headless: a screenshot every this many seconds of play
    std::string screenshotDir;              // ... into this folder
    std::optional<std::string> frameLog;    // the window: a line per presented frame (app/frame_log.h)
    // The ad framework's configuration server: a URL, or nullopt for "off". Unset: headless runs are
    // off, the window has no host (the fetch is skipped).
    std::optional<std::optional<std::string>> adServer;
    bool help = false;
    bool version = false;  // print the version and exit
};

// False with a message when the arguments are not understood.
bool ParseCommandLine(int argc, const char* const* argv, AppOptions& options, std::string& error);
const char* UsageText();
