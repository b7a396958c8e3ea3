/*
 * Connects the mediation SDK's shared ad events to one component and keeps full-screen ads
 * loading, showing and reporting. Start launches StartUp, whose SDK call leads by event to
 * OnSdkInitialized; that subscribes the handlers of each full-screen format and asks for its first
 * load, and a hidden event then asks for the next one. Subscriptions leave a removal closure in
 * one of three lists, because the banner and the MREC drop their handlers separately from the
 * rest. Both views are created at their first show and share ShowAdView and ToggleAdView. The
 * flags removeAds and canShowAppOpenAd link the formats: showing one ad can hold back another.
 */
#include "Scripts/MaxMediationManager.h"

#include <algorithm>
#include <exception>

#include "Scripts/PrefsKeys.h"
#include "SolarEngineAnalytics.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/log.h"
#include "core/reflection.h"
#include "sdk/ad_revenue.h"
#include "ui/enum_field.h"

// The retry handlers pass "LoadInterstitial" and "LoadRewardedAd" to Invoke as text, which the
// compiler does not check, so renaming either method means changing those strings as well.
BD_REGISTER_COMPONENT(MaxMediationManager) {
    r.Field("MaxSdkKey", &MaxMediationManager::MaxSdkKey);
    r.Field("BannerAdUnitId", &MaxMediationManager::BannerAdUnitId);
    r.Field("InterstitialAdUnitId", &MaxMediationManager::InterstitialAdUnitId);
    r.Field("RewardedAdUnitId", &MaxMediationManager::RewardedAdUnitId);
    r.Field("AppOpenAdUnitId", &MaxMediationManager::AppOpenAdUnitId);
    r.Field("MRecAdUnitId", &MaxMediationManager::MRecAdUnitId);
    r.Field("bannerPos", &MaxMediationManager::bannerPos);
    r.Field("mrecPosition", &MaxMediationManager::mrecPosition);
    r.Field("isBannerShowing", &MaxMediationManager::isBannerShowing);
    r.Field("isMRecShowing", &MaxMediationManager::isMRecShowing);
    r.Field("interstitialRetryAttempt", &MaxMediationManager::interstitialRetryAttempt);
    r.Field("rewardedRetryAttempt", &MaxMediationManager::rewardedRetryAttempt);
    r.Field("removeAds", &MaxMediationManager::removeAds);
    r.Field("canShowAppOpenAd", &MaxMediationManager::canShowAppOpenAd);
    r.Field("MTG_APP_ID", &MaxMediationManager::MTG_APP_ID);
    r.Field("MTG_APP_KEY", &MaxMediationManager::MTG_APP_KEY);
    r.Field("MTG_USER_ID", &MaxMediationManager::MTG_USER_ID);
    r.Field("bannerInitialized", &MaxMediationManager::bannerInitialized);
    r.Field("mrecInitialized", &MaxMediationManager::mrecInitialized);
    r.Method("ShowInterstitial", &MaxMediationManager::ShowInterstitial);
    r.Method("LoadInterstitial", &MaxMediationManager::LoadInterstitial);
    r.Method("LoadRewardedAd", &MaxMediationManager::LoadRewardedAd);
    r.Method("LoadAppOpenAd", &MaxMediationManager::LoadAppOpenAd);
    r.Method("ShowAppOpenAdIfReady", &MaxMediationManager::ShowAppOpenAdIfReady);
    r.Method("ShowBannerAd", &MaxMediationManager::ShowBannerAd);
    r.Method("HideBannerAd", &MaxMediationManager::HideBannerAd);
    r.Method("ToggleBannerVisibility", &MaxMediationManager::ToggleBannerVisibility);
    r.Method("DestroyBannerAd", &MaxMediationManager::DestroyBannerAd);
    r.Method("ShowMrecAd", &MaxMediationManager::ShowMrecAd);
    r.Method("HideMrecAd", &MaxMediationManager::HideMrecAd);
    r.Method("ToggleMRecVisibility", &MaxMediationManager::ToggleMRecVisibility);
    r.Method("DestroyMrecAd", &MaxMediationManager::DestroyMrecAd);
    r.Method("HideAllAds", &MaxMediationManager::HideAllAds);
}

