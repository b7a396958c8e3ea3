#include "tween/tween_manager.h"

#include <algorithm>
#include <cmath>

#include "core/engine.h"
#include "core/redraw.h"
#include "core/time.h"
#include "tween/tween.h"

namespace {
// The tween step of every frame, installed when the library loads.
[[maybe_unused]] const bool kInstalled = [] {
    Engine::Instance().SetHook(
        Engine::Hook::Tweens, [] { TweenManager::Instance().Advance(static_cast<double>(Time::deltaTime)); });
    Engine::Instance().AddResetHook([] { DOTween::KillAll(); });
    return true;
}();

// The value to write now; exactly the final value once the tween has finished.
void ValueAt(const TweenManager::Record& r, bool finished, TweenValue& out) {
    if (finished) {
        const int loops = std::max(1, r.loops);  // a zero-length tween that loops for ever plays once
        // The end, the start after an even number of yoyo plays, or the end moved on by the extra loops
        // of an incremental tween.
        if (r.loopType == LoopType::Yoyo && loops % 2 == 0) {
            out = r.start;
        } else if (r.loopType == LoopType::Incremental && loops > 1) {
            for (size_t i = 0; i < out.c.size(); ++i) out.c[i] = r.end.c[i] + r.change.c[i] * (loops - 1);
        } else {
            out = r.end;
        }
        return;
    }
    double position = r.elapsed;
    double loop = 0;
    if (position >= r.duration) {
        loop = std::floor(position / r.duration);
        position -= loop * r.duration;
    }
    float t = static_cast<float>(position / r.duration);
    if (r.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0) t = 1 - t;
    const double e = EaseValue(r.ease, t);
    const double along = r.loopType == LoopType::Incremental ? loop + e : e;
    for (size_t i = 0; i < out.c.size(); ++i) out.c[i] = r.start.c[i] + r.change.c[i] * along;
    if (r.shape != TweenShape::Line) out = out + ShapeOffset(r.shape, r.shapeParams, e);
}
}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

Tweener TweenManager::Create(TweenSpec shape) {
    if (free_.empty()) {
        const auto first = static_cast<uint32_t>(blocks_.size() * kBlockSize);
        blocks_.push_back(std::make_unique<Block>());
        for (uint32_t i = kBlockSize; i-- > 0;) free_.push_back(first + i);
    }
    const uint32_t slot = free_.back();
    free_.pop_back();
    Record& r = At(slot);
    r.state = State::Playing;
    r.started = r.startFixed = r.relative = false;
    r.ease = Ease::Unset;
    r.loopType = LoopType::Restart;
    r.loops = 1;
    r.duration = std::max(0.0f, shape.duration);
    r.delay = 0;
    r.delayElapsed = r.elapsed = 0;
    r.target = shape.target;
    r.life = shape.target ? shape.target->life() : nullptr;
    r.end = shape.end;
    r.shape = shape.shape;
    r.shapeParams = shape.shapeParams;
    r.wrapAngle = shape.wrapAngle;
    r.read = std::move(shape.read);
    r.write = std::move(shape.write);
    order_.push_back({slot, r.generation});
    ++active_;
    return Tweener(slot, r.generation);
}

TweenManager::Record* TweenManager::Find(const Tweener& handle) {
    if (handle.slot_ >= blocks_.size() * kBlockSize) return nullptr;
    Record& r = At(handle.slot_);
    if (r.generation != handle.generation_ || r.state == State::Free || r.state == State::Released)
        return nullptr;
    return &r;
}

void TweenManager::Advance(double dt) {
    const size_t n = order_.size();  // tweens created by callbacks of this step wait for the next one
    for (size_t k = 0; k < n; ++k) {
        const Entry e = order_[k];
        const Record& r = At(e.slot);
        if (r.generation == e.generation && (r.state == State::Delayed || r.state == State::Playing))
            Step(e.slot, dt, false);
    }
    std::erase_if(order_, [this](const Entry& e) {
        const Record& r = At(e.slot);
        return r.generation != e.generation || r.state == State::Free || r.state == State::Released;
    });
}

