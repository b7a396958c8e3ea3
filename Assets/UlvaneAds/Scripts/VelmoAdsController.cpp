/*
 * Runs interstitials and rewarded ads through one shared Load and one shared Show, with a flag
 * that picks the placement, the loaded flag and the failure counter. A successful start of the SDK
 * requests the first interstitial; the first rewarded ad waits for a call of LoadRewardedVideo.
 * From then on the cycle feeds itself: a load sets the loaded flag, a show clears it, and the end
 * of the show loads the next ad of the same kind.
 */
#include "UlvaneAds/Scripts/VelmoAdsController.h"

#include <memory>

#include "core/log.h"
#include "sdk/ad_network_velmo.h"

void VelmoAdsController::Init() {
    Debug::Log("VelmoAdsController Init() Called!");
    VelmoInitializationListener listener;
    listener.OnInitializationComplete = WhileAlive([this] {
        Debug::Log("VelmoAds Initialization Completed!");
        LoadInterstitial();
    });
    listener.OnInitializationFailed =
        WhileAlive([](VelmoInitializationError error, const std::string& message) {
            Debug::LogError("VelmoAds Initialization Failed: " +
                            std::string(VelmoInitializationErrorName(error)) + " - " + message);
        });
    VelmoSdk::Initialize(gameId, testMode, std::move(listener));
}

void VelmoAdsController::Load(bool rewarded) {
    VelmoLoadListener listener;
    listener.OnAdsAdLoaded = WhileAlive([this, rewarded](const std::string&) {
        if (rewarded) {
            Debug::Log("VelmoAds Rewarded loaded!");
            rewardedLoaded = true;
            // A success ends the row of failures, so the next failed load counts from 0 again.
            rewardedFailures_ = 0;
        } else {
            Debug::Log("VelmoAds interstitial loaded!");
            interstitialLoaded = true;
            interstitialFailures_ = 0;
        }
    });
    listener.OnAdsFailedToLoad =
        WhileAlive([this, rewarded](const std::string&, VelmoLoadError error, const std::string&) {
            const std::string name(VelmoLoadErrorName(error));
            if (rewarded) {
                rewardedLoaded = false;
                Debug::Log("VelmoAds Rewarded Failed to Load! Error: " + name);
                // Each format passes its own counter and its own retry, so failing rewarded loads
                // do not add to the interstitial count.
                RecheckAfterFailure(rewardedFailures_, [this] { LoadRewardedVideo(); });
            } else {
                interstitialLoaded = false;
                Debug::Log("VelmoAds Interstitial Failed to Load! Error: " + name);
                RecheckAfterFailure(interstitialFailures_, [this] { LoadInterstitial(); });
            }
        });
    VelmoSdk::Load(rewarded ? rewardedPlacementId : interstitialPlacementId,
                   rewarded ? AdFormat::Rewarded : AdFormat::Interstitial, std::move(listener));
}

void VelmoAdsController::Show(bool rewarded, std::function<void()> onFinished) {
    (rewarded ? rewardedLoaded : interstitialLoaded) = false;  // a loaded ad shows once
    // One show ends once: a second completion report of the same show pays and loads nothing more.
    auto ended = std::make_shared<bool>(false);
    VelmoShowListener listener;
    listener.OnShowFailure = WhileAlive(
        [this, rewarded, ended](const std::string&, VelmoShowError error, const std::string& message) {
            // Both listeners hold the same flag: exchange returns false for the first report and
            // true for a later one, so a completion that follows a failure is dropped too.
            if (std::exchange(*ended, true)) return;
            Debug::LogError("VelmoAds Show Failed! Error: " + std::string(VelmoShowErrorName(error)) + " - " +
                            message);
            Load(rewarded);
        });
    listener.OnShowComplete =
        WhileAlive([this, rewarded, ended, onFinished](const std::string&, VelmoShowCompletionState state) {
            if (std::exchange(*ended, true)) return;
            // A skipped rewarded ad and an interstitial pay nothing, yet both go on to the reload
            // below.
            if (rewarded && state == VelmoShowCompletionState::Completed) {
                Debug::Log("VelmoAds RewardedAd Finished Successfully");
                if (onFinished) onFinished();
            }
            Load(rewarded);
        });
    VelmoSdk::Show(rewarded ? rewardedPlacementId : interstitialPlacementId, std::move(listener));
}

void VelmoAdsController::LoadInterstitial() {
    Load(false);
}

// Without a loaded ad this does nothing; it neither starts a load nor remembers the request.
void VelmoAdsController::ShowInterstitial() {
    if (interstitialLoaded) Show(false, nullptr);
}

void VelmoAdsController::LoadRewardedVideo() {
    Load(true);
}

void VelmoAdsController::ShowRewardedVideo() {
    if (rewardedLoaded)
        Show(true, [this] {
            if (OnRewarded) OnRewarded();
        });
}

// The given callback takes the place of OnRewarded for this show, and it is dropped uncalled when
// no ad is loaded.
void VelmoAdsController::ShowRewardedVideo(std::function<void()> onVideoComplete) {
    if (rewardedLoaded) Show(true, std::move(onVideoComplete));
}