namespace {
constexpr unsigned kOpaqueBlack = 0x000000ffu;

// Adds the handler and stores a closure that takes it off again. The closure keeps the event by
// reference, so the event must outlive the list; the events passed here belong to the SDK class
// and not to the component.
template <class Event, class Handler>
void Subscribe(std::vector<std::function<void()>>& removals, Event& event, Handler handler) {
    const auto token = event.AddListener(std::move(handler));
    removals.push_back([&event, token] { event.RemoveListener(token); });
}

// Clearing the list makes a second call harmless, as when DestroyBannerAd has run before
// OnDestroy, and lets the same view subscribe afresh later.
void RemoveAll(std::vector<std::function<void()>>& removals) {
    for (auto& remove : removals) remove();
    removals.clear();
}

std::string CodeName(const MaxErrorInfo& error) {
    return std::string(MaxErrorCodeName(error.Code));
}

// Seconds before the next load after `attempt` failures in a row: 2, 4, 8, ... 64.
float RetryDelay(int attempt) {
    // The third failure in a row gives 1 << 3 = 8 s; the ninth is held at 1 << 6 = 64 s. The cap
    // also keeps the shift within the width of an int, however long the failures go on.
    return static_cast<float>(1 << std::min(6, attempt));
}

// Looked up at each report instead of being kept, so an analytics component that appears later is
// still found. The result may be null, and callers test it before use.
SolarEngineAnalytics* Analytics() {
    SolarEngineAnalytics* analytics = SolarEngineAnalytics::Instance.get();
    if (!analytics) {
        // Static, so the warning is logged once per run of the program and not for each impression
        // or click.
        static bool warned = false;
        if (!warned) Debug::LogWarning("No SolarEngineAnalytics is loaded; ad reports are not sent to it");
        warned = true;
    }
    return analytics;
}
}  // namespace

void MaxMediationManager::Start() {
    StartCoroutine(StartUp());
}

Routine MaxMediationManager::StartUp() {
    co_await WaitForSeconds(3.0f);
    // Either source is enough to remove ads: the stored value can turn the flag on here but never
    // turns off what the framework has set.
    removeAds = UlvaneAds::Instance()->stopShowingAds;
    if (PrefsKeys::REMOVE_ADS.Get() == 1) removeAds = true;
    // Subscribed before InitializeSdk, so the event is not missed even if the SDK raises it during
    // that call.
    Subscribe(sdkHandlers_, AdMediationSdk::OnSdkInitializedEvent,
              [this](const MaxSdkConfiguration&) { OnSdkInitialized(); });
    // A standard exception from the mediation SDK is logged and goes no further, so the ad-revenue
    // SDK below is still started.
    try {
        AdMediationSdk::InitializeSdk();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("MAX SDK failed to initialize: ") + e.what());
    }
    AdRevenueSdk::Initialize(MTG_APP_ID, MTG_APP_KEY);
}

// The handlers capture this component's address. Left on the SDK's events, they would be called on
// a destroyed object.
void MaxMediationManager::OnDestroy() {
    RemoveAll(sdkHandlers_);
    RemoveAll(bannerHandlers_);
    RemoveAll(mrecHandlers_);
}

void MaxMediationManager::OnSdkInitialized() {
    Debug::Log("MAX SDK Initialized");
    // Decided once per initialisation: with ads removed at this moment, the app-open and
    // interstitial handlers are not subscribed and neither format is loaded from here. Rewarded
    // ads are set up in both cases.
    if (!removeAds) {
        InitializeAppOpenAds();
        InitializeInterstitialAds();
    }
    InitializeRewardedAds();
    // An analytics component that starts by itself is left alone, so that it is not initialised
    // from two places.
    if (SolarEngineAnalytics* analytics = Analytics(); analytics && !analytics->autoInitializeOnStart)
        analytics->InitializeSolarEngine();
}

// App-open.

