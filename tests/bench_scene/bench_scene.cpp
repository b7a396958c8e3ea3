// Cost of the play scene "GamePlay" headless: loading it cold (scene files parsed, objects built,
// sprites loaded, the art pack's manifest read into the cache), a frame of the idle scene, and a
// frame while the intro plays. Drawing is not part of any case. Targets: LoadGamePlay at most 150 ms,
// IdleFrameGamePlay at most 30 µs, IntroFrameGamePlay at most 60 µs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/app.h"
#include "app/app_paths.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_file.h"
#include "core/scene_manager.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "services/application.h"
#include "storage/player_prefs.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// The intro of the play scene lasts 2.5 s; its frames are measured within the first 2.4 s.
constexpr int kIntroFrames = 144;

const AppPaths& Paths() {
    static const AppPaths paths = FindAppPaths(std::nullopt);
    return paths;
}

// The services the game starts before its first scene, headless, with a store of its own.
void StartServices() {
    static bool started = false;
    if (started) return;
    started = true;
    Debug::SetEcho(false);
    Application::SetHeadless(true);
    const auto data = std::filesystem::temp_directory_path() / ("bd_bench_scene_" + std::to_string(getpid()));
    PlayerPrefs::Open(data.string());
    AudioEngine::Init(AudioEngine::Mode::Null, {Paths().assets + "/Resources", Paths().generatedSound});
    Screen::SetSize(540, 960);
}

// Loads "GamePlay" from nothing cached: the scene files, the sprites and the art manifest are read
// again.
bool LoadCold(benchmark::State& state) {
    std::string error;
    Resources::SetRoots({Paths().assets + "/Resources", Paths().generatedArt});
    if (!SceneFiles::Install(Paths().assets + "/Scenes", error) ||
        !SceneManager::LoadNow("GamePlay", error)) {
        state.SkipWithError(("cannot load GamePlay: " + error).c_str());
        return false;
    }
    return true;
}

void LoadGamePlay(benchmark::State& state) {
    StartServices();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Instance().Reset();
        Random::InitState(1);
        state.ResumeTiming();
        if (!LoadCold(state)) break;
        state.PauseTiming();
        Debug::TakeLines();
        state.ResumeTiming();
    }
    Engine::Instance().Reset();
}

// Starts the scene and plays it for `seconds` before the measured frames.
bool StartScene(benchmark::State& state, float seconds) {
    Engine::Instance().Reset();
    Random::InitState(1);
    if (!LoadCold(state)) return false;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) RunFrame(kFrame);
    return true;
}

void IdleFrameGamePlay(benchmark::State& state) {
    StartServices();
    if (!StartScene(state, 5.0f)) return;
    for (auto _ : state) RunFrame(kFrame);
    Engine::Instance().Reset();
}

// The intro's frames after the scene's first one; that first frame, where every component's Start runs
// (the painters build their canvases), is the case StartFrameGamePlay.
void IntroFrameGamePlay(benchmark::State& state) {
    StartServices();
    if (!StartScene(state, kFrame)) return;
    int frame = 1;
    for (auto _ : state) {
        if (++frame > kIntroFrames) {
            state.PauseTiming();
            StartScene(state, kFrame);
            frame = 2;
            state.ResumeTiming();
        }
        RunFrame(kFrame);
    }
    Engine::Instance().Reset();
}

void StartFrameGamePlay(benchmark::State& state) {
    StartServices();
    for (auto _ : state) {
        state.PauseTiming();
        const bool started = StartScene(state, 0.0f);
        state.ResumeTiming();
        if (!started) break;
        RunFrame(kFrame);
    }
    Engine::Instance().Reset();
}

}  // namespace

BENCHMARK(LoadGamePlay)->Unit(benchmark::kMillisecond);
BENCHMARK(IdleFrameGamePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(IntroFrameGamePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartFrameGamePlay)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
