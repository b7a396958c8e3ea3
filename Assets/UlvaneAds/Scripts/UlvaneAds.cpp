/*
 * Routes the game's ad calls to the network adapters held in adNetworks. A show call takes a scene
 * index, finds its row in `placements`, turns the network named there into an adapter through
 * FindAdapter, and calls it inside Guarded so that an exception is logged and does not reach the
 * game. Interstitials and rewarded ads try several networks before giving up. Two flags steer what
 * is shown: stopShowingAds blocks banners, interstitials, app-open ads and MRECs, and
 * canShowAppOpenAd is cleared by the shown events so that the next app-open call is skipped.
 */
#include "UlvaneAds/Scripts/UlvaneAds.h"

#include "UlvaneAds/Scripts/FacadeLog.h"

#include <utility>

#include "Scripts/PrefsKeys.h"
#include "core/log.h"
#include "core/reflection.h"
#include "services/application.h"

BD_REGISTER_COMPONENT(UlvaneAds) {
    r.Field("appName", &UlvaneAds::appName);
    r.Field("bundleIdentifier", &UlvaneAds::bundleIdentifier);
    r.Field("appleId", &UlvaneAds::appleId);
    r.Field("platform", &UlvaneAds::platform);
    r.Field("adShowMechanism", &UlvaneAds::adShowMechanism);
    r.Field("stopShowingAds", &UlvaneAds::stopShowingAds);
    r.Field("useTestAds", &UlvaneAds::useTestAds);
    r.Field("appOpenAd", &UlvaneAds::appOpenAd);
    r.Field("placements", &UlvaneAds::placements);
    r.Field("settings", &UlvaneAds::settings);
    r.Field("adIds", &UlvaneAds::adIds);
    r.Field("canShowAppOpenAd", &UlvaneAds::canShowAppOpenAd);
    r.Field("roundRobinInterstitialAdIndex", &UlvaneAds::roundRobinInterstitialAdIndex);
    r.Field("roundRobinRewardedVideoAdIndex", &UlvaneAds::roundRobinRewardedVideoAdIndex);
    r.Field("serverHost", &UlvaneAds::serverHost);
    r.Method("HideAllAds", &UlvaneAds::HideAllAds);
    r.Method("LoadRewardedVideo", &UlvaneAds::LoadRewardedVideo);
    r.Method("LoadInterstitial", &UlvaneAds::LoadInterstitial);
    r.Method("ShowAppOpenAd", &UlvaneAds::ShowAppOpenAd);
    r.Method("SkipNextAppOpenAdShowCall", &UlvaneAds::SkipNextAppOpenAdShowCall);
    r.Method("SyncApp", &UlvaneAds::SyncApp);
    // ShowBanner and HideBanner are overloaded for an index and a PlacementName, so the cast is
    // needed to pick the index form. ShowInterstitial compiles without one only while it has a
    // single overload.
    r.Method("ShowBanner", static_cast<void (UlvaneAds::*)(int)>(&UlvaneAds::ShowBanner));
    r.Method("HideBanner", static_cast<void (UlvaneAds::*)(int)>(&UlvaneAds::HideBanner));
    r.Method("ShowInterstitial", &UlvaneAds::ShowInterstitial);
}

void UlvaneAds::OnEnable() {
    // A duplicate is on its way out (see PersistentSingleton): it must not hear the static events.
    if (!IsSingletonInstance()) return;
    // A token other than 0 means the listener is already in place, so enabling again does not add
    // a second one. The lambdas capture `this`, and OnDisable must remove them before the object
    // goes away because the events are static and outlive it.
    if (!interstitialShownToken_)
        interstitialShownToken_ = OnInterstitialAdShown.AddListener([this] { SkipNextAppOpenAdShowCall(); });
    if (!rewardedShownToken_)
        rewardedShownToken_ = OnRewardedAdShown.AddListener([this] { SkipNextAppOpenAdShowCall(); });
}

void UlvaneAds::OnDisable() {
    // The exchange sets the token back to 0 in the same step, which lets a later OnEnable
    // subscribe again.
    OnInterstitialAdShown.RemoveListener(std::exchange(interstitialShownToken_, 0));
    OnRewardedAdShown.RemoveListener(std::exchange(rewardedShownToken_, 0));
}

// The link between an enumeration and an adapter is purely textual: "Admob" becomes
// "AdmobAdsController", which must equal the adapter's TypeName. Renaming either side breaks the
// lookup. The pointer returned still belongs to adNetworks.
AdNetworkBase* UlvaneAds::FindAdapter(std::string_view networkName) const {
    const std::string type = std::string(networkName) + "AdsController";
    for (const auto& adapter : adNetworks)
        if (adapter->TypeName() == type) return adapter.get();
    return nullptr;
}

