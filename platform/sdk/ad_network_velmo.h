#pragma once
// Stand-in for the Velmo ad-network SDK (SDK name "Velmo" in the test-ad script and the call record).
//
// The SDK is started with a game id; ads are loaded and shown by placement id, and every outcome comes
// back through the listener handed to that call, on the main thread in a later frame (never inside the
// call). A placement serves one format, named at load. What loads and shows do is set per format by the
// test-ad script (TestAds::SetState "Velmo" or all SDKs).
//
// Loads made before the SDK completed its initialisation fail with NotInitialized; an empty placement
// id fails with InvalidArgument; the script's "none" fails with NoFill.
#include <functional>
#include <string>
#include <string_view>

#include "sdk/test_ads.h"

enum class VelmoInitializationError { Unknown, InternalError, InvalidArgument, AdBlockerDetected };
enum class VelmoLoadError {
    Unknown,
    InitializeFailed,
    Internal,
    InvalidArgument,
    NoFill,
    Timeout,
    NotInitialized
};
enum class VelmoShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    AlreadyShowing
};
enum class VelmoShowCompletionState { Skipped, Completed, Unknown };

std::string_view VelmoInitializationErrorName(VelmoInitializationError error);
std::string_view VelmoLoadErrorName(VelmoLoadError error);
std::string_view VelmoShowErrorName(VelmoShowError error);

struct VelmoInitializationListener {
    std::function<void()> OnInitializationComplete;
    std::function<void(VelmoInitializationError, const std::string& message)> OnInitializationFailed;
};

struct VelmoLoadListener {
    std::function<void(const std::string& placementId)> OnAdsAdLoaded;
    std::function<void(const std::string& placementId, VelmoLoadError, const std::string& message)>
        OnAdsFailedToLoad;
};

struct VelmoShowListener {
    std::function<void(const std::string& placementId, VelmoShowError, const std::string& message)>
        OnShowFailure;
    std::function<void(const std::string& placementId)> OnShowStart;
    std::function<void(const std::string& placementId)> OnShowClick;
    std::function<void(const std::string& placementId, VelmoShowCompletionState)> OnShowComplete;
};

class VelmoSdk {
  public:
    static constexpr std::string_view kSdkName = "Velmo";

    // Under the script: "complete" reports completion in a later frame, "fail" reports
    // OnInitializationFailed, "throw" throws std::runtime_error from this call.
    static void Initialize(const std::string& gameId, bool testMode, VelmoInitializationListener listener);
    static bool isInitialized();
    static bool testMode();

    // `format` is Interstitial or Rewarded: the kind of ad the placement serves.
    static void Load(const std::string& placementId, AdFormat format, VelmoLoadListener listener);
    // Shows the loaded ad of the placement (once).
    static void Show(const std::string& placementId, VelmoShowListener listener);

    static void Reset();
};
