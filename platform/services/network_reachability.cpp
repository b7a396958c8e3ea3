/*
 * Answers with the override while one is set, and otherwise asks DetectNetworkReachability afresh
 * on each call; setting nullopt removes the override.
 */
#include "services/network_reachability.h"

#include <optional>

#include "services/application.h"

namespace {

std::optional<NetworkReachability>& Override() {
    static std::optional<NetworkReachability> reachability;
    return reachability;
}

}  // namespace

NetworkReachability Application::internetReachability() {
    return Override() ? *Override() : DetectNetworkReachability();
}

void Application::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    Override() = reachability;
}
