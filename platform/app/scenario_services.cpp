/*
 * Gives a script its own date and network state by overriding what DateTime and Application
 * report. The installed clock function and the "clock" command share one ScriptClock, so a command
 * changes the very next date the game reads. StartScenarioServices sets that clock before
 * installing it, and RestoreScenarioServices removes both overrides.
 */
#include "app/scenario_services.h"

#include "app/play_length.h"
#include "core/time.h"
#include "services/application.h"
#include "services/date_time.h"

namespace {

// The script's clock: a date and time fixed at a moment of game time, moving on with it.
struct ScriptClock {
    DateTime base;
    double baseTime = 0;  // Time::timeAsDouble when `base` was set

    // The date is worked out on each read: a base of 3:00:00 PM set at game time 10 reads 3:00:05
    // PM at game time 15.
    DateTime Now() const { return base.AddSeconds(Time::timeAsDouble - baseTime); }
    void Set(DateTime now) {
        base = now;
        baseTime = Time::timeAsDouble;
    }
};

ScriptClock& Clock() {
    static ScriptClock clock;
    return clock;
}

}  // namespace

void StartScenarioServices() {
    Application::CancelQuit();
    // The time is read before SetClock below; after it, DateTime::Now would go through the
    // script's own clock.
    Clock().Set(DateTime::Now());
    DateTime::SetClock([] { return Clock().Now(); });
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void RestoreScenarioServices() {
    DateTime::SetClock(nullptr);
    Application::SetReachabilityOverride(std::nullopt);
}

void AddServiceCommands(ScenarioPlayer::CommandTable& commands) {
    commands["network"] = [](const std::string& state) {
        if (state != "on" && state != "off") ScenarioFail("network takes on or off");
        Application::SetReachabilityOverride(state == "on" ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : NetworkReachability::NotReachable);
    };
    commands["clock"] = [](const std::string& args) {
        if (args.starts_with("set ")) {
            const std::string text = args.substr(4);
            const std::optional<DateTime> now = DateTime::Parse(text);
            if (!now)
                ScenarioFail("clock set takes a date and time like 12/23/2026 3:04:05 PM, not \"" + text +
                             "\"");
            Clock().Set(*now);
            return;
        }
        if (args.starts_with("+")) {
            const std::optional<double> seconds = FiniteNumber(std::string_view(args).substr(1));
            if (!seconds || *seconds < 0) ScenarioFail("clock +SECONDS takes a number of seconds, 0 or more");
            const DateTime now = Clock().Now();
            // Checked before adding, in milliseconds: with 2 s left before the maximum, "+3"
            // compares 3000 with 2000 and fails the line.
            if (*seconds * 1000 > static_cast<double>((DateTime::MaxValue() - now).TotalMilliseconds()))
                ScenarioFail("clock +" + args.substr(1) + " would move the clock from " + now.ToString() +
                             " past " + DateTime::MaxValue().ToString() +
                             ", the last date the game can keep");
            // `now` already contains the game time elapsed so far, and Set restarts the count from
            // here, so nothing is counted twice.
            Clock().Set(now.AddSeconds(*seconds));
            return;
        }
        ScenarioFail("clock takes set TEXT or +SECONDS");
    };
}
