#pragma once
// Stand-in for the ad-mediation SDK (SDK name "Max" in the test-ad script and the call record).
//
// Full-screen formats (interstitial, rewarded, app-open) load per ad unit, report ready, and show one
// test ad on screen; banners and MRECs are ad views created at a position and shown or hidden. Every
// event reaches the game through the per-format event lists below, on the main thread in a later frame
// (never inside the call that caused it). What loads and shows do is set per format by the test-ad
// script (TestAds::SetState "Max" or all SDKs).
//
// An ad unit id is 16 lower-case hex digits; anything else (the unconfigured placeholders) fails to load
// with InvalidAdUnitId. Loads made before InitializeSdk fail with NotInitialized.
#include <string>
#include <string_view>

#include "core/listeners.h"
#include "sdk/test_ads.h"

enum class MaxErrorCode {
    Unspecified,
    NoFill,
    NoNetwork,
    NotInitialized,
    InvalidAdUnitId,
    AdNotReady,
    AdDisplayFailed,
    FullscreenAdAlreadyShowing,
};
// The code's name as logged ("NoFill", "InvalidAdUnitId", ...).
std::string_view MaxErrorCodeName(MaxErrorCode code);

struct MaxErrorInfo {
    MaxErrorCode Code = MaxErrorCode::Unspecified;
    std::string Message;
};

// What the SDK tells about one ad with each of its events.
struct MaxAdInfo {
    std::string AdUnitIdentifier;
    std::string AdFormat;  // "BANNER", "INTER", "REWARDED", "APPOPEN" or "MREC"
    std::string NetworkName;
    std::string Placement;  // empty when the show named none
    double Revenue = 0;     // US dollars for this impression
    // "[MaxAdInfo adUnitIdentifier: ..., format: ..., networkName: ..., placement: ..., revenue: ...]"
    std::string ToString() const;
};

struct MaxReward {
    std::string Label;
    int Amount = 0;
};

struct MaxSdkConfiguration {
    bool IsSuccessfullyInitialized = true;
};

// The format name of the ad information ("INTER" for interstitials, ...).
std::string_view MaxAdFormatName(AdFormat format);

class AdMediationSdk {
  public:
    static constexpr std::string_view kSdkName = "Max";
    static constexpr std::string_view kNetworkName = "Max Test Network";

    // The callback lists the game subscribes to: the ad unit and what happened to it.
    using AdEvent = Listeners<const std::string&, const MaxAdInfo&>;
    using LoadFailedEvent = Listeners<const std::string&, const MaxErrorInfo&>;
    using DisplayFailedEvent = Listeners<const std::string&, const MaxErrorInfo&, const MaxAdInfo&>;
    using RewardEvent = Listeners<const std::string&, const MaxReward&, const MaxAdInfo&>;

    struct FullScreenEvents {
        AdEvent OnAdLoadedEvent;
        LoadFailedEvent OnAdLoadFailedEvent;
        DisplayFailedEvent OnAdDisplayFailedEvent;
        AdEvent OnAdDisplayedEvent;
        AdEvent OnAdHiddenEvent;
        AdEvent OnAdClickedEvent;
        AdEvent OnAdRevenuePaidEvent;
        RewardEvent OnAdReceivedRewardEvent;  // rewarded only
    };
    struct AdViewEvents {
        AdEvent OnAdLoadedEvent;
        LoadFailedEvent OnAdLoadFailedEvent;
        AdEvent OnAdClickedEvent;
        AdEvent OnAdRevenuePaidEvent;
    };

    static inline Listeners<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    static inline FullScreenEvents Interstitial;
    static inline FullScreenEvents Rewarded;
    static inline FullScreenEvents AppOpen;
    static inline AdViewEvents Banner;
    static inline AdViewEvents MRec;

    // Starts the SDK (no ad unit list). Under the script: "complete" raises OnSdkInitializedEvent in a
    // later frame, "fail" never does (logged), "throw" throws std::runtime_error from this call.
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId, const std::string& placement = "");
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId, const std::string& placement = "");
    static void LoadAppOpenAd(const std::string& adUnitId);
    static bool IsAppOpenAdReady(const std::string& adUnitId);
    static void ShowAppOpenAd(const std::string& adUnitId, const std::string& placement = "");

    // Creating a view loads it and shows it once loaded; Hide and Show toggle it afterwards.
    static void CreateBanner(const std::string& adUnitId, AdViewPosition position);
    static void SetBannerBackgroundColor(const std::string& adUnitId, unsigned rgba);
    static void ShowBanner(const std::string& adUnitId);
    static void HideBanner(const std::string& adUnitId);
    static void DestroyBanner(const std::string& adUnitId);
    static void CreateMRec(const std::string& adUnitId, AdViewPosition position);
    static void ShowMRec(const std::string& adUnitId);
    static void HideMRec(const std::string& adUnitId);
    static void DestroyMRec(const std::string& adUnitId);

    // Drops every ad, view and subscriber and forgets the initialisation (tests). Also run by
    // Engine::Reset.
    static void Reset();
};
