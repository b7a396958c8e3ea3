#pragma once
// The engine log: every line goes to stderr and is kept for the scenario player's `log` query.
#include <string>
#include <string_view>
#include <vector>

class Debug {
  public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    // Lines logged since the last call (oldest first).
    static std::vector<std::string> TakeLines();
    // Silences the stderr copy (tests that provoke errors on purpose); lines are still kept.
    static void SetEcho(bool echo);
};
