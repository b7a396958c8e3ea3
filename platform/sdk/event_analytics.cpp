#include "sdk/event_analytics.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/enum_names.h"

namespace {
struct SdkState {
    std::mutex mutex;
    EventAnalyticsSdk::Completion completion = EventAnalyticsSdk::Completion::Immediate;
    DependencyStatus status = DependencyStatus::Available;
    std::chrono::milliseconds delay{250};
    std::vector<std::function<void(DependencyStatus)>> pending;  // Manual checks not yet completed
    std::vector<AnalyticsEvent> events;
    // Declared last: destroyed first, so a check still waiting is stopped and joined before the rest goes.
    std::vector<std::jthread> workers;
};

SdkState& State() {
    static SdkState state;
    return state;
}

void RunAfter(std::stop_token stop, std::chrono::milliseconds delay, DependencyStatus status,
              const std::function<void(DependencyStatus)>& done) {
    std::mutex m;
    std::condition_variable_any wake;
    {
        std::unique_lock lock(m);
        wake.wait_for(lock, stop, delay, [] { return false; });  // only a stop request ends it early
    }
    if (!stop.stop_requested()) done(status);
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
            s.workers.emplace_back(RunAfter, s.delay, s.status, std::move(done));
            return;
    }
}

bool EventAnalyticsSdk::CompletePendingCheck() {
    SdkState& s = State();
    std::unique_lock lock(s.mutex);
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
    std::vector<std::jthread> workers;
    {
        std::lock_guard lock(s.mutex);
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
