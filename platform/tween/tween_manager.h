#pragma once
// The tween manager: every tween lives in a slot of a flat, stable table and advances in step 7 of the
// frame (installed as the engine's tween hook when this library loads). Slots are reused; handles carry
// the slot's generation so a stale handle matches nothing.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ref.h"
#include "tween/ease.h"
#include "tween/tween_shape.h"
#include "tween/tween_value.h"
#include "tween/tweener.h"

// What a new tween is made of; settings (ease, delay, loops, callbacks) follow through its handle.
struct TweenSpec {
    const Lifetime* target = nullptr;  // null: lives until it ends
    std::function<void(TweenValue&)> read;
    std::function<void(const TweenValue&)> write;
    TweenValue end;
    float duration = 0;
    TweenShape shape = TweenShape::Line;
    TweenShapeParams shapeParams;
    bool wrapAngle = false;  // component 0 is an angle in degrees: turn the short way round
};

class TweenManager {
  public:
    static TweenManager& Instance();

    Tweener Create(TweenSpec shape);
    // Step 7: advances every tween that existed when the step began by dt seconds.
    void Advance(double dt);

    int KillWhere(const std::function<bool(const Lifetime* target, const std::string& id)>& match,
                  bool complete);
    int activeCount() const { return active_; }

    // The table's own record of one tween (read by the handle and the advance code).
    enum class State : uint8_t { Free, Released, Delayed, Playing };

    // Fields read on every advance come first.
    struct Record {
        uint32_t generation = 1;
        State state = State::Free;
        bool started = false;     // the start value is known
        bool startFixed = false;  // From(): the start value was given, not read
        bool relative = false;
        bool wrapAngle = false;
        TweenShape shape = TweenShape::Line;
        Ease ease = Ease::Unset;
        LoopType loopType = LoopType::Restart;
        int loops = 1;       // -1: for ever
        uint32_t plays = 0;  // bumped by Restart
        float duration = 0;
        double elapsed = 0;  // seconds played, all loops
        std::shared_ptr<Life> life;
        TweenValue start, change;
        std::function<void(const TweenValue&)> write;
        std::function<void()> onUpdate;

        float delay = 0;
        double delayElapsed = 0;
        const Lifetime* target = nullptr;
        TweenValue end;
        TweenShapeParams shapeParams;
        std::function<void(TweenValue&)> read;
        std::function<void()> onComplete;
        std::string id;
    };

  private:
    friend class Tweener;
    struct Entry {
        uint32_t slot;
        uint32_t generation;
    };
    static constexpr uint32_t kBlockBits = 6;
    static constexpr uint32_t kBlockSize = 1u << kBlockBits;
    using Block = std::array<Record, kBlockSize>;

    TweenManager() = default;
    Record& At(uint32_t slot) { return (*blocks_[slot >> kBlockBits])[slot & (kBlockSize - 1)]; }
    // The live record a handle names, or null.
    Record* Find(const Tweener& handle);
    // Advances one tween by dt, or straight to its end.
    void Step(uint32_t slot, double dt, bool toEnd);
    void Begin(Record& r);
    void Restart(uint32_t slot);
    void Complete(uint32_t slot);
    void Kill(uint32_t slot, bool complete);
    // Ends a tween now; its slot is cleared once no callback of any tween is running.
    void Release(Record& r, uint32_t slot);
    void ClearReleased();

    // Runs a callback of a tween: slots released meanwhile are cleared when the outermost call returns.
    template <class F, class... A>
    void Call(F& fn, A&&... args);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::vector<Entry> order_;        // live tweens in creation order (and stale entries until compacted)
    std::vector<uint32_t> free_;      // cleared slots
    std::vector<uint32_t> released_;  // ended slots waiting to be cleared
    int callDepth_ = 0;
    int active_ = 0;
};

template <class F, class... A>
inline void TweenManager::Call(F& fn, A&&... args) {
    struct Depth {
        TweenManager& m;
        explicit Depth(TweenManager& manager) : m(manager) { ++m.callDepth_; }
        ~Depth() {
            if (--m.callDepth_ == 0 && !m.released_.empty()) m.ClearReleased();
        }
    } depth(*this);
    fn(std::forward<A>(args)...);
}
