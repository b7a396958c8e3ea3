#pragma once
// The record of what the game reported to the attribution and ad-revenue SDK stand-ins, oldest first:
// each report is one JSON object with the SDK's name ("sdk"), the report's kind ("report") and every
// field the game passed. The scenario player's `reports` query drains it.
#include <vector>

#include <nlohmann/json.hpp>

class SdkReports {
  public:
    static void Add(nlohmann::ordered_json report);
    static std::vector<nlohmann::ordered_json> Take();
    static void Clear();
};
