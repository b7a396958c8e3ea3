// Reads come from memory and must stay cheap; each write is a committed transaction on disk.
#include <benchmark/benchmark.h>

#include "core/log.h"
#include "storage/player_prefs.h"
#include "temp_dir.h"

namespace {

void BM_GetInt(benchmark::State& state) {
    TempDir dir;
    PlayerPrefs::Open(dir.path().string());
    PlayerPrefs::SetInt("GemsTotal", 150);
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt("GemsTotal"));
    PlayerPrefs::Close();
}
BENCHMARK(BM_GetInt);

void BM_SetIntOnDisk(benchmark::State& state) {
    TempDir dir;
    PlayerPrefs::Open(dir.path().string());
    int value = 0;
    for (auto _ : state) PlayerPrefs::SetInt("GemsTotal", ++value);
    PlayerPrefs::Close();
}
BENCHMARK(BM_SetIntOnDisk);

}  // namespace

BENCHMARK_MAIN();