void MaxMediationManager::InitializeAppOpenAds() {
    // No handler here reacts to a failed load. After one, the next attempt comes from
    // ShowAppOpenAdIfReady, when the player returns to the game and no ad is ready.
    auto& e = AdMediationSdk::AppOpen;
    Subscribe(sdkHandlers_, e.OnAdRevenuePaidEvent, [this](const std::string&, const MaxAdInfo& info) {
        Debug::Log("AppOpen Ad revenue paid" + info.ToString());
        ReportRevenue(info);
    });
    Subscribe(sdkHandlers_, e.OnAdClickedEvent,
              [this](const std::string&, const MaxAdInfo& info) { ReportClick(info); });
    // A shown ad is used up, so its closing is the moment to fetch the next one.
    Subscribe(sdkHandlers_, e.OnAdHiddenEvent,
              [this](const std::string&, const MaxAdInfo&) { LoadAppOpenAd(); });
    LoadAppOpenAd();
}

void MaxMediationManager::LoadAppOpenAd() {
    AdMediationSdk::LoadAppOpenAd(AppOpenAdUnitId);
}

// When no ad is ready this return to the game shows nothing; the load started here serves a later
// one.
void MaxMediationManager::ShowAppOpenAdIfReady() {
    if (AdMediationSdk::IsAppOpenAdReady(AppOpenAdUnitId)) {
        AdMediationSdk::ShowAppOpenAd(AppOpenAdUnitId);
    } else {
        LoadAppOpenAd();
    }
}

// canShowAppOpenAd works as a one-time skip. ShowInterstitial or ShowRewardedAd sets it to false,
// the next resume shows no app-open ad but sets it to true again, and the resume after that may
// show one.
void MaxMediationManager::OnApplicationPause(bool pauseStatus) {
    Debug::Log(std::string("Application Pause Status = ") + (pauseStatus ? "True" : "False"));
    if (pauseStatus) return;
    // Ads removed: no app-open ad either (app-open ads were never set up in this run).
    if (canShowAppOpenAd && !removeAds) ShowAppOpenAdIfReady();
    // Set on each resume, whether or not an ad was shown, so a skip lasts for one resume only.
    canShowAppOpenAd = true;
}

// Interstitial.

void MaxMediationManager::InitializeInterstitialAds() {
    // The handlers form a loop: load, show, hidden, load again. A failed load goes back to the
    // start after a delay, a failed display at once.
    auto& e = AdMediationSdk::Interstitial;
    Subscribe(sdkHandlers_, e.OnAdLoadedEvent, [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("Interstitial Ad loaded");
        // A success ends the row of failures, so the next failure waits 2 s again and not the
        // longer delay reached before.
        interstitialRetryAttempt = 0;
    });
    Subscribe(sdkHandlers_, e.OnAdLoadFailedEvent, [this](const std::string&, const MaxErrorInfo& error) {
        // Counted before the delay is computed, so the first failure passes 1 and waits 2 s, and
        // the second passes 2 and waits 4 s.
        ++interstitialRetryAttempt;
        Debug::Log("Interstitial failed to load with error code: " + CodeName(error));
        Invoke("LoadInterstitial", RetryDelay(interstitialRetryAttempt));
    });
    Subscribe(sdkHandlers_, e.OnAdDisplayFailedEvent,
              [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
                  Debug::Log("Interstitial failed to display with error code: " + CodeName(error));
                  // A display failure does not touch the retry count, as the load itself had
                  // succeeded.
                  LoadInterstitial();
              });
    Subscribe(sdkHandlers_, e.OnAdHiddenEvent, [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("Interstitial dismissed");
        LoadInterstitial();
    });
    Subscribe(sdkHandlers_, e.OnAdRevenuePaidEvent, [this](const std::string&, const MaxAdInfo& info) {
        Debug::Log("Interstitial revenue paid" + info.ToString());
        ReportRevenue(info);
    });
    Subscribe(sdkHandlers_, e.OnAdClickedEvent,
              [this](const std::string&, const MaxAdInfo& info) { ReportClick(info); });
    LoadInterstitial();
}

void MaxMediationManager::LoadInterstitial() {
    AdMediationSdk::LoadInterstitial(InterstitialAdUnitId);
}

