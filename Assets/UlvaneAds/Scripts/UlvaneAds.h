#pragma once
// UlvaneAds: the studio's own ad framework. A persistent singleton that owns the ad-network adapters
// and the placement table (one entry per scene), takes the current configuration from the studio's ad
// server as it starts, and shows ads by placement index.
//
//   UlvaneAds::Instance()->ShowInterstitial(0);
//   if (UlvaneAds::Instance()->stopShowingAds) ...
//
// Every operation logs what it did and never throws: an exception inside an adapter is caught and
// logged for that adapter.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UlvaneAds/Scripts/AdEnums.h"
#include "UlvaneAds/Scripts/AdIds.h"
#include "UlvaneAds/Scripts/AdNetworkBase.h"
#include "UlvaneAds/Scripts/Placement.h"
#include "UlvaneAds/Scripts/Settings.h"
#include "UlvaneAds/Scripts/Utilities/PersistentSingleton.h"
#include "core/listeners.h"
#include "core/routine.h"

class PendingFetch;
struct FetchResult;

class UlvaneAds : public PersistentSingleton<UlvaneAds> {
  public:
    static inline const std::string CURRENT_VERSION = "1.4.2";

    std::string appName;
    std::string bundleIdentifier;
    std::string appleId;
    Platform platform = Platform::Google;
    AdShowMechanism adShowMechanism = AdShowMechanism::Priority;
    bool stopShowingAds = false;
    bool useTestAds = true;
    AppOpenAdNetwork appOpenAd = AppOpenAdNetwork::None;
    std::vector<Placement> placements;
    Settings settings;
    AdIds adIds;

    static inline Listeners<> OnInterstitialAdShown;
    static inline Listeners<> OnRewardedAdShown;
    static inline Listeners<> OnRewardedVideoComplete;

    std::vector<std::unique_ptr<AdNetworkBase>> adNetworks;
    bool canShowAppOpenAd = false;
    int roundRobinInterstitialAdIndex = 0;
    int roundRobinRewardedVideoAdIndex = 0;

    // The ad server's address ("http://host:port"); the command line's --ad-server replaces it.
    // Empty: no fetch, the scene's configuration is used.
    std::string serverHost;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The start-up after the fetch: the ad server's answer text (none when empty) goes through the same
    // JSON object check and reading as a fetched one, then the adapters are made and initialised.
    void StartWithAnswer(const std::string& text);

    void ShowBanner(int sceneIndex);
    void ShowBanner(PlacementName sceneName);
    void HideBanner(int sceneIndex);
    void HideBanner(PlacementName sceneName);
    void DestroyBanner(int sceneIndex);
    void DestroyBanner(PlacementName sceneName);

    void LoadInterstitial();
    bool IsInterstitialLoaded(int sceneIndex);
    bool IsInterstitialLoaded(PlacementName sceneName);
    void ShowInterstitial(int sceneIndex);

    void LoadRewardedVideo();
    bool IsRewardedVideoLoaded();
    void ShowRewardedVideo(int sceneIndex, std::function<void()> onRewarded);
    void ShowRewardedVideo(PlacementName sceneName, std::function<void()> onRewarded);

    // Shows the app-open ad when one is loaded; a call after SkipNextAppOpenAdShowCall (an interstitial
    // or rewarded ad was shown) is skipped and allows the next one.
    void ShowAppOpenAd();
    void ShowMREC(int sceneIndex);
    void HideMREC(int sceneIndex);
    void DestroyMREC(int sceneIndex);

    // Stops banners and interstitials for good: hides every placement's banner and stores
    // "REMOVE_ADS" = 1 at once. Bound to the main menu's remove-ads button.
    void HideAllAds();
    void SkipNextAppOpenAdShowCall();
    // Uploads the current configuration to the ad server (enumerations by name) and logs the reply;
    // blocks for at most 4 s.
    void SyncApp();

    // The adapter created for the network of that name ("Admob", "Velmo"), or null.
    AdNetworkBase* FindAdapter(std::string_view networkName) const;

    // The ad server's base URL for this run (the command line's, else serverHost), or empty when there
    // is none; `why` then tells why (logged by the callers).
    std::string ServerBaseUrl(std::string& why) const;

  private:
    // Start-up steps.
    // The configuration's GET, sent; null when there is no server to ask (the reason is logged).
    std::unique_ptr<PendingFetch> SendConfigurationFetch() const;
    // Where the fetch is not settled at once (the page's thread does not wait), the start-up goes on in
    // the first frame that finds it settled.
    Routine StartWhenFetched(std::unique_ptr<PendingFetch> fetch);
    // The fetched answer's text, or empty (the reason logged) when it is none.
    static std::string ConfigurationText(const FetchResult& result);
    void CreateAdNetworks();
    void AssignIds();
    void ApplySettings();
    Routine InitializeAdNetworks();
    Routine After(float seconds, std::function<void()> call);
    const Placement* PlacementAt(int sceneIndex, const char* what) const;
    void ShowInterstitialOf(AdNetworkBase& adapter, int sceneIndex, bool failover);

    ListenerId interstitialShownToken_ = 0;
    ListenerId rewardedShownToken_ = 0;
};
