// UlvaneAds start-up: the configuration fetch, the adapters and their initialisation routine.
#include <chrono>

#include "Scripts/PrefsKeys.h"
#include "UlvaneAds/Scripts/AdmobAdsController.h"
#include "UlvaneAds/Scripts/FacadeLog.h"
#include "UlvaneAds/Scripts/ServerConfiguration.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "UlvaneAds/Scripts/VelmoAdsController.h"
#include "net/json_body.h"
#include "net/pending_fetch.h"
#include "net/web_client.h"
#include "services/ad_server_setting.h"
#include "services/application.h"

namespace {
// The fetch's request time-out, and how long the start waits for it (on the page, across frames).
constexpr std::chrono::milliseconds kFetchTimeout{4000};
// A configuration is a few KB: a longer answer is refused as it arrives, and a log line shows only the
// first part of one.
constexpr size_t kMaxAnswerBytes = 1 << 20;
constexpr size_t kLoggedAnswerBytes = 4096;
}  // namespace

// A duplicate component still gets its Start before its object is destroyed, so the first check
// keeps it from sending a second request. The holder of the slot then reaches StartWithAnswer by
// one of three ways: at once with no text, at once with a settled answer, or from a routine in a
// later frame.
void UlvaneAds::Start() {
    if (!IsSingletonInstance()) return;
    try {
        // The return comes before CreateAdNetworks, so a start without a network leaves the
        // adapter list as it was and sets the flag for this run.
        if (Application::internetReachability() == NetworkReachability::NotReachable) {
            stopShowingAds = true;
            return;
        }
        if (stopShowingAds) return;
        // A null fetch means there is no server to ask; the empty text then skips the JSON step
        // and the scene's own values are used.
        std::unique_ptr<PendingFetch> fetch = SendConfigurationFetch();
        if (!fetch)
            StartWithAnswer("");
        else if (fetch->Settled())
            StartWithAnswer(ConfigurationText(fetch->result()));
        else
            StartCoroutine(StartWhenFetched(std::move(fetch)));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UlvaneAds: start-up stopped by an exception: ") + e.what());
    }
}

// Needs its own handler because StartWhenFetched can call it in a later frame, when the try block
// in Start has long been left.
void UlvaneAds::StartWithAnswer(const std::string& text) {
    try {
        if (!text.empty()) {
            std::string error;
            if (auto answer = ParseJsonObject(text, error))
                ApplyServerConfiguration(*answer, *this, Application::version());
            else
                Debug::LogError("UlvaneAds: the ad server's answer is unusable (" + error +
                                "); the scene configuration is used");
        }
        // The order matters: the adapters are chosen from the placements as the answer left them,
        // the next two steps walk the finished adapter list, and Init must find ids and retry
        // settings in place.
        CreateAdNetworks();
        AssignIds();
        ApplySettings();
        StartCoroutine(InitializeAdNetworks());
        // Only the interstitial listener goes; the rewarded one stays. The exchange zeroes the
        // member, so a token already removed is not kept.
        if (settings.showAppOpenAdAfterEveryInterstitial)
            OnInterstitialAdShown.RemoveListener(std::exchange(interstitialShownToken_, 0));
        // Read after the configuration is applied, so a stored 1 wins over whatever the flag held.
        // The adapters exist by then all the same.
        if (PrefsKeys::REMOVE_ADS.Get() == 1) stopShowingAds = true;
    } catch (const std::exception& e) {
        Debug::LogError(std::string("UlvaneAds: start-up stopped by an exception: ") + e.what());
    }
}

