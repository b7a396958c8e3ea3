// Cost of the tween step: 200 transforms moving local x 0 -> 100 over 10 s, OutQuad, and the same count
// of plain float tweens with an update callback.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/time.h"
#include "tween/tween.h"
#include "tween/tween_manager.h"

namespace {
constexpr int kTweens = 200;
constexpr double kDt = 1.0 / 60;

// Advances the tween step alone, starting the tweens again before they end (10 s is 600 frames).
template <class Start>
void Advance(benchmark::State& state, Start start) {
    start();
    int frames = 0;
    for (auto _ : state) {
        if (++frames == 500) {
            state.PauseTiming();
            DOTween::KillAll();
            start();
            frames = 0;
            state.ResumeTiming();
        }
        TweenManager::Instance().Advance(kDt);
    }
    DOTween::KillAll();
    state.counters["per_tween"] = benchmark::Counter(
        kTweens, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Moves200(benchmark::State& state) {
    Engine::Instance().Reset();
    std::vector<Transform*> nodes;
    for (int i = 0; i < kTweens; ++i)
        nodes.push_back(GameObject::Create("N" + std::to_string(i))->transform());
    Advance(state, [&] {
        for (Transform* t : nodes) {
            t->SetLocalPosition({0, 0, 0});
            t->DOLocalMoveX(100, 10).SetEase(Ease::OutQuad);
        }
    });
    Engine::Instance().Reset();
}

void Values200WithUpdate(benchmark::State& state) {
    std::vector<float> values(kTweens);
    float sum = 0;
    Advance(state, [&] {
        for (float& v : values) {
            v = 0;
            Tween::To([&v] { return v; }, [&v](float x) { v = x; }, 100.0f, 10).OnUpdate([&] { sum += 1; });
        }
    });
    benchmark::DoNotOptimize(sum);
}
}  // namespace

BENCHMARK(Moves200)->Unit(benchmark::kMicrosecond);
BENCHMARK(Values200WithUpdate)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
