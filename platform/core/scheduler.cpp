/*
 * Wake-ups live in two ordered maps, one keyed by time and ticket, the other by frame and ticket,
 * each with a ticket-to-key map beside it so that a ticket alone is enough to cancel. Registering,
 * cancelling and running an entry must change both maps of a pair together. RunDue takes due
 * entries one by one, timed ones first, and each is either a coroutine to resume or a method to
 * call by name. A component's pendingInvokes_ counts its queued calls and has to follow every
 * change to them.
 */
#include "core/scheduler.h"

#include "core/component.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/redraw.h"
#include "core/reflection.h"
#include "core/time.h"

namespace {
// Frame times are sums of float steps; a wake-up due within this margin counts as due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Scheduler& Scheduler::Instance() {
    static Scheduler scheduler;
    return scheduler;
}

uint64_t Scheduler::ResumeAt(double time, Routine::Handle h) {
    uint64_t ticket = nextTicket_++;
    TimedKey key{time, ticket};
    timed_.emplace(key, Entry{h, nullptr, {}, 0, time});
    timedTickets_.emplace(ticket, key);
    return ticket;
}

uint64_t Scheduler::ResumeNextFrame(Routine::Handle h) {
    uint64_t ticket = nextTicket_++;
    FrameKey key{Time::frameCount + 1, ticket};
    nextFrame_.emplace(key, Entry{h, nullptr, {}, 0, 0});
    frameTickets_.emplace(ticket, key);
    return ticket;
}

uint64_t Scheduler::InvokeAt(double time, Component* owner, std::string method, float repeatRate) {
    uint64_t ticket = nextTicket_++;
    TimedKey key{time, ticket};
    timed_.emplace(key, Entry{{}, Ref<Component>(owner), std::move(method), repeatRate, time});
    timedTickets_.emplace(ticket, key);
    owner->pendingInvokes_++;
    return ticket;
}

void Scheduler::Cancel(uint64_t ticket) {
    if (auto t = timedTickets_.find(ticket); t != timedTickets_.end()) {
        auto e = timed_.find(t->second);
        if (e != timed_.end()) {
            if (Component* owner = e->second.owner.get()) owner->pendingInvokes_--;
            timed_.erase(e);
        }
        timedTickets_.erase(t);
    } else if (auto f = frameTickets_.find(ticket); f != frameTickets_.end()) {
        nextFrame_.erase(f->second);
        frameTickets_.erase(f);
    }
}

// The count lets a component without delayed calls skip the walk over all timed entries. Routine
// entries are passed over even when they belong to the same component.
void Scheduler::CancelInvokes(Component* owner, const std::string* method) {
    if (owner->pendingInvokes_ == 0) return;
    for (auto it = timed_.begin(); it != timed_.end();) {
        const Entry& e = it->second;
        if (!e.routine && e.owner.get() == owner && (!method || e.method == *method)) {
            owner->pendingInvokes_--;
            timedTickets_.erase(it->first.second);
            it = timed_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Scheduler::HasInvoke(const Component* owner, std::string_view method) const {
    if (owner->pendingInvokes_ == 0) return false;
    for (const auto& [key, e] : timed_)
        if (!e.routine && e.owner.get() == owner && e.method == method) return true;
    return false;
}

void Scheduler::RunDue(double time, int frame) {
    // Tickets only grow, so anything registered by the code run below has a ticket at or above
    // this value and waits for a later call. Without it, a method that re-registers itself for the
    // current time would keep this loop going forever.
    const uint64_t cutoff = nextTicket_;
    while (RunOne(time, frame, cutoff)) {
    }
}

bool Scheduler::RunOne(double time, int frame, uint64_t cutoff) {
    for (auto it = timed_.begin(); it != timed_.end() && it->first.first <= time + kTimeSlack; ++it) {
        if (it->first.second >= cutoff) continue;  // registered during this step: next frame at the earliest
        // The entry leaves both maps before it runs, since the code it calls may add or cancel
        // entries. For the same reason RunOne returns after one entry and the next search starts
        // from the beginning.
        Entry entry = std::move(it->second);
        timedTickets_.erase(it->first.second);
        timed_.erase(it);
        Run(std::move(entry));
        return true;
    }
    for (auto it = nextFrame_.begin(); it != nextFrame_.end() && it->first.first <= frame; ++it) {
        if (it->first.second >= cutoff) continue;
        Entry entry = std::move(it->second);
        frameTickets_.erase(it->first.second);
        nextFrame_.erase(it);
        Run(std::move(entry));
        return true;
    }
    return false;
}

void Scheduler::Run(Entry entry) {
    Redraw::Request();
    if (entry.routine) {
        entry.routine.promise().waitTicket = 0;
        Resume(entry.routine.promise().record, entry.routine);
        return;
    }
    Component* owner = entry.owner.get();
    if (!owner) return;
    owner->pendingInvokes_--;
    // The next call is counted from the planned time, so lateness does not add up: planned for 1.0
    // with rate 0.5 and run at 1.02, it is next due at 1.5. Registering before the call lets the
    // method cancel its own repeat.
    if (entry.repeatRate > 0) InvokeAt(entry.time + entry.repeatRate, owner, entry.method, entry.repeatRate);
    const MethodInfo* method = owner->type() ? owner->type()->FindMethod(entry.method) : nullptr;
    if (!method || !method->callable()) {
        Debug::LogError("Trying to Invoke method: " + owner->TypeName() + "." + entry.method +
                        " couldn't be called.");
        return;
    }
    method->Call(owner);
}

void Scheduler::Resume(RoutineRecord* record, std::coroutine_handle<> h) {
    if (!record) {
        h.resume();
        return;
    }
    // While the flag is set the coroutine is on the stack, so its record is erased only after it
    // has handed control back.
    record->running = true;
    h.resume();
    record->running = false;
    if (record->done || record->stopRequested) record->owner->EraseRoutine(record);
}
