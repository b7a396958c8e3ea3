/*
 * Puts the engine, the stored preferences and the log into a known state around each ad test, and
 * builds the scene the tests run in. StartAds fills the manager and analytics pointers from inside
 * the scene builder, so they are null before it has run. Log and Calls hand over what has gathered
 * since they were last called, so a check uses up what it reads and a test can call them just to
 * discard earlier entries.
 */
#include "ads_fixture.h"

#include <algorithm>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "sdk/test_ads.h"
#include "services/application.h"
#include "storage/player_prefs.h"

void AdsTest::SetUp() {
    Engine::Instance().Reset();
    // The ad framework the manager hands interstitials to stops every ad without a network.
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    Debug::SetEcho(false);
    PlayerPrefs::DeleteAll();
    Debug::TakeLines();
}

void AdsTest::TearDown() {
    Engine::Instance().Reset();
    Application::SetReachabilityOverride(std::nullopt);
    PlayerPrefs::DeleteAll();
    // Drained after the reset, so lines logged while the scene goes away do not reach the next
    // test.
    Debug::TakeLines();
    Debug::SetEcho(true);
}

void AdsTest::StartAds(double seconds) {
    std::string error;
    ASSERT_TRUE(Engine::Instance().ReplaceScene(
        "Ads", -1,
        [this](std::string&) {
            manager = GameObject::Create("Ads")->AddComponent<MaxMediationManager>();
            analytics = GameObject::Create("Analytics")->AddComponent<SolarEngineAnalytics>();
            analytics->solarAppKey = "key";
            return true;
        },
        error))
        << error;
    // With 0 seconds no frame runs, which lets a test watch the start-up itself.
    Seconds(seconds);
}

void AdsTest::Frames(int n) {
    for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
}

std::vector<std::string> AdsTest::Log() {
    return Debug::TakeLines();
}

bool AdsTest::Logged(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

std::vector<std::string> AdsTest::Calls() {
    std::vector<std::string> out;
    for (const SdkCall& c : TestAds::TakeCalls()) out.push_back(c.sdk + " " + c.call + " " + c.format);
    return out;
}