void MaxMediationManager::ShowInterstitial() {
    // Checked at each call, so ads removed in the middle of a run stop interstitials at once, even
    // if one is already loaded.
    if (removeAds) return;
    if (AdMediationSdk::IsInterstitialReady(InterstitialAdUnitId)) {
        Debug::Log("Showing Interstital Ad...");
        AdMediationSdk::ShowInterstitial(InterstitialAdUnitId);
        // Closing a full-screen ad can resume the application; without this the player could get
        // an app-open ad straight after the interstitial.
        canShowAppOpenAd = false;
    } else {
        Debug::Log("Interstitial Ad not ready!");
        UlvaneAds::Instance()->ShowInterstitial(0);
    }
}

// Rewarded.

void MaxMediationManager::InitializeRewardedAds() {
    // Follows the interstitial's load and retry loop, and also tracks whether the ad is on screen
    // and passes on its reward.
    auto& e = AdMediationSdk::Rewarded;
    Subscribe(sdkHandlers_, e.OnAdLoadedEvent, [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("Rewarded ad loaded");
        rewardedRetryAttempt = 0;
    });
    Subscribe(sdkHandlers_, e.OnAdLoadFailedEvent, [this](const std::string&, const MaxErrorInfo& error) {
        ++rewardedRetryAttempt;
        Debug::Log("Rewarded ad failed to load with error code: " + CodeName(error));
        Invoke("LoadRewardedAd", RetryDelay(rewardedRetryAttempt));
    });
    Subscribe(sdkHandlers_, e.OnAdDisplayFailedEvent,
              [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
                  Debug::Log("Rewarded ad failed to display with error code: " + CodeName(error));
                  // An ad that failed to display may bring no hidden event, so the flag is cleared
                  // here too; code waiting on IsRewardedAdShowing would otherwise risk waiting for
                  // good.
                  rewardedShowing_ = false;
                  LoadRewardedAd();
              });
    Subscribe(sdkHandlers_, e.OnAdDisplayedEvent, [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("Rewarded ad displayed");
        rewardedShowing_ = true;
    });
    Subscribe(sdkHandlers_, e.OnAdHiddenEvent, [this](const std::string&, const MaxAdInfo&) {
        Debug::Log("Rewarded ad dismissed");
        rewardedShowing_ = false;
        LoadRewardedAd();
    });
    // May arrive before the hidden event, so OnRewardReceived must not assume that the ad has left
    // the screen.
    Subscribe(sdkHandlers_, e.OnAdReceivedRewardEvent,
              [this](const std::string&, const MaxReward&, const MaxAdInfo&) { OnRewardReceived(); });
    Subscribe(sdkHandlers_, e.OnAdRevenuePaidEvent, [this](const std::string&, const MaxAdInfo& info) {
        Debug::Log("Rewarded ad revenue paid");
        ReportRevenue(info);
    });
    Subscribe(sdkHandlers_, e.OnAdClickedEvent, [this](const std::string&, const MaxAdInfo& info) {
        Debug::Log("Rewarded ad clicked");
        ReportClick(info);
    });
    LoadRewardedAd();
}

void MaxMediationManager::LoadRewardedAd() {
    AdMediationSdk::LoadRewardedAd(RewardedAdUnitId);
}

bool MaxMediationManager::IsRewardedVideoLoaded() const {
    return AdMediationSdk::IsRewardedAdReady(RewardedAdUnitId);
}

void MaxMediationManager::ShowRewardedAd(std::function<void()> OnComplete) {
    // Stored before the readiness check, so a call that finds no ad ready still replaces the
    // earlier callback and forgets its owner.
    OnRewarded = std::move(OnComplete);
    rewardOwner_ = nullptr;
    rewardHasOwner_ = false;
    if (!IsRewardedVideoLoaded()) {
        Debug::Log("Rewarded Ad not ready");
        return;
    }
    // Reset only when an ad is really going to be shown, which opens the way for one payment;
    // OnRewardReceived closes it again.
    rewardPaid_ = false;
    AdMediationSdk::ShowRewardedAd(RewardedAdUnitId);
    canShowAppOpenAd = false;
}

void MaxMediationManager::ShowRewardedAd(Component* owner, std::function<void()> OnComplete) {
    // Must come first: the other overload clears both owner fields, so an owner set before this
    // call would be lost.
    ShowRewardedAd(std::move(OnComplete));
    rewardOwner_ = owner;
    // An empty rewardOwner_ alone is ambiguous: it can mean that no owner was given or that the
    // owner has been destroyed. This flag tells the two apart in OnRewardReceived.
    rewardHasOwner_ = owner != nullptr;
}