void TweenManager::Step(uint32_t slot, double dt, bool toEnd) {
    Record& r = At(slot);
    if (r.life && !r.life->alive) return Release(r, slot);
    const uint32_t generation = r.generation, plays = r.plays;
    auto same = [&] { return r.generation == generation && r.plays == plays; };

    if (r.state == State::Delayed) {
        r.delayElapsed += dt;
        if (r.delayElapsed < r.delay && !toEnd) return;
        dt = std::max(0.0, r.delayElapsed - r.delay);
        r.state = State::Playing;
    }
    Redraw::Request();
    if (!r.started) {
        Begin(r);
        if (!same()) return;
    }
    r.elapsed += dt;
    const bool finished =
        r.duration <= 0 || toEnd || (r.loops > 0 && r.elapsed >= static_cast<double>(r.duration) * r.loops);
    if (finished && r.loops > 0) r.elapsed = static_cast<double>(r.duration) * r.loops;

    TweenValue value;
    ValueAt(r, finished, value);
    Call(r.write, value);
    if (!same()) return;
    if (r.onUpdate) {
        Call(r.onUpdate);
        if (!same()) return;
    }
    if (!finished) return;
    // The tween has ended before its completion callback runs: the callback may start new tweens in this
    // slot, and killing or restarting itself is harmless.
    std::function<void()> onComplete = std::move(r.onComplete);
    Release(r, slot);
    if (onComplete) Call(onComplete);
}

void TweenManager::Begin(Record& r) {
    r.started = true;
    if (!r.startFixed) {
        TweenValue current;
        Call(r.read, current);
        r.start = current;
        if (r.shape == TweenShape::Punch || r.shape == TweenShape::Shake) {
            r.end = r.start;  // a punch or a shake comes back to where it began
        } else if (r.relative) {
            r.end = r.start + r.end;
        }
    }
    r.change = r.end - r.start;
    // An angle turns the short way round; the final write is still the end angle as given.
    if (r.wrapAngle && !r.relative) r.change.c[0] = std::remainder(r.change.c[0], 360.0);
}

void TweenManager::Restart(uint32_t slot) {
    Record& r = At(slot);
    if (r.life && !r.life->alive) return Release(r, slot);
    ++r.plays;
    r.elapsed = r.delayElapsed = 0;
    r.state = r.delay > 0 ? State::Delayed : State::Playing;
    if (r.started) Call(r.write, r.start);
}

void TweenManager::Complete(uint32_t slot) {
    if (At(slot).loops < 0) return;  // a tween that loops for ever has no end to jump to
    Step(slot, 0, true);
}

void TweenManager::Kill(uint32_t slot, bool complete) {
    Record& r = At(slot);
    const uint32_t generation = r.generation;
    if (complete) Complete(slot);
    if (r.generation == generation) Release(r, slot);
}

int TweenManager::KillWhere(const std::function<bool(const Lifetime*, const std::string&)>& match,
                            bool complete) {
    int count = 0;
    const size_t n = order_.size();  // tweens started by completion callbacks are not killed
    for (size_t k = 0; k < n; ++k) {
        const Entry e = order_[k];
        Record& r = At(e.slot);
        if (r.generation != e.generation || r.state == State::Free || r.state == State::Released) continue;
        if (!match(r.target, r.id)) continue;
        ++count;
        Kill(e.slot, complete);
    }
    return count;
}

void TweenManager::Release(Record& r, uint32_t slot) {
    if (++r.generation == 0) r.generation = 1;
    r.state = State::Released;
    --active_;
    released_.push_back(slot);
    if (callDepth_ == 0) ClearReleased();
}

void TweenManager::ClearReleased() {
    while (!released_.empty()) {
        const uint32_t slot = released_.back();
        released_.pop_back();
        Record& r = At(slot);
        r.state = State::Free;
        r.life.reset();
        r.target = nullptr;
        r.read = nullptr;
        r.write = nullptr;
        r.onUpdate = nullptr;
        r.onComplete = nullptr;
        r.id.clear();
        free_.push_back(slot);
    }
}
