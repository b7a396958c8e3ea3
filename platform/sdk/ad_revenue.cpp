/*
 * Turns each paid impression into one SdkReports entry and remembers, in a single flag, whether
 * Initialize has been called. Tracking works in either state; the flag only changes how an entry
 * is marked.
 */
#include "sdk/ad_revenue.h"

#include "core/engine.h"
#include "sdk/sdk_reports.h"
#include "sdk/test_ads.h"

namespace {
// Returns a reference, so Initialize and Reset assign through it.
bool& Initialized() {
    static bool initialized = false;
    return initialized;
}

[[maybe_unused]] const bool kRevenueInstalled = [] {
    Engine::Instance().AddResetHook([] { AdRevenueSdk::Reset(); });
    return true;
}();
}  // namespace

void AdRevenueSdk::Initialize(const std::string& appId, const std::string& /*appKey: never recorded*/) {
    TestAds::RecordCall(std::string(kSdkName), "initialise", "", appId);
    Initialized() = true;
}

bool AdRevenueSdk::initialized() {
    return Initialized();
}

void AdRevenueSdk::TrackAdRevenue(const std::string& attributionPlatform,
                                  const std::string& attributionUserId, const MaxAdInfo& adInfo) {
    // `beforeInit` is worked out when the entry is made, so a later Initialize does not change
    // entries already added.
    SdkReports::Add({{"sdk", kSdkName},
                     {"report", "adRevenue"},
                     {"attributionPlatform", attributionPlatform},
                     {"attributionUserId", attributionUserId},
                     {"adUnitIdentifier", adInfo.AdUnitIdentifier},
                     {"adFormat", adInfo.AdFormat},
                     {"networkName", adInfo.NetworkName},
                     {"placement", adInfo.Placement},
                     {"revenue", adInfo.Revenue},
                     {"beforeInit", !Initialized()}});
}

void AdRevenueSdk::Reset() {
    // Impressions tracked after this are marked `beforeInit` again until the next Initialize.
    Initialized() = false;
}
