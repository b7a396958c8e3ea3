#pragma once
// Stand-in for the event-analytics SDK: local, inspectable and deterministic.
//
// The game first asks the SDK to check and fix its dependencies; the check reports a status to a
// completion callback. How the check completes is chosen by the driver:
//   - Immediate (the default, headless runs): the callback runs before CheckAndFixDependencies returns;
//   - Manual (tests): the check waits until CompletePendingCheck is called;
//   - Background (window runs): the callback runs on a worker thread a moment later, as the real SDK's
//     does, so the callback must only touch thread-safe state.
// Every event handed to LogEvent is recorded in order; TakeLoggedEvents drains the record (the scenario
// player's `events` query).
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

// The status's name as the SDK spells it ("Available", "UnavailableMissing", ...).
std::string_view DependencyStatusName(DependencyStatus status);

struct AnalyticsEvent {
    std::string name;
    std::string param;
    std::string value;
    friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

class EventAnalyticsSdk {
  public:
    enum class Completion { Immediate, Manual, Background };

    // How later checks complete and which status they report. Background checks complete after `delay`.
    static void Configure(Completion completion, DependencyStatus status = DependencyStatus::Available,
                          std::chrono::milliseconds delay = std::chrono::milliseconds(250));

    static void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    // Manual mode: completes the waiting checks now, on this thread. False when none was waiting.
    static bool CompletePendingCheck();

    // One event with one text parameter.
    static void LogEvent(std::string name, std::string parameterName, std::string parameterValue);
    // One event without parameters (recorded with an empty parameter name and value).
    static void LogEvent(std::string name);
    // The events logged since the last call, oldest first.
    static std::vector<AnalyticsEvent> TakeLoggedEvents();

    // Back to the defaults: waits for background checks, drops pending checks and recorded events.
    static void Reset();
};
