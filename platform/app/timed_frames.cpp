#include "app/timed_frames.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/app.h"
#include "app/scenario_player.h"
#include "core/scene_manager.h"

namespace {
double Percentile(const std::vector<double>& sorted, double p) {
    const size_t i = static_cast<size_t>(std::ceil(p * double(sorted.size()))) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}
}  // namespace

std::unique_ptr<TimedFrames> TimedFrames::Start(int width, int height, std::string& error) {
    std::unique_ptr<RenderBackend> backend = RenderBackend::Offscreen(width, height, error);
    if (!backend) return nullptr;
    // Drawn as the window draws: only frames that can have changed, no frame waiting for a picture.
    backend->textures().SetWaitForPictures(false);
    std::unique_ptr<TimedFrames> timed(new TimedFrames(std::move(backend)));
    ScenarioPlayer::SetFrameRunner([t = timed.get()](float dt) { t->RunTimed(dt); });
    return timed;
}

TimedFrames::TimedFrames(std::unique_ptr<RenderBackend> backend)
    : backend_(std::move(backend)), warmUp_(backend_->textures()) {
    warmUp_.Install();
}

TimedFrames::~TimedFrames() {
    ScenarioPlayer::SetFrameRunner({});
}

void TimedFrames::RunTimed(float dt) {
    const uint64_t loads = SceneManager::loadCount();
    const auto start = std::chrono::steady_clock::now();
    RunFrame(dt);
    drawn_ += drawer_.Draw(*backend_);
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A scene load's frame counts like any other; the largest is also reported on its own.
    if (SceneManager::loadCount() != loads) loadMs_ = std::max(loadMs_, ms);
    frames_.push_back(ms);
    // Paced as the window paces its frames, so that the work the game spreads over them (pictures
    // decoded on workers while a panel opens) has the time it has for a player.
    std::this_thread::sleep_until(start + std::chrono::microseconds(1'000'000 / 60));
}

TimedFrames::Report TimedFrames::Summary() const {
    Report r;
    r.frames = frames_.size();
    r.drawn = drawn_;
    r.part = backend_->partDraws();
    r.loadMs = loadMs_;
    if (frames_.empty()) return r;
    std::vector<double> sorted = frames_;
    std::sort(sorted.begin(), sorted.end());
    r.p50Ms = Percentile(sorted, 0.5);
    r.p99Ms = Percentile(sorted, 0.99);
    r.maxMs = sorted.back();
    return r;
}
