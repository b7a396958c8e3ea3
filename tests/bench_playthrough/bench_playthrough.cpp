// Playthrough: the frame times a player feels. The scenario player plays playthrough.scenario (the
// front end from the splash through the main menu and the mode selection to the versus card, its
// intro and loading overlay; the play scene toured: every dress-up category opened and an item
// tapped in each, removals, the mode switch both ways, every unlocked skin tone, makeup taps, a stroke
// with each brush; then the rest of the versus match: submit, countdown, entrance, scoring, result,
// claim and back to the mode selection) headless, and every frame — the engine's frame and its
// drawing offscreen at 540 × 960 (Playthrough) or at the art's own 1080 × 1920, a phone's screen
// (PlaythroughPhone), drawn as the window draws, only when it can have changed
// (ChangedFrameDrawer), without waiting for pictures still being made — is timed by the wall clock,
// and the frames are paced at 60 a second as the window paces them (a playthrough takes 3 minutes). Counters:
// p50_ms, p99_ms and max_ms over all frames of the playthrough (frames: how many; drawn: how many were
// drawn); the frames of scene loads, which a loading screen covers, give load_ms (the largest) and are not
// among them. Targets: max_ms at most 8 (half a 60 Hz frame), p99_ms at most 2; at 1080 × 1920 on two
// cores (taskset -c 0,1), max_ms at most 12 and p99_ms at most 4. One iteration is one whole
// playthrough in a fresh process state: nothing decoded or uploaded before it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/app.h"
#include "app/app_paths.h"
#include "app/scenario_player.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/large_blocks.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_file.h"
#include "core/scene_manager.h"
#include "render/frame_drawer.h"
#include "render/render_backend.h"
#include "render/screen.h"
#include "resources/resources.h"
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

double Percentile(std::vector<double> sorted, double p) {
    const size_t i = static_cast<size_t>(std::ceil(p * double(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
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
    std::unique_ptr<RenderBackend> backend = RenderBackend::Offscreen(width, height, error);
    if (!backend) {
        state.SkipWithError(("no offscreen renderer: " + error).c_str());
        return;
    }
    // Drawn as the window draws: only frames that can have changed, no frame waiting for a picture.
    backend->textures().SetWaitForPictures(false);
    ChangedFrameDrawer drawer;
    std::vector<double> frames;
    double loadMs = 0;
    int drawn = 0;
    ScenarioPlayer::SetFrameRunner([&](float dt) {
        const uint64_t loads = SceneManager::loadCount();
        const auto start = std::chrono::steady_clock::now();
        RunFrame(dt);
        drawn += drawer.Draw(*backend);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // A scene load happens behind a loading screen: its frame is reported on its own.
        if (SceneManager::loadCount() != loads)
            loadMs = std::max(loadMs, ms);
        else
            frames.push_back(ms);
        // Paced as the window paces its frames, so that the work the game spreads over them (pictures
        // decoded on workers while a panel opens) has the time it has for a player.
        std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
    });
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
    ScenarioPlayer::SetFrameRunner({});
    Engine::Instance().Reset();
    const int part = backend->partDraws();
    backend.reset();
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    state.counters["frames"] = double(frames.size());
    state.counters["drawn"] = drawn;
    state.counters["part"] = part;
    state.counters["load_ms"] = loadMs;
    state.counters["p50_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = frames.back();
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
