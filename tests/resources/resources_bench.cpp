// Loading the sprites a scene names: header reads only, then decoding them all.
#include <benchmark/benchmark.h>

#include "../storage/temp_dir.h"
#include "png_files.h"
#include "resources/resources.h"

namespace {
constexpr int kSprites = 300;
// The manifest text below spells this side out as 256, so the two have to change together.
constexpr int kSide = 256;

const TempDir& ArtFolder() {
    static TempDir dir;
    // A static initialiser runs once per process, so both benchmarks share one set of files and
    // the writing stays outside their timed loops.
    static bool written = [] {
        constexpr uint8_t kGold[4] = {220, 180, 40, 255};
        std::string manifest = R"({"sprites": {)";
        for (int i = 0; i < kSprites; ++i) {
            const std::string path = "Items/Item_" + std::to_string(i);
            WritePng(dir / (path + ".png"), kSide, kSide, kGold);
            manifest +=
                (i ? ", \"" : "\"") + path + R"(": {"w": 256, "h": 256, "pivot": [0.5, 0], "ppu": 100})";
        }
        WriteText(dir / "manifest.json", manifest + "}}");
        return true;
    }();
    (void)written;
    return dir;
}

void LoadSceneSprites(benchmark::State& state) {
    const std::string root = ArtFolder().path().string();
    for (auto _ : state) {
        // The first root does not exist, so each sprite is looked for there in vain before the
        // second root supplies it.
        Resources::SetRoots({root + "/missing-overrides", root});
        for (int i = 0; i < kSprites; ++i)
            benchmark::DoNotOptimize(Resources::LoadSprite("Items/Item_" + std::to_string(i)));
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(LoadSceneSprites)->Unit(benchmark::kMillisecond);

// Asking for the pixels forces the decoding that loading alone puts off: 300 pictures of 256 × 256
// × 4 bytes, about 79 MB a pass.
void DecodeSceneSprites(benchmark::State& state) {
    const std::string root = ArtFolder().path().string();
    for (auto _ : state) {
        Resources::SetRoots({root});
        for (int i = 0; i < kSprites; ++i)
            benchmark::DoNotOptimize(
                Resources::LoadSprite("Items/Item_" + std::to_string(i))->texture()->pixels());
    }
    // Read after the loop, so it reports what the last pass left in memory.
    state.counters["textureBytes"] = static_cast<double>(Resources::TextureBytes());
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(DecodeSceneSprites)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
