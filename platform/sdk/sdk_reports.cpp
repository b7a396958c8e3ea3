/*
 * Holds the reports in a function-local static, so the list exists whenever it is first used, and
 * hooks Clear into the engine's reset during static initialisation.
 */
#include "sdk/sdk_reports.h"

#include <utility>

#include "core/engine.h"

namespace {
std::vector<nlohmann::ordered_json>& Record() {
    static std::vector<nlohmann::ordered_json> record;
    return record;
}

[[maybe_unused]] const bool kReportsInstalled = [] {
    Engine::Instance().AddResetHook([] { SdkReports::Clear(); });
    return true;
}();
}  // namespace

void SdkReports::Add(nlohmann::ordered_json report) {
    Record().push_back(std::move(report));
}

std::vector<nlohmann::ordered_json> SdkReports::Take() {
    return std::exchange(Record(), {});
}

void SdkReports::Clear() {
    Record().clear();
}
