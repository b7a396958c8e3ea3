/*
 * Both requests only log a warning; `reward` is dropped without being run, so the caller grants
 * nothing.
 */
#include "Scripts/AdRequests.h"

#include "core/log.h"

namespace AdRequests {

void ShowRewarded(Component*, std::function<void()>) {
    Debug::LogWarning("No ad manager in this build: the rewarded ad is not shown");
}

void ShowInterstitial() {
    Debug::LogWarning("No ad manager in this build: the interstitial is not shown");
}

}  // namespace AdRequests
