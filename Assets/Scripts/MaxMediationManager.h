#pragma once
// MaxMediationManager: the game's one entry point for ads shown through the ad-mediation SDK.
//
//   MaxMediationManager::Instance()->ShowInterstitial();
//   MaxMediationManager::Instance()->ShowRewardedAd(this, &RewardScreen::OnRewardEarned);
//
// Three seconds after its scene starts it reads whether ads are removed (the ad framework's flag, the
// stored "REMOVE_ADS"), starts the mediation SDK and the ad-revenue SDK, and once the mediation SDK is
// up keeps an interstitial, a rewarded ad and an app-open ad loaded (interstitial and app-open only
// while ads are not removed). A failed interstitial or rewarded load is retried after 2, 4, 8, ... up
// to 64 s of engine time, without limit. An interstitial that is not ready goes to the ad framework.
//
// A rewarded ad pays the caller of the last ShowRewardedAd once, when the reward is earned: a caller
// component destroyed meanwhile is not called, and a second reward event for the same ad pays nothing.
// Every paid impression and click is reported to the attribution and ad-revenue SDKs.
//
// Returning to the foreground shows an app-open ad (or loads one), except on the first return after an
// interstitial or rewarded ad, and never while ads are removed.
#include <functional>
#include <string>
#include <vector>

#include "UlvaneAds/Scripts/Utilities/PersistentSingleton.h"
#include "core/listeners.h"
#include "core/ref.h"
#include "core/routine.h"
#include "sdk/ad_mediation.h"

class MaxMediationManager : public PersistentSingleton<MaxMediationManager> {
  public:
    std::string MaxSdkKey =
        "u8jzPde0IgxLd6GncfBAepfJBd0Kh8oOOL8dKLzd_ocJ2isAjIhKtJ0RlgLKOmxgJTeKdNnFRIBXuDL7DxtpYl";
    std::string BannerAdUnitId = "3f9c1a7e5b2d4086";
    std::string InterstitialAdUnitId = "a41e7c09d3b85f62";
    std::string RewardedAdUnitId = "7d20b6e4c19fa358";
    std::string AppOpenAdUnitId = "ENTER_APP_OPEN_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    AdViewPosition bannerPos = AdViewPosition::BottomCenter;
    AdViewPosition mrecPosition = AdViewPosition::BottomLeft;
    static inline Listeners<> OnRewardedVideoCompleted;
    std::function<void()> OnRewarded;  // the pending reward callback (see ShowRewardedAd)
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    bool removeAds = false;
    bool canShowAppOpenAd = true;
    std::string MTG_APP_ID = "148215";
    std::string MTG_APP_KEY = "5e0b8d3c71a94f26b0c8e5d7a3f1b942";
    std::string MTG_USER_ID = "52817";
    bool bannerInitialized = false;
    bool mrecInitialized = false;

    // Full-screen ads.
    void ShowInterstitial();
    // `OnComplete` runs when the player has earned the reward of the ad shown now; it replaces any
    // earlier pending callback. Nothing happens when no rewarded ad is ready.
    void ShowRewardedAd(std::function<void()> OnComplete);
    // The same for a component's own completion: not called once `owner` is destroyed.
    void ShowRewardedAd(Component* owner, std::function<void()> OnComplete);
    template <class C>
    void ShowRewardedAd(C* owner, void (C::*method)()) {
        ShowRewardedAd(owner, [owner, method] { (owner->*method)(); });
    }
    bool IsRewardedVideoLoaded() const;
    // A rewarded ad is on screen: from its displayed event to its hidden event. The reward arrives
    // while it still shows, so a step that animates the reward waits for this to turn false.
    bool IsRewardedAdShowing() const { return rewardedShowing_; }

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadAppOpenAd();
    void ShowAppOpenAdIfReady();

    // Banner and MREC.
    void ShowBannerAd();
    void HideBannerAd();
    void ToggleBannerVisibility();
    void DestroyBannerAd();
    Routine DelayToShowBanner();
    void ShowMrecAd();
    void HideMrecAd();
    void ToggleMRecVisibility();
    void DestroyMrecAd();

    // Removes every ad but rewarded ones, for good (stored).
    void HideAllAds();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

  private:
    Routine StartUp();
    void OnSdkInitialized();
    void InitializeAppOpenAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void InitializeMRecAds();
    void RemoveBannerHandlers();
    void RemoveMRecHandlers();
    void OnRewardReceived();
    void ReportRevenue(const MaxAdInfo& adInfo);
    void ReportClick(const MaxAdInfo& adInfo);

    // What takes each of the manager's handlers off its SDK event again.
    using Removals = std::vector<std::function<void()>>;
    // The log lines and reports of an ad view's events; `label` names the view ("Banner", "MRec").
    void SubscribeAdView(Removals& handlers, AdMediationSdk::AdViewEvents& events, const std::string& label);
    // Shows an ad view: the first time by `initialize`, which creates it, later by `show`.
    void ShowAdView(bool initialized, void (MaxMediationManager::*initialize)(),
                    void (*show)(const std::string&), const std::string& unit, bool& showing);
    // Hides a shown ad view, shows a hidden one.
    static void ToggleAdView(bool& showing, void (*show)(const std::string&),
                             void (*hide)(const std::string&), const std::string& unit);
    Removals sdkHandlers_;  // initialisation and the full-screen formats
    Removals bannerHandlers_;
    Removals mrecHandlers_;

    Ref<Component> rewardOwner_;  // the owner of OnRewarded, when it has one
    bool rewardHasOwner_ = false;
    bool rewardPaid_ = false;  // the rewarded ad on screen has paid its reward
    bool rewardedShowing_ = false;
};
