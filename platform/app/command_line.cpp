#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {
bool ToNumber(std::string_view text, double& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size() && std::isfinite(out);
}
}  // namespace

const char* UsageText() {
    return "usage: bridal-duel [--headless] [--script FILE|-] [--scene NAME] [--seed N] [--data-dir DIR]\n"
           "                   [--assets DIR] [--seconds S] [--screenshot-every SECONDS DIR]\n"
           "       bridal-duel --version | --help\n"
           "Opens the game's window (without a display: plays headless with a storyboard in ./storyboard);\n"
           "--seconds ends a run without a script after that much play; --screenshot-every writes a PNG\n"
           "of a headless run every SECONDS into DIR.\n";
}

bool ParseCommandLine(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--script") {
            const char* v = value("a file (or - for standard input)");
            if (!v) return false;
            o.script = v;
            o.headless = true;
        } else if (arg == "--scene") {
            const char* v = value("a scene name");
            if (!v) return false;
            o.scene = v;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            double d = 0;
            if (!v || !ToNumber(v, d) || d < 0 || d > 4294967295.0 || d != std::floor(d)) {
                if (v) error = "--seed needs a whole number from 0 to 4294967295";
                return false;
            }
            o.seed = static_cast<uint32_t>(d);
        } else if (arg == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return false;
            o.dataDir = v;
        } else if (arg == "--assets") {
            const char* v = value("a folder");
            if (!v) return false;
            o.assetsDir = v;
        } else if (arg == "--seconds") {
            const char* v = value("a number of seconds");
            double d = 0;
            if (!v || !ToNumber(v, d) || d < 0) {
                if (v) error = "--seconds needs a non-negative number";
                return false;
            }
            o.seconds = d;
        } else if (arg == "--screenshot-every") {
            const char* s = value("a number of seconds and a folder");
            const char* dir = s ? value("a folder") : nullptr;
            double d = 0;
            if (!s || !dir || !ToNumber(s, d) || d <= 0) {
                if (s && dir) error = "--screenshot-every needs a positive number of seconds";
                return false;
            }
            o.screenshotEvery = d;
            o.screenshotDir = dir;
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    return true;
}
