/*
 * Moves control between coroutine frames: awaiting a routine jumps into the child, the child's end
 * jumps back to its parent, and timed waits leave the handle with the scheduler under a ticket
 * kept in the promise.
 */
#include "core/routine.h"

#include <exception>

#include "core/log.h"
#include "core/scheduler.h"
#include "core/time.h"

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) return p.continuation;
    // Reached only by a routine nobody awaits, so a nested routine's end does not mark the started
    // one as done.
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    Debug::LogError("an exception escaped a routine; the game never throws to the engine");
    std::terminate();
}

Routine::promise_type::~promise_type() {
    // Without this the scheduler could resume a destroyed frame.
    if (waitTicket) Scheduler::Instance().Cancel(waitTicket);
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    h_.promise().continuation = parent;
    h_.promise().record = parent.promise().record;
    return h_;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    h.promise().waitTicket = Scheduler::Instance().ResumeAt(Time::timeAsDouble + seconds, h);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    h.promise().waitTicket = Scheduler::Instance().ResumeNextFrame(h);
}
