// Cost of the scenes headless: loading one cold (scene files parsed, objects built, sprites loaded,
// the art pack's manifest read into the cache), a frame of the idle scene once its entrance is over,
// for the play scene a frame while its intro plays and a frame in which a node of its canvas is
// switched on or off. Drawing is not part of these cases. What every drawn frame does before it draws
// is timed on its own: the draw list built (world, UI, sort) at 540 × 960 for the settled play scene
// (BuildDrawListGamePlay) and with a dress-up panel open (BuildDrawListPanelOpen), and that list's
// fingerprint (FingerprintPanelOpen). Targets:
// LoadGamePlay at most 150 ms, IdleFrameGamePlay at most 30 µs, IntroFrameGamePlay at most 60 µs;
// LoadMainMenu and LoadSelectionScene at most LoadGamePlay, their idle frames at most
// IdleFrameGamePlay; BuildDrawListGamePlay and BuildDrawListPanelOpen at most 25 µs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/app_paths.h"
#include "app/scenario_player.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/random.h"
#include "core/scene_manager.h"
#include "drawing/draw_list.h"
#include "render/frame_drawer.h"
#include "drawing/render_view.h"
#include "render/screen.h"
#include "resources/resources.h"
#include "scene/scene_file.h"
#include "services/application.h"
#include "storage/player_prefs.h"
#include "ui/canvas.h"
#include "ui/rect_transform.h"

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

// Loads the scene from nothing cached: the scene files, the sprites and the art manifest are read
// again.
bool LoadCold(benchmark::State& state, const std::string& scene) {
    std::string error;
    Resources::SetRoots({Paths().assets + "/Resources", Paths().generatedArt});
    if (!SceneFiles::Install(Paths().assets + "/Scenes", error) || !SceneManager::LoadNow(scene, error)) {
        state.SkipWithError(("cannot load " + scene + ": " + error).c_str());
        return false;
    }
    return true;
}

void Load(benchmark::State& state, const std::string& scene) {
    StartServices();
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Instance().Reset();
        Random::InitState(1);
        state.ResumeTiming();
        if (!LoadCold(state, scene)) break;
        state.PauseTiming();
        Debug::TakeLines();
        state.ResumeTiming();
    }
    Engine::Instance().Reset();
}

// Starts the scene and plays it for `seconds` before the measured frames.
bool StartScene(benchmark::State& state, float seconds, const std::string& scene = "GamePlay") {
    Engine::Instance().Reset();
    Random::InitState(1);
    if (!LoadCold(state, scene)) return false;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) RunFrame(kFrame);
    return true;
}

// A frame of the scene `seconds` after it started, when its entrance has ended.
void IdleFrame(benchmark::State& state, const std::string& scene, float seconds) {
    StartServices();
    if (!StartScene(state, seconds, scene)) return;
    for (auto _ : state) RunFrame(kFrame);
    Engine::Instance().Reset();
}

// The menu's entrance and the mode cards' entrance with the scroll end within 8 s.
struct SceneCase {
    const char* scene;
    float settled;
};
constexpr SceneCase kScenes[] = {{"GamePlay", 5.0f}, {"MainMenu", 8.0f}, {"SelectionScene", 8.0f}};

[[maybe_unused]] const bool kRegistered = [] {
    for (const SceneCase& c : kScenes) {
        benchmark::RegisterBenchmark((std::string("Load") + c.scene).c_str(), Load, std::string(c.scene))
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("IdleFrame") + c.scene).c_str(), IdleFrame,
                                     std::string(c.scene), c.settled)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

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

// A settled play scene's frame in which a small node of its canvas is switched on or off, as its
// loading dots do: the hierarchy changed, and the canvas's many hidden panels and items are not.
void HierarchyChangeFrameGamePlay(benchmark::State& state) {
    StartServices();
    if (!StartScene(state, 5.0f)) return;
    const std::vector<Canvas*> canvases = Canvas::RootCanvases(false);
    if (canvases.empty()) {
        state.SkipWithError("the play scene has no active canvas");
        return;
    }
    GameObject* dot = GameObject::Create("BenchDot", canvases.front()->transform());
    dot->AddComponent<RectTransform>();
    for (auto _ : state) {
        dot->SetActive(!dot->activeSelf());
        RunFrame(kFrame);
    }
    Engine::Instance().Reset();
}

// The draw list of a play scene set up by a scenario script, built again and again from the same
// scene (the list keeps its storage, as the window's does); or, with `fingerprint`, that list's
// fingerprint instead of its build.
struct DrawListCase {
    const char* name;
    const char* script;
    bool fingerprint;
};
constexpr const char* kSettled = "scene GamePlay\nwait 5\n";
constexpr const char* kPanelOpen = "scene GamePlay\nwait 5\ntap LehengaBtn\nwait 1.5\n";
constexpr DrawListCase kDrawLists[] = {{"BuildDrawListGamePlay", kSettled, false},
                                       {"BuildDrawListPanelOpen", kPanelOpen, false},
                                       {"FingerprintPanelOpen", kPanelOpen, true}};

void DrawListCost(benchmark::State& state, const DrawListCase& c) {
    StartServices();
    Resources::SetRoots({Paths().assets + "/Resources", Paths().generatedArt});
    std::string error;
    if (!SceneFiles::Install(Paths().assets + "/Scenes", error)) {
        state.SkipWithError(("cannot install the scenes: " + error).c_str());
        return;
    }
    Engine::Instance().Reset();
    Random::InitState(1);
    std::istringstream in(c.script);
    std::ostringstream out;
    if (ScenarioPlayer(out).Run(in) != 0 || out.str().find("\"ignored\"") != std::string::npos) {
        state.SkipWithError(("the set-up went wrong: " + out.str()).c_str());
        return;
    }
    const RenderView view(540, 960);
    DrawList list;
    FrameDrawer::Build(list, view);
    for (auto _ : state) {
        if (c.fingerprint) {
            benchmark::DoNotOptimize(list.Fingerprint());
        } else {
            FrameDrawer::Build(list, view);
            benchmark::DoNotOptimize(list.size());
        }
    }
    state.counters["items"] = static_cast<double>(list.size());
    Engine::Instance().Reset();
}

[[maybe_unused]] const bool kDrawListsRegistered = [] {
    for (const DrawListCase& c : kDrawLists)
        benchmark::RegisterBenchmark(c.name, DrawListCost, c)->Unit(benchmark::kMicrosecond);
    return true;
}();

}  // namespace

BENCHMARK(HierarchyChangeFrameGamePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(IntroFrameGamePlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartFrameGamePlay)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
