// Loading a scene the size of the dress-up scene: about 2,800 nodes from two prefabs with overrides,
// repetition, bindings and references. Run: build/bench/scenefile_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "scene/scene_file.h"

namespace {

void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// Writes the two prefabs and the scene that uses them. A panel has 2 + 20 * 5 = 102 nodes and a
// rig 2 + 20 * 7 = 142, so 24 panels, two rigs, Controller and Canvas make 2734. Changing a repeat
// count changes the load being measured, so results before and after are not comparable.
std::filesystem::path MakeScenes() {
    const auto dir = std::filesystem::temp_directory_path() / ("bd_scene_bench_" + std::to_string(getpid()));
    Write(dir / "build.json", R"({"scenes": ["GamePlay"]})");
    // A category panel: 20 item buttons with four parts each.
    Write(dir / "Prefabs/Panel.prefab.json", R"({"node": {"name": "{cat}Panel", "children": [
        {"name": "Content", "children": [
            {"repeat": {"n": 20, "as": "i", "from": 1}, "name": "{cat}_{i}", "pos": ["{(i-1)*120}", 0],
             "components": [{"type": "Kinds", "label": "Dressup/{cat}/{cat}_{i}", "count": "{i}",
                             "target": "./Icon", "peer": "/Controller",
                             "onClick": [{"call": "/Controller:Calls.Say", "arg": "{cat}_{i}"}]}],
             "children": [{"name": "Icon", "components": [{"type": "Kinds", "note": "Thumbs/{cat}/{i}"}]},
                          {"name": "Lock", "active": false}, {"name": "Price"}, {"name": "Tick"}]}]}]}})");
    // The character rig: 20 layers of 6 parts.
    Write(dir / "Prefabs/Bride.prefab.json", R"({"node": {"name": "Bride", "children": [
        {"name": "Body", "children": [
            {"repeat": {"n": 20, "as": "l"}, "name": "Layer_{l}", "components": [{"type": "Kinds", "count": "{l}"}],
             "children": [{"repeat": {"n": 6, "as": "p"}, "name": "Part_{p}",
                           "components": [{"type": "Kinds", "target": "~/Body"}]}]}]}]}})");
    // Builds the quoted list "Cat0" to "Cat23" with a comma before each but the first. The scene
    // repeats the panel prefab over it as cat, which is where the "{cat}" in the prefab gets its
    // value.
    std::string cats;
    for (int c = 0; c < 24; ++c) cats += (c ? ", \"Cat" : "\"Cat") + std::to_string(c) + "\"";
    Write(dir / "GamePlay.scene.json", R"({"scene": "GamePlay", "nodes": [
        {"name": "Controller", "components": [{"type": "Kinds"}, {"type": "Calls"}]},
        {"prefab": "Prefabs/Bride", "name": "Player", "pos": [0, -12], "scale": 0.2256447,
         "overrides": {"Body/#4": {"active": false}, "Body/Layer_5/#0": {"components": {"Kinds": {"count": 9}}}}},
        {"prefab": "Prefabs/Bride", "name": "Opponent", "pos": [2.4, -12]},
        {"name": "Canvas", "children": [
            {"repeat": {"each": [)" + cats +
                                           R"(], "as": "cat"}, "prefab": "Prefabs/Panel"}]}]})");
    return dir;
}

int CountNodes() {
    int n = 0;
    ForEachObject(true, [&](GameObject*) {
        ++n;
        return true;
    });
    return n;
}

// Writing the files and installing the folder happen before the loop, so only the loads are timed.
// There is no reset between iterations: each load after the first begins with the previous scene
// still in place.
void BM_LoadGamePlay(benchmark::State& state) {
    const auto dir = MakeScenes();
    std::string error;
    // An error reported before the loop starts makes the loop run no iterations.
    if (!SceneFiles::Install(dir.string(), error)) state.SkipWithError(error.c_str());
    for (auto _ : state) {
        if (!SceneManager::LoadNow("GamePlay", error)) state.SkipWithError(error.c_str());
    }
    // Counted after the loop, so the walk is not timed, and before the reset, while the objects of
    // the last load still exist.
    state.counters["nodes"] = CountNodes();
    Engine::Instance().Reset();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadGamePlay)->Unit(benchmark::kMillisecond);

// Wide files: n scene roots, n children of one node, and and one node with n variables, loaded and
// destroyed.
// Each grows linearly with n.
std::string WideScene(int shape, int n) {
    // Shape 2 lists variables and the other shapes list nodes. For n = 2 that is "k0": 1, "k1": 1
    // against {"name": "N0"}, {"name": "N1"}; the shape then decides what the list is wrapped in.
    std::string items;
    for (int i = 0; i < n; ++i) {
        if (shape == 2)
            items += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
        else
            items += std::string(i ? ", " : "") + "{\"name\": \"N" + std::to_string(i) + "\"}";
    }
    if (shape == 0) return R"({"nodes": [)" + items + "]}";
    if (shape == 1) return R"({"nodes": [{"name": "Parent", "children": [)" + items + "]}]}";
    return R"({"nodes": [{"vars": {)" + items + "}}]}";
}

// The first argument is the shape and the second is n. Unlike the benchmark above, each iteration
// resets the engine inside the timed part, so it measures loading and destroying together.
void BM_LoadWide(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("bd_scene_wide_" + std::to_string(getpid()));
    Debug::SetEcho(false);
    Write(dir / "build.json", R"({"scenes": ["Wide"]})");
    Write(dir / "Wide.scene.json",
          WideScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    std::string error;
    if (!SceneFiles::Install(dir.string(), error)) state.SkipWithError(error.c_str());
    for (auto _ : state) {
        SceneManager::LoadNow("Wide", error);
        Engine::Instance().Reset();  // a scene's objects are destroyed with it: part of its cost
        // The upkeep between iterations is kept out of the timing. Taking the log lines stops them
        // piling up from one iteration to the next, and the new write time means a check of the
        // file's time sees it as changed before the next load.
        state.PauseTiming();
        Debug::TakeLines();
        std::filesystem::last_write_time(dir / "Wide.scene.json",
                                         std::filesystem::file_time_type::clock::now());
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(1));
    std::filesystem::remove_all(dir);
}
// Three shapes by three sizes give nine runs. The iteration count is fixed at 3, so the library
// does not choose one itself for these large scenes.
BENCHMARK(BM_LoadWide)
    ->ArgNames({"shape", "n"})
    ->ArgsProduct({{0, 1, 2}, {25000, 50000, 100000}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
