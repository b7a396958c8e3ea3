// Playthrough: the frame times a player feels. The scenario player plays playthrough.scenario (the
// front end from the splash through the main menu and the mode selection, back to the menu and to the
// mode selection again, to the versus card, its
// intro and loading overlay; the play scene toured: every dress-up category opened and an item
// tapped in each, removals, the mode switch both ways, every unlocked skin tone, makeup taps, a stroke
// with each brush; then the rest of the versus match: submit, countdown, entrance, scoring, result,
// claim and back to the mode selection) headless, and every frame — the engine's frame and its
// drawing offscreen at 540 × 960 (Playthrough) or at the art's own 1080 × 1920, a phone's screen
// (PlaythroughPhone), drawn as the window draws, only when it can have changed
// (ChangedFrameDrawer), without waiting for pictures still being made — is timed by the wall clock,
// and the frames are paced at 60 a second as the window paces them (a playthrough takes 3 minutes). Counters:
// p50_ms, p99_ms and max_ms over all frames of the playthrough, scene loads included (frames: how many;
// drawn: how many were drawn); load_ms is the largest frame of a scene load. Scene loads wait while
// their pictures are decoded (render/scene_warm_up.h), as the window's do. Targets: max_ms at most 12
// with the scene loads, p99_ms at most 2; at 1080 × 1920 on two cores (taskset -c 0,1), max_ms at most
// 12 and p99_ms at most 4. One iteration is one whole
// playthrough in a fresh process state: nothing decoded or uploaded before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/app_paths.h"
#include "app/scenario_player.h"
#include "app/timed_frames.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/large_blocks.h"
#include "core/log.h"
#include "core/random.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "scene/scene_file.h"
#include "services/application.h"
#include "storage/player_prefs.h"

namespace {

bool StartServices(int width, int height, std::string& error) {
    // Freed pictures leave the process, as in the game (its main does the same).
    LargeBlocks::ReturnLargeBlocks();
    const AppPaths paths = FindAppPaths(std::nullopt);
    Debug::SetEcho(false);
    Application::SetHeadless(true);
    Random::InitState(1);
    const auto data =
        std::filesystem::temp_directory_path() / ("bd_bench_playthrough_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    PlayerPrefs::Open(data.string());
    Resources::SetRoots({paths.assets + "/Resources", paths.generatedArt});
    AudioEngine::Init(AudioEngine::Mode::Null, {paths.assets + "/Resources", paths.generatedSound});
    Screen::SetSize(width, height);
    return SceneFiles::Install(paths.assets + "/Scenes", error);
}

void Play(benchmark::State& state, int width, int height) {
    std::string error;
    std::ifstream file(BD_PLAYTHROUGH_SCRIPT);
    std::stringstream script;
    script << file.rdbuf();
    if (!file || !StartServices(width, height, error)) {
        state.SkipWithError(("cannot start: " + (file ? error : "no script " BD_PLAYTHROUGH_SCRIPT)).c_str());
        return;
    }
    std::unique_ptr<TimedFrames> timed = TimedFrames::Start(width, height, error);
    if (!timed) {
        state.SkipWithError(("no offscreen renderer: " + error).c_str());
        return;
    }
    for (auto _ : state) {
        std::istringstream in(script.str());
        std::ostringstream out;
        const int status = ScenarioPlayer(out).Run(in);
        // Every line must have done what it says: a tap that was ignored plays a different game.
        if (status != 0 || out.str().find("\"ignored\"") != std::string::npos) {
            state.SkipWithError(("the playthrough went wrong: " + out.str()).c_str());
            break;
        }
    }
    const TimedFrames::Report r = timed->Summary();
    Engine::Instance().Reset();
    timed.reset();
    if (r.frames == 0) return;
    state.counters["frames"] = double(r.frames);
    state.counters["drawn"] = r.drawn;
    state.counters["part"] = r.part;
    state.counters["load_ms"] = r.loadMs;
    state.counters["p50_ms"] = r.p50Ms;
    state.counters["p99_ms"] = r.p99Ms;
    state.counters["max_ms"] = r.maxMs;
}

void Playthrough(benchmark::State& state) {
    Play(state, 540, 960);
}

void PlaythroughPhone(benchmark::State& state) {
    Play(state, 1080, 1920);
}

}  // namespace

BENCHMARK(Playthrough)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PlaythroughPhone)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
