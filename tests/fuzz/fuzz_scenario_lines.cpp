// Scenario scripts on a small test scene ("Probe" of tests/app/assets), with the store in memory.
// Lines that would play for more than a second are left out, and "screenshot" too (it writes where the
// script says), so that every input runs fast; numbers beyond a week still reach the player.
#include <cstddef>
#include <cstdint>
#include <sstream>

#include "app/play_length.h"
#include "app/scenario_player.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "render/screen.h"
#include "scene/scene_file.h"
#include "ui/event_system.h"
#include "ui/input.h"

namespace {
constexpr double kLongest = 1.0;  // seconds of play one line may take here

// Whether a line asks for more than kLongest seconds of frames that the player would run.
bool PlaysLong(const std::string& line) {
    std::istringstream in(line);
    std::string command, word, last;
    in >> command;
    while (in >> word) last = word;
    const auto number = FiniteNumber(last);
    if (!number) return false;
    const double seconds = command == "frames" ? *number / 60 : *number;
    const bool timed = command == "wait" || command == "frames" || command == "drag";
    return timed && seconds > kLongest && FramesFor(seconds);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Debug::SetEcho(false);
        AudioEngine::Init(AudioEngine::Mode::Null, {});
        Screen::SetSize(540, 960);
        std::string error;
        return SceneFiles::Install(BD_TEST_ASSETS "/Scenes", error);
    }();
    if (!ready) return 0;
    std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
    std::string script;
    for (std::string line; std::getline(input, line);)
        if (!PlaysLong(line) && line.find("screenshot") == std::string::npos) script += line + "\n";
    Engine::Instance().Reset();
    Input::Reset();
    EventSystem::current()->Reset();
    std::istringstream in(script);
    std::ostringstream out;
    ScenarioPlayer(out).Run(in);
    Debug::TakeLines();
    return 0;
}
