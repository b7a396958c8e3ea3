// The event-analytics stand-in: the three ways its dependency check completes, the status it reports,
// and the ordered, draining record of logged events.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "sdk/event_analytics.h"

using namespace std::chrono_literals;

namespace {
class EventAnalytics : public ::testing::Test {
  protected:
    // The configured completion mode and the event log are shared by the whole process; without
    // this, a Manual or Background setting would reach the next test, and the first test relies on
    // the defaults.
    void TearDown() override { EventAnalyticsSdk::Reset(); }
};
}  // namespace

TEST_F(EventAnalytics, ImmediateCheckCompletesBeforeReturning) {
    std::optional<DependencyStatus> got;
    EventAnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus s) { got = s; });
    // Nothing was configured, so this is the default: an immediate completion with Available.
    EXPECT_EQ(got, DependencyStatus::Available);

    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Immediate,
                                 DependencyStatus::UnavailableMissing);
    EventAnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus s) { got = s; });
    EXPECT_EQ(got, DependencyStatus::UnavailableMissing);
    EXPECT_EQ(DependencyStatusName(*got), "UnavailableMissing");
}

TEST_F(EventAnalytics, ManualCheckWaitsUntilCompleted) {
    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Manual, DependencyStatus::UnavailableOther);
    int calls = 0;
    // Starts with a value other than the configured one, so the later comparison passes only if
    // the callback wrote it.
    DependencyStatus got = DependencyStatus::Available;
    EventAnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus s) {
        ++calls;
        got = s;
    });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(EventAnalyticsSdk::CompletePendingCheck());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, DependencyStatus::UnavailableOther);
    // The first completion used up the pending check, so a second finds nothing, returns false and
    // does not call back again.
    EXPECT_FALSE(EventAnalyticsSdk::CompletePendingCheck());
    EXPECT_EQ(calls, 1);
}

TEST_F(EventAnalytics, BackgroundCheckCompletesOnAnotherThreadLater) {
    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Background, DependencyStatus::Available,
                                 20ms);
    // Atomic because the callback writes them on another thread while this one polls.
    std::atomic<bool> ready = false;
    std::atomic<bool> otherThread = false;
    const auto caller = std::this_thread::get_id();
    EventAnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus s) {
        // Set before ready, so once the loop below sees ready, otherThread already holds its
        // result.
        otherThread = std::this_thread::get_id() != caller;
        ready = s == DependencyStatus::Available;
    });
    EXPECT_FALSE(ready);  // not before the delay
    // Polls for at most 500 x 10 ms = 5 s and stops as soon as the callback has run, so a slow
    // machine gets time without slowing the usual case.
    for (int i = 0; i < 500 && !ready; ++i) std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(otherThread);
}

TEST_F(EventAnalytics, ResetStopsABackgroundCheckThatIsStillWaiting) {
    // An hour outlasts any sensible test run: the callback cannot fire by itself, and a Reset that
    // sat out the delay would visibly hang the test.
    EventAnalyticsSdk::Configure(EventAnalyticsSdk::Completion::Background, DependencyStatus::Available, 1h);
    std::atomic<bool> called = false;
    EventAnalyticsSdk::CheckAndFixDependencies([&](DependencyStatus) { called = true; });
    EventAnalyticsSdk::Reset();  // returns at once, not after an hour
    // The callback refers to a local of this test, so it must not run once Reset has returned.
    EXPECT_FALSE(called);
}

TEST_F(EventAnalytics, RecordsEventsInOrderAndDrainsThem) {
    EventAnalyticsSdk::LogEvent("indianmakeover_start", "indianmakeover_start", "started");
    EventAnalyticsSdk::LogEvent("leftrighend", "leftrighend", "completed");
    EXPECT_EQ(EventAnalyticsSdk::TakeLoggedEvents(),
              (std::vector<AnalyticsEvent>{{"indianmakeover_start", "indianmakeover_start", "started"},
                                           {"leftrighend", "leftrighend", "completed"}}));
    // Taking the events removes them from the log, so each one is handed out once.
    EXPECT_TRUE(EventAnalyticsSdk::TakeLoggedEvents().empty());
}
