#pragma once
// Routines: timed sequences written as C++20 coroutines.
//
//   Routine Panel::Open() {
//       panel->SetActive(true);
//       co_await WaitForSeconds(0.5f);   // resumes in step 6 of the first frame at least 0.5 s later
//       co_await NextFrame();            // resumes in step 6 of the next frame
//       co_await Close();                // runs another routine to its end
//   }
//
// A routine runs only once it is started (Component::StartCoroutine) or awaited by another routine.
#include <cstdint>
#include <utility>

#include "core/coroutine.h"

struct RoutineRecord;

class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRecord* record = nullptr;       // the started routine this frame belongs to
        std::coroutine_handle<> continuation;  // the routine awaiting this one
        uint64_t waitTicket = 0;               // pending timed wake-up, 0 when none
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        ~promise_type();
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it at once and resumes the awaiting one when it ends.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }
    bool valid() const { return static_cast<bool>(h_); }

  private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Resumes in step 6 of the first frame whose time is at least now + seconds (never the current frame's
// step 6 when the wait begins in that step).
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes in step 6 of the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// A routine started on a component (owned by it).
struct RoutineRecord {
    uint64_t id = 0;
    class Component* owner = nullptr;
    Routine::Handle top;
    bool running = false;
    bool done = false;
    bool stopRequested = false;
};
