/*
 * Groups the switches for ad retries and for app-open ads after interstitials, with their names in
 * kMembers for generic code.
 */
#pragma once
// Settings: the ad framework's behaviour switches, handed to every adapter at start.
#include <tuple>

#include "UlvaneAds/Scripts/Utilities/RecordFields.h"

struct Settings {
    bool showAppOpenAdAfterEveryInterstitial = false;
    bool retryAfterFailingToLoadAd = false;
    int maxRetryCount = 3;
    float retryInterval = 1.0f;  // seconds

    static constexpr const char* kKind = "ad settings";
    // A new switch needs an entry here too, or code reading this list will miss it.
    static constexpr auto kMembers = std::make_tuple(
        RecordMember("showAppOpenAdAfterEveryInterstitial", &Settings::showAppOpenAdAfterEveryInterstitial),
        RecordMember("retryAfterFailingToLoadAd", &Settings::retryAfterFailingToLoadAd),
        RecordMember("maxRetryCount", &Settings::maxRetryCount),
        RecordMember("retryInterval", &Settings::retryInterval));
};
