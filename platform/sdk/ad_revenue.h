#pragma once
// Stand-in for the ad-revenue reporting SDK (SDK name "Revenue" in the call and report records): started
// once with an app id and key, then handed one record per paid impression: the attribution platform's
// name, the attribution user id and the mediation SDK's ad information. Every record is kept, with
// every field, in SdkReports; a record sent before the start is kept too and flagged. The start is in
// the call record with its app id; the app key is never recorded.
#include <string>
#include <string_view>

#include "sdk/ad_mediation.h"

class AdRevenueSdk {
  public:
    static constexpr std::string_view kSdkName = "Revenue";

    static void Initialize(const std::string& appId, const std::string& appKey);
    static bool initialized();
    static void TrackAdRevenue(const std::string& attributionPlatform, const std::string& attributionUserId,
                               const MaxAdInfo& adInfo);

    // Forgets the start (tests). Also run by Engine::Reset.
    static void Reset();
};
