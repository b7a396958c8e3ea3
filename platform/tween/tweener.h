#pragma once
// Tweener: a small copyable handle to one running tween. It names the tween by slot and generation, so a
// handle kept after its tween ended (completed or killed) is stale: its setters do nothing and its
// queries answer "not active".
//
//   transform()->DOScale(0.0f, 0.5f).SetEase(Ease::InBack).OnComplete([this] { panel->SetActive(false); });
#include <cstdint>
#include <functional>
#include <string>

#include "tween/ease.h"

enum class LoopType {
    Restart,      // every loop plays from the start value to the end value
    Yoyo,         // odd loops play back from the end value to the start value
    Incremental,  // every loop starts where the previous one ended
};

class Tweener {
  public:
    Tweener() = default;  // a handle to no tween

    // Settings, meant to be chained right after creation. They return the same handle.
    Tweener SetEase(Ease ease);
    // Seconds to wait before the tween starts (reads its start value); only before it started.
    Tweener SetDelay(float seconds);
    // Runs after every write of the tween's value, the last one included.
    Tweener OnUpdate(std::function<void()> callback);
    // Runs once after the final write (and its update callback); not when the tween is killed.
    Tweener OnComplete(std::function<void()> callback);
    Tweener SetId(std::string id);
    // Number of plays; -1 repeats for ever. A zero-length tween plays once whatever the count.
    Tweener SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value read when the tween starts.
    Tweener SetRelative(bool relative = true);
    // Plays from the end value to the value the property has now: the property jumps to the end value
    // at once (the current value plus the end value when `relative`) and the tween returns from there.
    Tweener From(bool relative = false);

    // Ends the tween; with `complete` it first jumps to its final value and runs its callbacks.
    void Kill(bool complete = false);
    // Jumps to the final value, runs the update and completion callbacks, ends the tween. A tween that
    // loops for ever cannot complete: the call does nothing.
    void Complete();
    // Back to the start value and plays again from the beginning, its delay included.
    void Restart();

    bool IsActive() const;   // the tween exists (waiting for its delay, or playing)
    bool IsPlaying() const;  // its delay is over and it has not ended
    // Seconds played (not counting the delay); with includeLoops false, within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // Length of one loop, or of all of them (infinity when it loops for ever).
    float Duration(bool includeLoops = true) const;

  private:
    friend class TweenManager;
    Tweener(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  // generations start at 1: a default handle never matches
};