void MaxMediationManager::OnRewardReceived() {
    if (rewardPaid_) {
        Debug::LogWarning("Rewarded ad reported its reward again; it was paid already");
        return;
    }
    // Marked before the callback runs. A callback that shows another ad resets the flag through
    // ShowRewardedAd, and setting it afterwards would block that ad's reward.
    rewardPaid_ = true;
    // The callback is used once: taken before it runs, so a callback that asks for another ad keeps it.
    std::function<void()> reward = std::move(OnRewarded);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    OnRewarded = nullptr;
    // Worked out before the two owner fields are cleared, and those are cleared before the
    // callback, which may set new ones by asking for another ad.
    const bool ownerGone = rewardHasOwner_ && !rewardOwner_;
    rewardOwner_ = nullptr;
    rewardHasOwner_ = false;
    if (ownerGone) {
        Debug::LogWarning("Rewarded ad reward not delivered: the component that asked for it is gone");
    } else if (reward) {
        reward();
    }
    // Listeners hear of the reward even when there was no callback or its owner is gone, but not
    // when the event was a repeat.
    OnRewardedVideoCompleted.Invoke();
    Debug::Log("Rewarded ad received reward");
}

// Banner and MREC.

void MaxMediationManager::SubscribeAdView(Removals& handlers, AdMediationSdk::AdViewEvents& e,
                                          const std::string& label) {
    // The label is captured by value because the handlers outlive this call. A failed load is only
    // logged here; no retry is scheduled as for full-screen ads.
    Subscribe(handlers, e.OnAdLoadedEvent,
              [label](const std::string&, const MaxAdInfo&) { Debug::Log(label + " ad loaded"); });
    Subscribe(handlers, e.OnAdLoadFailedEvent, [label](const std::string&, const MaxErrorInfo& error) {
        Debug::Log(label + " ad failed to load with error code: " + CodeName(error));
    });
    Subscribe(handlers, e.OnAdRevenuePaidEvent, [this, label](const std::string&, const MaxAdInfo& info) {
        Debug::Log(label + " ad revenue paid" + info.ToString());
        ReportRevenue(info);
    });
    Subscribe(handlers, e.OnAdClickedEvent, [this, label](const std::string&, const MaxAdInfo& info) {
        Debug::Log(label + " ad clicked");
        ReportClick(info);
    });
}

void MaxMediationManager::ShowAdView(bool initialized, void (MaxMediationManager::*initialize)(),
                                     void (*show)(const std::string&), const std::string& unit,
                                     bool& showing) {
    // With ads removed the view is not created and showing keeps its value.
    if (removeAds) return;
    if (initialized) {
        show(unit);
    } else {
        (this->*initialize)();
    }
    showing = true;
}

// Expects a view that ShowAdView has already created: this path neither creates one nor subscribes
// its handlers.
void MaxMediationManager::ToggleAdView(bool& showing, void (*show)(const std::string&),
                                       void (*hide)(const std::string&), const std::string& unit) {
    if (showing) {
        hide(unit);
    } else {
        show(unit);
    }
    showing = !showing;
}

void MaxMediationManager::InitializeBannerAds() {
    // Subscribed before the banner is created, so the events of its first load are not missed.
    SubscribeAdView(bannerHandlers_, AdMediationSdk::Banner, "Banner");
    AdMediationSdk::CreateBanner(BannerAdUnitId, bannerPos);
    AdMediationSdk::SetBannerBackgroundColor(BannerAdUnitId, kOpaqueBlack);
    // From here on ShowAdView calls ShowBanner instead of creating the banner again, until
    // DestroyBannerAd clears the flag.
    bannerInitialized = true;
}

void MaxMediationManager::RemoveBannerHandlers() {
    RemoveAll(bannerHandlers_);
}

void MaxMediationManager::ShowBannerAd() {
    ShowAdView(bannerInitialized, &MaxMediationManager::InitializeBannerAds, &AdMediationSdk::ShowBanner,
               BannerAdUnitId, isBannerShowing);
}

