// What the page's JavaScript may call on the running game (window.bdRun in the web shell): scenario
// lines played against it between two of its frames, their output lines returned. Queries ("scene?",
// "get PATH", "canvas PATH", "prefs get KEY") look at the game as the player left it; lines that run
// frames run them at once, headless-style.
#include <emscripten.h>

#include <sstream>
#include <string>

#include "app/scenario_player.h"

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
