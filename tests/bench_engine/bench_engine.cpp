// Headless frame cost of the engine: the synthetic workload of 2,000 nodes, 300 updating components,
// 200 tweens and 100 waiting routines, and each part of it alone.
#include <benchmark/benchmark.h>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/routine.h"
#include "core/time.h"
#include "tween/tween.h"

namespace {
class Mover : public Component {
  public:
    void Update() override {
        Vector3 p = transform()->localPosition();
        p.x += Time::deltaTime;
        transform()->SetLocalPosition(p);
    }
};

class Sleeper : public Component {
  public:
    Routine Sleep() { co_await WaitForSeconds(1000.0f); }
};

struct Workload {
    int nodes = 0, updaters = 0, tweens = 0, routines = 0;
};

// Builds the node tree (20 roots, the rest spread under them) and attaches the parts.
void Build(const Workload& w) {
    Engine::Instance().Reset();
    std::vector<GameObject*> all;
    const int roots = std::min(w.nodes, 20);
    for (int i = 0; i < roots; ++i) all.push_back(GameObject::Create("Root" + std::to_string(i)));
    for (int i = roots; i < w.nodes; ++i) {
        // Each new node hangs under an earlier one: a bushy tree a few levels deep.
        GameObject* parent = all[static_cast<size_t>((i - roots) / 4)];
        all.push_back(GameObject::Create("Node" + std::to_string(i), parent->transform()));
    }
    for (int i = 0; i < w.updaters; ++i) all[static_cast<size_t>(i)]->AddComponent<Mover>();
    for (int i = 0; i < w.tweens; ++i)
        all[static_cast<size_t>(w.nodes - 1 - i)]->transform()->DOLocalMoveX(100, 10).SetEase(Ease::OutQuad);
    for (int i = 0; i < w.routines; ++i) {
        auto* s = all[static_cast<size_t>(w.updaters + i)]->AddComponent<Sleeper>();
        s->StartCoroutine(s->Sleep());
    }
    Engine::Instance().Frame(1.0f / 60);  // Start runs once, outside the measurement
}

void RunFrames(benchmark::State& state, const Workload& w) {
    Build(w);
    for (auto _ : state) {
        // Tweens last 10 s (600 frames): rebuild before they finish so every frame measures them.
        if (w.tweens > 0 && Time::frameCount > 500) {
            state.PauseTiming();
            Build(w);
            state.ResumeTiming();
        }
        Engine::Instance().Frame(1.0f / 60);
    }
    Engine::Instance().Reset();
}

void SyntheticFrame(benchmark::State& state) {
    RunFrames(state, {2000, 300, 200, 100});
}
void EmptyFrame2000Nodes(benchmark::State& state) {
    RunFrames(state, {2000, 0, 0, 0});
}

// Each part alone on just the nodes it needs; "per_item" is the frame time divided by the count.
void PerItem(benchmark::State& state, const Workload& w, int count) {
    RunFrames(state, w);
    state.counters["per_item"] = benchmark::Counter(
        count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void Updaters300(benchmark::State& state) {
    PerItem(state, {300, 300, 0, 0}, 300);
}
void Tweens200(benchmark::State& state) {
    PerItem(state, {200, 0, 200, 0}, 200);
}
void WaitingRoutines100(benchmark::State& state) {
    PerItem(state, {100, 0, 0, 100}, 100);
}
void WaitingRoutines10000(benchmark::State& state) {
    PerItem(state, {10000, 0, 0, 10000}, 10000);
}
}  // namespace

BENCHMARK(SyntheticFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyFrame2000Nodes)->Unit(benchmark::kMicrosecond);
BENCHMARK(Updaters300)->Unit(benchmark::kMicrosecond);
BENCHMARK(Tweens200)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaitingRoutines100)->Unit(benchmark::kMicrosecond);
BENCHMARK(WaitingRoutines10000)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