// `what` only fills the log text. The pointer leads into `placements`, so it holds only until that
// vector is changed, as ApplyServerConfiguration does when it replaces the table.
const Placement* UlvaneAds::PlacementAt(int sceneIndex, const char* what) const {
    if (sceneIndex >= 0 && static_cast<size_t>(sceneIndex) < placements.size())
        return &placements[sceneIndex];
    Debug::LogError(std::string("UlvaneAds: no placement at scene index ") + std::to_string(sceneIndex) +
                    " (" + std::to_string(placements.size()) + " in the table); no " + what + " shown");
    return nullptr;
}

// ---- Banners ----

void UlvaneAds::ShowBanner(int sceneIndex) {
    if (stopShowingAds) return;
    const Placement* placement = PlacementAt(sceneIndex, "banner");
    if (!placement) return;
    const std::string network = EnumName(placement->bannerAd);
    AdNetworkBase* adapter = FindAdapter(network);
    if (!adapter) {
        Debug::Log(kLogError + "Couldn't find banner ad network " + Blue(network) + " at scene index " +
                   std::to_string(sceneIndex));
        return;
    }
    Debug::Log(kLogSuccess + "Showing banner ad " + Blue(adapter->TypeName()) + " at scene index " +
               std::to_string(sceneIndex));
    Guarded(*adapter, "showing banner ad network", [&] {
        // The scene index also serves as the adapter's key for the banner view, so HideBanner and
        // DestroyBanner must be given the same index to reach this view.
        adapter->ShowBanner(sceneIndex, placement->bannerAdSize, placement->bannerAdPosition,
                            placement->allowBannerCollabsible);
    });
}

