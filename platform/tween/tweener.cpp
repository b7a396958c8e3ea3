/*
 * Turns calls on a handle into reads and writes of the tween's record, which TweenManager owns.
 * Each method first asks Find for the record; a stale or default handle gets null, and the method
 * then changes nothing or answers false or zero. Setters write to the record directly, while
 * killing, completing and restarting are passed to the manager by slot. Copies of a handle act on
 * the same tween, which is why setters can return one by value for chaining.
 */
#include "tween/tweener.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tween/tween_manager.h"

Tweener Tweener::SetEase(Ease ease) {
    if (auto* r = TweenManager::Instance().Find(*this)) r->ease = ease;
    return *this;
}

Tweener Tweener::SetDelay(float seconds) {
    auto* r = TweenManager::Instance().Find(*this);
    if (!r || r->started) return *this;
    r->delay = std::max(0.0f, seconds);
    // Measured against the time already waited, so a delay can change while it runs: after 0.3 s,
    // a new delay of 0.2 starts playing and one of 0.5 goes on waiting.
    r->state = r->delayElapsed < r->delay ? TweenManager::State::Delayed : TweenManager::State::Playing;
    return *this;
}

Tweener Tweener::OnUpdate(std::function<void()> callback) {
    if (auto* r = TweenManager::Instance().Find(*this)) r->onUpdate = std::move(callback);
    return *this;
}

Tweener Tweener::OnComplete(std::function<void()> callback) {
    if (auto* r = TweenManager::Instance().Find(*this)) r->onComplete = std::move(callback);
    return *this;
}

Tweener Tweener::SetId(std::string id) {
    if (auto* r = TweenManager::Instance().Find(*this)) r->id = std::move(id);
    return *this;
}

Tweener Tweener::SetLoops(int loops, LoopType type) {
    if (auto* r = TweenManager::Instance().Find(*this)) {
        // Stores -1 for any negative count and at least 1 otherwise: -5 becomes -1, 0 becomes 1, 3
        // stays 3. Duration relies on a negative count meaning endless.
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
    return *this;
}

Tweener Tweener::SetRelative(bool relative) {
    auto* r = TweenManager::Instance().Find(*this);
    if (r && !r->started) r->relative = relative;
    return *this;
}

Tweener Tweener::From(bool relative) {
    TweenManager& m = TweenManager::Instance();
    auto* r = m.Find(*this);
    if (!r || r->started || r->shape == TweenShape::Punch || r->shape == TweenShape::Shake) return *this;
    if (r->life && !r->life->alive) return *this;  // the next advance ends it
    TweenValue current;
    m.Call(r->read, current);
    // The read callback is outside code that may end this tween, so the record is looked up again
    // before it is written.
    if (!(r = m.Find(*this))) return *this;
    // Start from the given value (an offset from the current one when relative) and end at the current one.
    r->start = relative ? current + r->end : r->end;
    // Overwritten only after the start was taken from it. With a current value of 10 and an end of
    // 4, start and end become 4 and 10, or 14 and 10 when relative.
    r->end = current;
    r->relative = relative;
    r->startFixed = true;
    m.Call(r->write, r->start);
    return *this;
}

void Tweener::Kill(bool complete) {
    TweenManager& m = TweenManager::Instance();
    // The manager call takes a bare slot, so Find must first confirm that the slot still holds
    // this handle's tween.
    if (m.Find(*this)) m.Kill(slot_, complete);
}

void Tweener::Complete() {
    TweenManager& m = TweenManager::Instance();
    if (m.Find(*this)) m.Complete(slot_);
}

void Tweener::Restart() {
    TweenManager& m = TweenManager::Instance();
    if (m.Find(*this)) m.Restart(slot_);
}

bool Tweener::IsActive() const {
    return TweenManager::Instance().Find(*this) != nullptr;
}

bool Tweener::IsPlaying() const {
    const auto* r = TweenManager::Instance().Find(*this);
    return r && r->state == TweenManager::State::Playing;
}

float Tweener::Elapsed(bool includeLoops) const {
    const auto* r = TweenManager::Instance().Find(*this);
    if (!r) return 0;
    // A zero duration must not reach fmod, which would return NaN.
    if (includeLoops || r->duration <= 0) return static_cast<float>(r->elapsed);
    // With a duration of 2, an elapsed time of 5 gives 1, and exactly 4 gives 0 rather than 2.
    return static_cast<float>(std::fmod(r->elapsed, static_cast<double>(r->duration)));
}

float Tweener::Duration(bool includeLoops) const {
    const auto* r = TweenManager::Instance().Find(*this);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    if (r->loops < 0) return std::numeric_limits<float>::infinity();
    return r->duration * static_cast<float>(r->loops);
}
