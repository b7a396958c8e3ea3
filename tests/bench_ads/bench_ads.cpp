// What the ad and analytics objects cost a frame once they have started: a scene of 200 plain
// objects, with and without the ad manager, the ad framework and the attribution and event-analytics
// wrappers (their SDKs up, the first ads loaded, a banner on screen). Nothing of them polls per frame,
// so the target is FrameWithAdsIdle at most 1 µs (1000 ns) above FrameWithoutAds.
#include <benchmark/benchmark.h>

#include <string>

#include "Script/FirebaseAnalytics.h"
#include "Scripts/MaxMediationManager.h"
#include "SolarEngineAnalytics.h"
#include "UlvaneAds/Scripts/UlvaneAds.h"
#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "ratio_reporter.h"
#include "sdk/test_ads.h"
#include "services/application.h"
#include "storage/player_prefs.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kPlainObjects = 200;

// A fresh scene of plain objects, plus the ad and analytics objects when `ads`, run for 6 s so that
// everything has started.
bool Build(benchmark::State& state, bool ads) {
    Engine::Instance().Reset();
    Debug::SetEcho(false);
    std::string error;
    const bool built = Engine::Instance().ReplaceScene(
        ads ? "Ads" : "Plain", -1,
        [ads](std::string&) {
            for (int i = 0; i < kPlainObjects; ++i) GameObject::Create("Object " + std::to_string(i));
            if (ads) {
                GameObject::Create("MaxMediationManager")->AddComponent<MaxMediationManager>();
                GameObject::Create("UlvaneAds")->AddComponent<UlvaneAds>();
                GameObject* analytics = GameObject::Create("Analytics");
                analytics->AddComponent<SolarEngineAnalytics>();
                analytics->AddComponent<FirebaseAnalytics>();
            }
            return true;
        },
        error);
    if (!built) {
        state.SkipWithError(error.c_str());
        return false;
    }
    for (int i = 0; i < 6 * 60; ++i) Engine::Instance().Frame(kFrame);
    if (ads) {
        MaxMediationManager::Instance()->ShowBannerAd();
        for (int i = 0; i < 60; ++i) Engine::Instance().Frame(kFrame);
        if (!MaxMediationManager::Instance()->IsRewardedVideoLoaded()) {
            state.SkipWithError("the ad manager did not start");
            return false;
        }
    }
    Debug::TakeLines();
    return true;
}

void Frames(benchmark::State& state, bool ads) {
    if (!Build(state, ads)) return;
    for (auto _ : state) Engine::Instance().Frame(kFrame);
    Engine::Instance().Reset();
}

void FrameWithoutAds(benchmark::State& state) {
    Frames(state, false);
}

void FrameWithAdsIdle(benchmark::State& state) {
    Frames(state, true);
}
}  // namespace

BENCHMARK(FrameWithoutAds)->Unit(benchmark::kNanosecond);
BENCHMARK(FrameWithAdsIdle)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    PlayerPrefs::DeleteAll();  // the store in memory
    // A network, as on a phone that shows ads: without one the ad framework stops at its start.
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    return RunBenchmarksWithRatios(argc, argv, {}, {{"FrameWithAdsIdle", "FrameWithoutAds", 1000}});
}
