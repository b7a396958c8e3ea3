/*
 * Gates event sending on one static flag, which the SDK's dependency check sets from its callback.
 * Both LogEvent overloads read the flag at the moment of the call and queue nothing.
 */
#include "Script/FirebaseAnalytics.h"

#include "core/log.h"
#include "core/reflection.h"
#include "sdk/event_analytics.h"

BD_REGISTER_COMPONENT(FirebaseAnalytics) {}

void FirebaseAnalytics::Start() {
    // Start does not wait for the result. The callback captures nothing and touches only static
    // state, so it does not need this component to be alive when it runs.
    EventAnalyticsSdk::CheckAndFixDependencies([](DependencyStatus status) {
        if (status == DependencyStatus::Available)
            isReady = true;
        else
            Debug::LogError("Could not resolve all Firebase dependencies: " +
                            std::string(DependencyStatusName(status)));
    });
}

void FirebaseAnalytics::LogEvent(const std::string& name, const std::string& parameterName,
                                 const std::string& parameterValue) {
    if (isReady) EventAnalyticsSdk::LogEvent(name, parameterName, parameterValue);
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    if (isReady) EventAnalyticsSdk::LogEvent(name);
}