namespace {
// When several placements share a name the first one wins. The -1 for an unknown name is passed on
// as it is: PlacementAt refuses it and logs it.
int IndexOf(const std::vector<Placement>& placements, PlacementName name) {
    for (size_t i = 0; i < placements.size(); ++i)
        if (placements[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

void UlvaneAds::ShowBanner(PlacementName sceneName) {
    ShowBanner(IndexOf(placements, sceneName));
}

// stopShowingAds is not checked here, and must not be: HideAllAds sets that flag first and then
// hides the banners through this method.
void UlvaneAds::HideBanner(int sceneIndex) {
    const Placement* placement = PlacementAt(sceneIndex, "banner");
    if (!placement) return;
    if (AdNetworkBase* adapter = FindAdapter(EnumName(placement->bannerAd)))
        Guarded(*adapter, "hiding banner ad network", [&] { adapter->HideBanner(sceneIndex); });
}

void UlvaneAds::HideBanner(PlacementName sceneName) {
    HideBanner(IndexOf(placements, sceneName));
}

void UlvaneAds::DestroyBanner(int sceneIndex) {
    const Placement* placement = PlacementAt(sceneIndex, "banner");
    if (!placement) return;
    if (AdNetworkBase* adapter = FindAdapter(EnumName(placement->bannerAd)))
        Guarded(*adapter, "destroying banner ad network", [&] { adapter->DestroyBanner(sceneIndex); });
}

void UlvaneAds::DestroyBanner(PlacementName sceneName) {
    DestroyBanner(IndexOf(placements, sceneName));
}

// ---- Interstitials ----

void UlvaneAds::LoadInterstitial() {
    // Loading does not look at placements: each adapter without a ready interstitial is asked for
    // one, so any scene can use it later.
    for (const auto& adapter : adNetworks)
        if (!adapter->IsInterstitialLoaded())
            Guarded(*adapter, "loading interstitial ad network", [&] { adapter->LoadInterstitial(); });
}

bool UlvaneAds::IsInterstitialLoaded(int sceneIndex) {
    const Placement* placement = PlacementAt(sceneIndex, "interstitial");
    if (!placement) return false;
    // Only the placement's sequence is asked; its failover network does not count towards the
    // answer.
    for (InterstitialAdNetwork network : placement->interstitialAdSequence)
        if (AdNetworkBase* adapter = FindAdapter(EnumName(network));
            adapter && adapter->IsInterstitialLoaded())
            return true;
    return false;
}

bool UlvaneAds::IsInterstitialLoaded(PlacementName sceneName) {
    return IsInterstitialLoaded(IndexOf(placements, sceneName));
}

void UlvaneAds::ShowInterstitialOf(AdNetworkBase& adapter, int sceneIndex, bool failover) {
    Debug::Log(kLogSuccess + (failover ? "Showing failover interstitial ad " : "Showing interstitial ad ") +
               Blue(adapter.TypeName()) + " at scene index " + std::to_string(sceneIndex));
    // The event is raised only when the adapter's call returned without throwing, so a failed show
    // does not cost the next app-open ad.
    if (Guarded(adapter, "showing interstitial ad network", [&] { adapter.ShowInterstitial(); }))
        OnInterstitialAdShown.Invoke();
}

void UlvaneAds::ShowInterstitial(int sceneIndex) {
    if (stopShowingAds) return;
    const Placement* placement = PlacementAt(sceneIndex, "interstitial");
    if (!placement) return;
    const std::vector<InterstitialAdNetwork>& sequence = placement->interstitialAdSequence;
    const std::string index = std::to_string(sceneIndex);

    // Tries one network of the sequence: true when it showed.
    auto tryNetwork = [&](InterstitialAdNetwork network) {
        const std::string name = EnumName(network);
        AdNetworkBase* adapter = FindAdapter(name);
        if (!adapter) {
            Debug::Log(kLogError + "Couldn't find interstitial ad network " + Blue(name) +
                       " at scene index " + index);
            return false;
        }
        // Stays false when the check throws, so a failing adapter is treated as one with nothing
        // loaded and the search goes on.
        bool loaded = false;
        Guarded(*adapter, "showing interstitial ad network",
                [&] { loaded = adapter->IsInterstitialLoaded(); });
        if (!loaded) {
            Debug::Log(kLogWarning + "Couldn't load interstitial ad network " + Blue(adapter->TypeName()) +
                       " at scene index " + index + ". Trying for another network");
            return false;
        }
        ShowInterstitialOf(*adapter, sceneIndex, false);
        return true;
    };

    bool shown = false;
    if (adShowMechanism == AdShowMechanism::RoundRobin) {
        // The index is shared by all placements, whose sequences may differ in length: after a
        // scene with three networks it can be 2, which is past the end for a scene with two. An
        // empty sequence always lands here too, which keeps the element access below in range.
        if (roundRobinInterstitialAdIndex < 0 ||
            static_cast<size_t>(roundRobinInterstitialAdIndex) >= sequence.size()) {
            Debug::LogError("UlvaneAds: round-robin interstitial index " +
                            std::to_string(roundRobinInterstitialAdIndex) + " is past the " +
                            std::to_string(sequence.size()) + " networks of scene index " + index +
                            "; starting again at the first");
            roundRobinInterstitialAdIndex = 0;  // nothing of the sequence is shown: the failover is tried
        } else {
            shown = tryNetwork(sequence[roundRobinInterstitialAdIndex]);
            // The turn moves on whether or not the network showed, so one without an ad does not
            // hold up the rotation. With two networks the index goes 0, 1, and then 2 is wrapped
            // back to 0. Only one network of the sequence is tried per call.
            ++roundRobinInterstitialAdIndex;
            if (static_cast<size_t>(roundRobinInterstitialAdIndex) >= sequence.size())
                roundRobinInterstitialAdIndex = 0;
        }
    } else {
        // Any mechanism other than RoundRobin comes here: the networks are tried in list order
        // from the first each time, stopping at the first success.
        for (InterstitialAdNetwork network : sequence)
            if ((shown = tryNetwork(network))) break;
    }
    if (shown) return;

    // Reached when nothing in the sequence was shown. The failover may be a network already tried
    // above; it is simply asked again. If it is unknown or has nothing loaded, the call ends
    // without an ad and without the event.
    AdNetworkBase* failover = FindAdapter(EnumName(placement->failOverInterstitialAd));
    if (!failover) return;
    bool loaded = false;
    Guarded(*failover, "showing interstitial ad network", [&] { loaded = failover->IsInterstitialLoaded(); });
    if (loaded) ShowInterstitialOf(*failover, sceneIndex, true);
}

// ---- Rewarded ----

void UlvaneAds::LoadRewardedVideo() {
    for (const auto& adapter : adNetworks) {
        bool loaded = false;
        // If the check itself throws, the adapter is skipped for this pass and the loop carries on
        // with the next one.
        if (!Guarded(*adapter, "loading rewarded ad network",
                     [&] { loaded = adapter->IsRewardedVideoLoaded(); }))
            continue;
        if (loaded) continue;
        Debug::Log("Loading Rewarded Network: " + adapter->TypeName());
        Guarded(*adapter, "loading rewarded ad network", [&] { adapter->LoadRewardedVideo(); });
    }
}

// Answers for all adapters together, not for one scene: a true can come from a network that a
// given placement does not list, in which case ShowRewardedVideo for that placement shows nothing.
bool UlvaneAds::IsRewardedVideoLoaded() {
    for (const auto& adapter : adNetworks) {
        bool loaded = false;
        Guarded(*adapter, "checking rewarded ad network", [&] { loaded = adapter->IsRewardedVideoLoaded(); });
        if (loaded) return true;
    }
    return false;
}

// Does not look at stopShowingAds, so rewarded ads stay available after HideAllAds. It does not
// look at adShowMechanism either: the order is always the sequence and then the failover.
void UlvaneAds::ShowRewardedVideo(int sceneIndex, std::function<void()> onRewarded) {
    const Placement* placement = PlacementAt(sceneIndex, "rewarded ad");
    if (!placement) return;
    std::vector<RewardedVideoAdNetwork> order = placement->rewardedVideoAdSequence;
    order.push_back(placement->failOverRewardedAd);
    for (RewardedVideoAdNetwork network : order) {
        AdNetworkBase* adapter = FindAdapter(EnumName(network));
        if (!adapter) continue;
        // Guarded also returns true when the lambda leaves early because nothing is loaded, so its
        // result cannot tell whether an ad was shown; this flag can.
        bool shown = false;
        Guarded(*adapter, "showing rewarded ad network", [&] {
            if (!adapter->IsRewardedVideoLoaded()) return;
            // `onRewarded` is captured by value because the adapter may call back after this
            // method has returned. The caller's function, which may be empty, runs before the
            // static event.
            adapter->ShowRewardedVideo([onRewarded] {
                if (onRewarded) onRewarded();
                OnRewardedVideoComplete.Invoke();
            });
            // Set after the adapter's call, so a show that throws leaves it false and the next
            // network is tried.
            shown = true;
        });
        if (shown) {
            OnRewardedAdShown.Invoke();
            return;
        }
    }
}

void UlvaneAds::ShowRewardedVideo(PlacementName sceneName, std::function<void()> onRewarded) {
    ShowRewardedVideo(IndexOf(placements, sceneName), std::move(onRewarded));
}

// ---- App-open and MREC ----

void UlvaneAds::ShowAppOpenAd() {
    if (stopShowingAds) return;
    // One skip is used up per call: an interstitial clears the flag, the next call here only sets
    // it again, and the one after that can show. Skips do not add up, so two interstitials in a
    // row still cost one call. While ads are stopped the method returns earlier and a pending skip
    // is kept.
    if (!canShowAppOpenAd) {
        canShowAppOpenAd = true;  // this call was the one to skip
        return;
    }
    AdNetworkBase* adapter = FindAdapter(EnumName(appOpenAd));
    if (!adapter) return;
    Guarded(*adapter, "showing app open ad network", [&] {
        if (adapter->IsAppOpenAdLoaded()) adapter->ShowAppOpenAd();
    });
}

// The scene index picks the network and the position but is not handed to the adapter, so
// placements on the same network address the same MREC. Hiding and destroying work even while ads
// are stopped.
void UlvaneAds::ShowMREC(int sceneIndex) {
    if (stopShowingAds) return;
    const Placement* placement = PlacementAt(sceneIndex, "MREC");
    if (!placement) return;
    if (AdNetworkBase* adapter = FindAdapter(EnumName(placement->mrecAd)))
        Guarded(*adapter, "showing MREC ad network", [&] { adapter->ShowMREC(placement->mrecAdPosition); });
}

void UlvaneAds::HideMREC(int sceneIndex) {
    const Placement* placement = PlacementAt(sceneIndex, "MREC");
    if (!placement) return;
    if (AdNetworkBase* adapter = FindAdapter(EnumName(placement->mrecAd)))
        Guarded(*adapter, "hiding MREC ad network", [&] { adapter->HideMREC(); });
}

void UlvaneAds::DestroyMREC(int sceneIndex) {
    const Placement* placement = PlacementAt(sceneIndex, "MREC");
    if (!placement) return;
    if (AdNetworkBase* adapter = FindAdapter(EnumName(placement->mrecAd)))
        Guarded(*adapter, "destroying MREC ad network", [&] { adapter->DestroyMREC(); });
}

// ---- Remove ads ----

void UlvaneAds::HideAllAds() {
    // Set before the banners are hidden, so a ShowBanner call made from then on is refused.
    stopShowingAds = true;
    for (size_t i = 0; i < placements.size(); ++i)
        if (placements[i].bannerAd != BannerAdNetwork::None) HideBanner(static_cast<int>(i));
    // Stores the choice in the preferences, since the flag above lives only in this object.
    PrefsKeys::REMOVE_ADS.Set(1);
}

void UlvaneAds::SkipNextAppOpenAdShowCall() {
    // Bound to both shown events in OnEnable, and registered as a method so it can also be called
    // by name; ShowAppOpenAd sets the flag back.
    canShowAppOpenAd = false;
}