void MaxMediationManager::HideBannerAd() {
    // Hiding keeps the banner and its handlers, so the next ShowBannerAd can bring the same one
    // back.
    if (!isBannerShowing) return;
    AdMediationSdk::HideBanner(BannerAdUnitId);
    isBannerShowing = false;
}

void MaxMediationManager::ToggleBannerVisibility() {
    ToggleAdView(isBannerShowing, &AdMediationSdk::ShowBanner, &AdMediationSdk::HideBanner, BannerAdUnitId);
}

void MaxMediationManager::DestroyBannerAd() {
    // A banner that is hidden stays as it is: still created, still subscribed, and reused by the
    // next show.
    if (!isBannerShowing) return;
    bannerInitialized = false;
    // The next show subscribes again, so the old handlers must go now; otherwise each impression
    // and click would be reported twice.
    RemoveBannerHandlers();
    AdMediationSdk::DestroyBanner(BannerAdUnitId);
    isBannerShowing = false;
}

// ShowBannerAd reads removeAds after the wait, so ads removed during these three seconds keep the
// banner away.
Routine MaxMediationManager::DelayToShowBanner() {
    co_await WaitForSeconds(3.0f);
    ShowBannerAd();
}

// Same order as for the banner: handlers first, then the view, then the flag that stops a second
// creation.
void MaxMediationManager::InitializeMRecAds() {
    SubscribeAdView(mrecHandlers_, AdMediationSdk::MRec, "MRec");
    AdMediationSdk::CreateMRec(MRecAdUnitId, mrecPosition);
    mrecInitialized = true;
}

void MaxMediationManager::RemoveMRecHandlers() {
    RemoveAll(mrecHandlers_);
}

void MaxMediationManager::ShowMrecAd() {
    ShowAdView(mrecInitialized, &MaxMediationManager::InitializeMRecAds, &AdMediationSdk::ShowMRec,
               MRecAdUnitId, isMRecShowing);
}

// Asks the SDK to hide the view whatever isMRecShowing says, unlike HideBannerAd.
void MaxMediationManager::HideMrecAd() {
    AdMediationSdk::HideMRec(MRecAdUnitId);
    isMRecShowing = false;
}

void MaxMediationManager::ToggleMRecVisibility() {
    ToggleAdView(isMRecShowing, &AdMediationSdk::ShowMRec, &AdMediationSdk::HideMRec, MRecAdUnitId);
}

// Runs for a hidden MREC as well, unlike DestroyBannerAd. Clearing the flag makes the next
// ShowMrecAd create and subscribe the view anew.
void MaxMediationManager::DestroyMrecAd() {
    mrecInitialized = false;
    RemoveMRecHandlers();
    AdMediationSdk::DestroyMRec(MRecAdUnitId);
    isMRecShowing = false;
}

void MaxMediationManager::HideAllAds() {
    PrefsKeys::REMOVE_ADS.Set(1);  // flushed at once
    // Acts on the present run, where the show methods test it; StartUp reads the stored value in
    // later runs.
    removeAds = true;
    AdMediationSdk::HideBanner(BannerAdUnitId);
    isBannerShowing = false;  // the banner is hidden, so a later DestroyBannerAd does nothing
}

// Reports.

void MaxMediationManager::ReportRevenue(const MaxAdInfo& adInfo) {
    // The revenue goes to the analytics multiplied by 1000, so 0.004 is sent as 4, while the
    // ad-revenue SDK gets the ad info unscaled. A missing analytics component skips only its own
    // report.
    if (SolarEngineAnalytics* analytics = Analytics()) {
        analytics->TrackAdImpression("max", adInfo.NetworkName, adInfo.AdFormat, adInfo.AdUnitIdentifier,
                                     adInfo.Placement, adInfo.Revenue * 1000, "USD", true);
    }
    AdRevenueSdk::TrackAdRevenue("SolarEngine", MTG_USER_ID, adInfo);
}

// Clicks go to the analytics alone; without that component nothing is sent.
void MaxMediationManager::ReportClick(const MaxAdInfo& adInfo) {
    if (SolarEngineAnalytics* analytics = Analytics())
        analytics->TrackAdClick("max", adInfo.NetworkName, adInfo.AdFormat, adInfo.AdUnitIdentifier);
}
