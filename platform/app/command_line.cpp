/*
 * Reads the arguments from left to right in one pass and stores each recognised option in
 * AppOptions. The first argument it cannot use ends the pass with `error` set, and the options
 * before it stay stored. Options that take a value fetch it through a shared lambda that moves the
 * loop's index on. Conflicts between options are checked after the loop, so the order they were
 * given in does not matter.
 */
#include "app/command_line.h"

#include <cmath>
#include <string_view>

#include "app/play_length.h"

namespace {
// Leaves `out` as it was when the text is not a number.
bool ToNumber(std::string_view text, double& out) {
    const auto number = FiniteNumber(text);
    if (number) out = *number;
    return number.has_value();
}
}  // namespace

const char* UsageText() {
    return "usage: bridal-duel [--headless] [--script FILE|-] [--scene NAME] [--seed N] [--data-dir DIR]\n"
           "                   [--assets DIR] [--seconds S] [--screenshot-every SECONDS DIR]\n"
           "                   [--ad-server URL|off] [--frame-log FILE]\n"
           "       bridal-duel --version | --help\n"
           "Opens the game's window (without a display: plays headless with a storyboard in ./storyboard);\n"
           "--seconds ends a run without a script after that much play (at most a week); --screenshot-every\n"
           "writes a PNG of a headless run every SECONDS into DIR. With --script, --scene NAME starts that\n"
           "scene before the script's first line. --ad-server is the ad configuration server\n"
           "(http://HOST[:PORT], or off: no request; headless runs default to off). --frame-log writes a "
           "line\n"
           "per frame the window shows: milliseconds since it opened, to build the frame, to show it.\n";
}

bool ParseCommandLine(int argc, const char* const* argv, AppOptions& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument by moving `i` on, so the loop never reads it as an option. It
        // does not look at its form: `--script --headless` takes "--headless" as the file. With
        // nothing left it sets `error` and returns null, so callers just return false.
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
            // A script implies a headless run, which is why the check after the loop refuses
            // --frame-log with --script too.
            o.headless = true;
        } else if (arg == "--scene") {
            const char* v = value("a scene name");
            if (!v) return false;
            // An empty argument still counts as one for value(), so it has to be refused here.
            if (!*v) {
                error = "--scene needs a scene name, not an empty one";
                return false;
            }
            o.scene = v;
        } else if (arg == "--seed") {
            const char* v = value("a number");
            double d = 0;
            // A double holds each 32-bit whole number exactly, and the limits are checked before
            // the cast, so the cast cannot overflow. "1.5" fails the floor test, "-1" the lower
            // limit.
            if (!v || !ToNumber(v, d) || d < 0 || d > 4294967295.0 || d != std::floor(d)) {
                // With `v` null, value() has already set the message; it must not be replaced.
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
            if (!v || !ToNumber(v, d) || !FramesFor(d)) {
                if (v) error = std::string("--seconds needs ") + kPlaySecondsRange;
                return false;
            }
            o.seconds = d;
        } else if (arg == "--screenshot-every") {
            const char* s = value("a number of seconds and a folder");
            // The folder is asked for only once the seconds were there, so the message names the
            // first thing missing: a lone `--screenshot-every 2` reports "needs a folder".
            const char* dir = s ? value("a folder") : nullptr;
            double d = 0;
            if (!s || !dir || !ToNumber(s, d) || d <= 0) {
                if (s && dir) error = "--screenshot-every needs a positive number of seconds";
                return false;
            }
            o.screenshotEvery = d;
            o.screenshotDir = dir;
        } else if (arg == "--frame-log") {
            const char* v = value("a file");
            if (!v) return false;
            if (!*v) {
                error = "--frame-log needs a file, not an empty name";
                return false;
            }
            o.frameLog = v;
        } else if (arg == "--ad-server") {
            const char* v = value("a URL or off");
            if (!v) return false;
            const std::string_view url = v;
            if (url == "off") {
                // Fills the outer optional with an empty inner one, which means "off". Assigning
                // std::nullopt would clear the outer one instead and read as "not given".
                o.adServer.emplace(std::nullopt);
            } else if (url.starts_with("http://") || url.starts_with("https://")) {
                o.adServer.emplace(std::string(url));
            } else {
                error = "--ad-server needs an http:// or https:// URL, or off";
                return false;
            }
        } else {
            error = "unknown option " + std::string(arg);
            return false;
        }
    }
    if (o.frameLog && o.headless) {
        error = "--frame-log logs the window's frames: it does not go with --headless or --script";
        return false;
    }
    return true;
}
