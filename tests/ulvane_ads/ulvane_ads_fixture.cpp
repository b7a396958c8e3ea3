/*
 * Puts the reachability and server overrides in place around each test and builds the facade under
 * test. StartFacade clears out earlier facades, fills in a default configuration, lets the test
 * change it and then runs frames, so a test gets a facade that has already started.
 */
#include "ulvane_ads_fixture.h"

#include "services/ad_server_setting.h"
#include "services/application.h"

void UlvaneAdsTest::SetUp() {
    GameStateTest::SetUp();
    Application::SetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
}

void UlvaneAdsTest::TearDown() {
    SetAdServerHost(std::nullopt);
    Application::SetReachabilityOverride(std::nullopt);
    GameStateTest::TearDown();
}

UlvaneAds* UlvaneAdsTest::StartFacade(const std::function<void(UlvaneAds&)>& configure, int frames) {
    // A facade of an earlier start survives scene loads: it goes first, so that the new one takes the slot.
    for (UlvaneAds* earlier : FindObjectsOfType<UlvaneAds>()) Destroy(earlier->gameObject());
    // Destroy takes effect only when a frame ends, so one must pass before the new facade is
    // added.
    Frames(1);
    Ref<UlvaneAds> ads;
    LoadScene("Ads", [&] {
        ads = Node("UlvaneAds")->AddComponent<UlvaneAds>();
        ads->bundleIdentifier = "com.studio.game";
        ads->adIds.velmoAdsGameId = "1234567";
        ads->adIds.velmoAdsInterstitialPlacementId = "Interstitial_Android";
        ads->adIds.velmoAdsRewardedPlacementId = "Rewarded_Android";
        ads->placements = {TwoNetworks()};
        // Runs last so that a test can override the defaults above.
        configure(*ads);
    });
    Frames(1 + frames);
    return ads.get();
}

void UlvaneAdsTest::CloseAd() {
    TestAds::Close(false);
    Frames(5);
}

std::string UlvaneAdsTest::ShowingSdk() {
    const auto showing = TestAds::Showing();
    return showing ? showing->sdk : "";
}
