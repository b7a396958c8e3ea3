// The ad server's configuration answer: any body is handed to a facade holding a scene configuration
// exactly as a fetched answer is (JSON object check, reading, adapters made from the result), then the
// show operations walk the placement table and sequences the answer shaped, in both mechanisms.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../ulvane_ads/two_networks_placement.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "audio/audio_engine.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "services/ad_server_setting.h"
#include "services/application.h"
#include "storage/player_prefs.h"

namespace {
void ShowInterstitials(UlvaneAds& ads) {
    for (int i = 0; i < 3; ++i) ads.ShowInterstitial(0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        Debug::SetEcho(false);
        PlayerPrefs::DeleteAll();  // the store in memory
        SetAdServerHost(std::nullopt);
        Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
        return AudioEngine::Init(AudioEngine::Mode::Null, {});
    }();
    if (!ready) return 0;
    Engine::Instance().Reset();
    PlayerPrefs::DeleteAll();
    UlvaneAds* ads = nullptr;
    std::string error;
    Engine::Instance().ReplaceScene(
        "Ads", -1,
        [&](std::string&) {
            ads = GameObject::Create("UlvaneAds")->AddComponent<UlvaneAds>();
            ads->bundleIdentifier = "com.studio.game";
            ads->adIds.velmoAdsGameId = "1234567";
            ads->placements = {TwoNetworks()};
            return true;
        },
        error);
    if (!ads) std::abort();

    ads->StartWithAnswer(std::string(reinterpret_cast<const char*>(data), size));
    ads->ShowBanner(0);
    ShowInterstitials(*ads);
    ads->adShowMechanism = ads->adShowMechanism == AdShowMechanism::RoundRobin ? AdShowMechanism::Priority
                                                                               : AdShowMechanism::RoundRobin;
    ShowInterstitials(*ads);
    ads->LoadRewardedVideo();
    ads->HideAllAds();
    // A frame: the adapters' initialisation takes its first step (the facade's own start then finds
    // the ads removed and stops at once).
    Engine::Instance().Frame(1.0f / 60);
    Engine::Instance().Reset();
    Debug::TakeLines();
    return 0;
}
