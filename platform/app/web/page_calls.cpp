// What the page's JavaScript may call on the running game (window.bdRun in the web shell): scenario
// lines played against it between two of its frames, their output lines returned. Queries ("scene?",
// "get PATH", "canvas PATH", "prefs get KEY") look at the game as the player left it; lines that run
// frames run them at once, headless-style. And the frame times of the page's script run
// (?script=...&timing): started before the game, reported after it.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

#include "app/scenario_player.h"
#include "app/timed_frames.h"

namespace {
std::unique_ptr<TimedFrames>& Timed() {
    static std::unique_ptr<TimedFrames> timed;
    return timed;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* bd_run_lines(const char* lines) {
    static std::string output;
    std::ostringstream out;
    std::istringstream in(lines ? lines : "");
    {
        ScenarioPlayer player(out);
        player.Run(in);
    }
    output = out.str();
    return output.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* bd_time_frames_start() {
    static std::string error;
    error.clear();
    Timed() = TimedFrames::Start(540, 960, error);
    return error.c_str();
}

// The frames timed since bd_time_frames_start, as one JSON line; timing ends.
extern "C" EMSCRIPTEN_KEEPALIVE const char* bd_time_frames_report() {
    static char line[256];
    const TimedFrames::Report r = Timed() ? Timed()->Summary() : TimedFrames::Report{};
    Timed().reset();
    std::snprintf(line, sizeof line,
                  "{\"frames\": %zu, \"drawn\": %d, \"part\": %d, \"load_ms\": %.3f, \"p50_ms\": %.3f, "
                  "\"p99_ms\": %.3f, \"max_ms\": %.3f}",
                  r.frames, r.drawn, r.part, r.loadMs, r.p50Ms, r.p99Ms, r.maxMs);
    return line;
}
