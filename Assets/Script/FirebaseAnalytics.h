#pragma once
// FirebaseAnalytics: the game's wrapper over the event-analytics SDK. When its scene starts it asks the
// SDK to check its dependencies; events are sent only once that check has reported every dependency
// available, and dropped silently before (or for the rest of the run after a failed check).
//
//   FirebaseAnalytics::LogEvent(name, name, "started");
#include <atomic>
#include <string>

#include "core/component.h"

class FirebaseAnalytics : public Component {
  public:
    // Set by the SDK's completion, which may run on a worker thread.
    static inline std::atomic<bool> isReady = false;

    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue);
    // The same event without a parameter.
    static void LogEvent(const std::string& name);

    void Start() override;
};
