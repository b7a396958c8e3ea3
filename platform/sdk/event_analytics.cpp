/*
 * Answers dependency checks and records events through one process-wide state guarded by a single
 * mutex. As last set through Configure, a check calls back at once, joins the pending list until
 * CompletePendingCheck, or goes to a DelayedCheck thread. The state's mutex is released before a
 * callback runs, so a callback may log events or start another check. Reset must not be called
 * from a Background callback, because it joins the thread that callback runs on.
 */
#include "sdk/event_analytics.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "core/enum_names.h"

namespace {
// A check completing in the background: it waits out its delay on a thread of its own, then calls back,
// unless it is destroyed first (a stop ends the wait; destruction joins the thread).
class DelayedCheck {
  public:
    DelayedCheck(std::chrono::milliseconds delay, DependencyStatus status,
                 std::function<void(DependencyStatus)> done)
        : thread_([this, delay, status, done = std::move(done)] { Run(delay, status, done); }) {}
    ~DelayedCheck() {
        {
            // Set under the mutex so that the notify cannot fall between the thread's look at
            // stopped_ and its sleep; a lost one would make the join last the whole delay.
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    // The running thread holds this object's address, so it must stay in place; the workers list
    // can grow because it stores unique_ptrs.
    DelayedCheck(const DelayedCheck&) = delete;
    DelayedCheck& operator=(const DelayedCheck&) = delete;

  private:
    void Run(std::chrono::milliseconds delay, DependencyStatus status,
             const std::function<void(DependencyStatus)>& done) {
        bool stopped = false;
        {
            std::unique_lock lock(mutex_);
            // Returns the value of stopped_ at the end: false once the delay has run out, true
            // after a stop, even one made before the wait began.
            stopped = wake_.wait_for(lock, delay, [this] { return stopped_; });  // only a stop ends it early
        }
        if (!stopped) done(status);
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopped_ = false;
    std::thread thread_;  // declared last: started once the rest is ready
};

struct SdkState {
    std::mutex mutex;
    EventAnalyticsSdk::Completion completion = EventAnalyticsSdk::Completion::Immediate;
    DependencyStatus status = DependencyStatus::Available;
    std::chrono::milliseconds delay{250};
    std::vector<std::function<void(DependencyStatus)>> pending;  // Manual checks not yet completed
    std::vector<AnalyticsEvent> events;
    // Declared last: destroyed first, so a check still waiting is stopped and joined before the rest goes.
    std::vector<std::unique_ptr<DelayedCheck>> workers;
};

SdkState& State() {
    static SdkState state;
    return state;
}

}  // namespace

namespace {
constexpr EnumItem<DependencyStatus> kDependencyStatuses[] = {
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
};
}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
    return NameIn(kDependencyStatuses, status, "UnavailableOther");
}

// Background checks already started keep the status and delay they were given, while a Manual
// check reports the status set when it is completed: queued under Available and followed by a
// Configure to UnavailableMissing, it reports UnavailableMissing.
void EventAnalyticsSdk::Configure(Completion completion, DependencyStatus status,
                                  std::chrono::milliseconds delay) {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    s.completion = completion;
    s.status = status;
    s.delay = delay;
}

void EventAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    SdkState& s = State();
    std::unique_lock lock(s.mutex);
    switch (s.completion) {
        case Completion::Immediate: {
            const DependencyStatus status = s.status;
            lock.unlock();
            done(status);
            return;
        }
        case Completion::Manual:
            s.pending.push_back(std::move(done));
            return;
        case Completion::Background:
            s.workers.push_back(std::make_unique<DelayedCheck>(s.delay, s.status, std::move(done)));
            return;
    }
}

bool EventAnalyticsSdk::CompletePendingCheck() {
    SdkState& s = State();
    std::unique_lock lock(s.mutex);
    // The list is taken whole and the lock dropped, so a callback that starts another Manual check
    // queues it for the next call instead of changing the vector being walked.
    auto pending = std::move(s.pending);
    s.pending.clear();
    const DependencyStatus status = s.status;
    lock.unlock();
    for (auto& done : pending) done(status);
    return !pending.empty();
}

void EventAnalyticsSdk::LogEvent(std::string name, std::string parameterName, std::string parameterValue) {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    s.events.push_back({std::move(name), std::move(parameterName), std::move(parameterValue)});
}

void EventAnalyticsSdk::LogEvent(std::string name) {
    LogEvent(std::move(name), "", "");
}

std::vector<AnalyticsEvent> EventAnalyticsSdk::TakeLoggedEvents() {
    SdkState& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<AnalyticsEvent> out;
    out.swap(s.events);
    return out;
}

void EventAnalyticsSdk::Reset() {
    SdkState& s = State();
    std::vector<std::unique_ptr<DelayedCheck>> workers;
    {
        std::lock_guard lock(s.mutex);
        // Joining with the state's mutex held would deadlock with a callback blocked in LogEvent;
        // whatever such callbacks logged before the join is cleared below.
        workers.swap(s.workers);
    }
    workers.clear();  // waits for checks that are completing; stops those still waiting
    std::lock_guard lock(s.mutex);
    s.completion = Completion::Immediate;
    s.status = DependencyStatus::Available;
    s.delay = std::chrono::milliseconds(250);
    s.pending.clear();
    s.events.clear();
}