std::string UlvaneAds::ServerBaseUrl(std::string& why) const {
    const std::optional<std::string> setting = AdServerHost();
    if (!setting) {
        why = "UlvaneAds: the ad server is off; the scene configuration is used";
        return "";
    }
    std::string base = setting->empty() ? serverHost : *setting;
    if (base.empty()) {
        why = "UlvaneAds: no ad server host is set; the scene configuration is used";
        return "";
    }
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::unique_ptr<PendingFetch> UlvaneAds::SendConfigurationFetch() const {
    std::string why;
    const std::string base = ServerBaseUrl(why);
    if (base.empty()) {
        Debug::Log(why);
        return nullptr;
    }
    // Both query values are escaped, so a character such as & in them cannot split the query.
    const std::string bundle = bundleIdentifier.empty() ? Application::identifier() : bundleIdentifier;
    const std::string url = base + "/api/fetch-app-data.php?b_id=" + WebClient::Escape(bundle) +
                            "&platform=" + WebClient::Escape(EnumName(platform));
    return std::make_unique<PendingFetch>(url, kFetchTimeout, kFetchTimeout, kMaxAnswerBytes);
}

// Takes the fetch by value so that the routine owns it between frames; Start, which created it,
// has returned by then.
Routine UlvaneAds::StartWhenFetched(std::unique_ptr<PendingFetch> fetch) {
    while (!fetch->Settled()) co_await NextFrame();
    StartWithAnswer(ConfigurationText(fetch->result()));
}

// Each failure gives the same empty text and differs only in its log line. A time-out is tested
// first, whether the wait or the request itself ran out, so it is reported as such and not as a
// general error.
std::string UlvaneAds::ConfigurationText(const FetchResult& result) {
    const WebResponse& r = result.response;
    if (result.waitExpired || r.timedOut) {
        Debug::Log("========== TIME OUT FETCHING JSON ==========");
        return "";
    }
    if (!r.error.empty()) {
        Debug::Log("ERROR: Couldn't download the json. " + r.error);
        return "";
    }
    if (!r.succeeded()) {
        Debug::Log("ERROR: Couldn't download the json. HTTP status " + std::to_string(r.status));
        return "";
    }
    if (r.body.empty()) {
        Debug::Log("ERROR: Couldn't download the json. The answer has no body");
        return "";
    }
    Debug::Log(BodyPreview(r.body, kLoggedAnswerBytes));
    return r.body;
}

// Makes one adapter per network, in order of first mention, with the app-open network ahead of the
// placements. With appOpenAd Admob and a placement whose sequence is Velmo, Admob, the list ends
// as Admob, Velmo. A name that matches neither branch adds nothing.
void UlvaneAds::CreateAdNetworks() {
    Debug::Log("Trying to caching ad networks");
    auto add = [this](const std::string& network) {
        if (FindAdapter(network)) return;
        if (network == "Admob")
            adNetworks.push_back(std::make_unique<AdmobAdsController>());
        else if (network == "Velmo")
            adNetworks.push_back(std::make_unique<VelmoAdsController>());
    };
    add(EnumName(appOpenAd));
    for (const Placement& p : placements) {
        add(EnumName(p.bannerAd));
        for (InterstitialAdNetwork n : p.interstitialAdSequence) add(EnumName(n));
        add(EnumName(p.failOverInterstitialAd));
        for (RewardedVideoAdNetwork n : p.rewardedVideoAdSequence) add(EnumName(n));
        add(EnumName(p.failOverRewardedAd));
        add(EnumName(p.mrecAd));
    }
}

// The ids are fields of the concrete classes, hence the casts. Configured values replace the
// defaults even when empty, so "Interstitial_Android" does not survive an empty id.
void UlvaneAds::AssignIds() {
    for (const auto& adapter : adNetworks) {
        if (auto* admob = dynamic_cast<AdmobAdsController*>(adapter.get())) {
            admob->bannerId = adIds.admobBannerId;
            admob->interstitialId = adIds.admobInterstitialId;
            admob->rewardedId = adIds.admobRewardedVideoId;
            admob->appOpenId = adIds.admobAppOpenId;
            admob->mrecId = adIds.admobMrecId;
            admob->testMode = useTestAds;
        } else if (auto* velmo = dynamic_cast<VelmoAdsController*>(adapter.get())) {
            velmo->gameId = adIds.velmoAdsGameId;
            velmo->interstitialPlacementId = adIds.velmoAdsInterstitialPlacementId;
            velmo->rewardedPlacementId = adIds.velmoAdsRewardedPlacementId;
            velmo->testMode = useTestAds;
        }
    }
}

void UlvaneAds::ApplySettings() {
    for (const auto& adapter : adNetworks) {
        adapter->recheckAfterLoadFailed = settings.retryAfterFailingToLoadAd;
        adapter->maxRecheckCount = settings.maxRetryCount;
        adapter->recheckInterval = settings.retryInterval;
        // Lends the adapters this component's routines as a timer. The lambda holds a plain this,
        // which relies on the adapters being owned here through adNetworks.
        adapter->schedule = [this](float seconds, std::function<void()> call) {
            StartCoroutine(After(seconds, std::move(call)));
        };
    }
}

// Adapters start one after another, half a second apart. The loop goes by index and rereads the
// size after each wait, so it holds no iterator that a change to the list could invalidate.
Routine UlvaneAds::InitializeAdNetworks() {
    Debug::Log("Initialization Start... ");
    for (size_t i = 0; i < adNetworks.size(); ++i) {
        AdNetworkBase& adapter = *adNetworks[i];
        Debug::Log("Initializing Network: " + adapter.TypeName());
        Guarded(adapter, "initializing ad", [&] { adapter.Init(); });
        co_await WaitForSeconds(0.5f);
    }
}

// The callback is a by-value parameter, so it lives in the routine until the wait is over.
Routine UlvaneAds::After(float seconds, std::function<void()> call) {
    co_await WaitForSeconds(seconds);
    call();
}
