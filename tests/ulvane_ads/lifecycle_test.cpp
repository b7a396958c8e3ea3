// The facade's start and life: what stops ads at start, adapters that throw while initialising, one
// subscriber of the static events however many copies a scene holds, and the upload to the server.
#include <fstream>
#include <sstream>

#include "core/scene_manager.h"
#include "running_ad_server.h"
#include "services/ad_server_setting.h"
#include "services/application.h"
#include "ulvane_ads_fixture.h"

// Each row starts a new facade. `adapters` is the expected size of adNetworks, and the expected
// flag follows from it: ads are stopped when no adapter was made or when REMOVE_ADS was set
// beforehand.
TEST_F(UlvaneAdsTest, WhatStopsAdsAtStart) {
    struct Case {
        const char* what;
        bool reachable;
        bool preset;
        int removeAds;
        size_t adapters;
    };
    // "ads removed" differs from the two rows above it: both adapters are still made and only
    // showing is stopped, so it expects 2 adapters together with a true flag.
    for (const Case& c : {Case{"no internet", false, false, 0, 0}, Case{"already stopped", true, true, 0, 0},
                          Case{"ads removed", true, false, 1, 2}, Case{"nothing", true, false, 0, 2}}) {
        Application::SetReachabilityOverride(c.reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : NetworkReachability::NotReachable);
        // Written on every pass, zero included, so that the 1 stored for "ads removed" does not
        // carry over into "nothing".
        PrefsKeys::REMOVE_ADS.Set(c.removeAds);
        // The lambda runs before the facade's start, so a preset stop is already there when the
        // start decides whether to make adapters.
        UlvaneAds* ads = StartFacade([&](UlvaneAds& a) { a.stopShowingAds = c.preset; });
        EXPECT_EQ(ads->stopShowingAds, c.adapters == 0 || c.removeAds == 1) << c.what;
        EXPECT_EQ(ads->adNetworks.size(), c.adapters) << c.what;
    }
}

TEST_F(UlvaneAdsTest, AnAdapterThatThrowsWhileInitialisingIsLoggedAndTheNextStarts) {
    // Has to come before StartFacade, which runs the initialisation that is meant to throw.
    TestAds::SetInitOutcome("Admob", TestInitOutcome::Throw);
    StartFacade([](UlvaneAds&) {});
    // Log() hands over the collected lines and empties the log, so one copy is kept for the three
    // checks.
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines,
                       "<color=red><b>ERROR:</b></color> Exception Occured during initializing ad "
                       "<color=blue>AdmobAdsController</color>. Exeption: test ads: the Admob SDK threw"));
    EXPECT_TRUE(Logged(lines, "VelmoAds Initialization Completed!"));
    // The first load comes after initialisation; the 90 frames StartFacade runs by default leave
    // time for both.
    EXPECT_TRUE(Logged(lines, "VelmoAds interstitial loaded!"));
}

TEST_F(UlvaneAdsTest, OnlyTheKeptCopySubscribesAndItLeavesWhenDestroyed) {
    Ref<UlvaneAds> first, second;
    Ref<GameObject> secondObject;
    // The events are static and may hold other listeners, so later counts are compared with this
    // one and not with zero.
    const size_t before = UlvaneAds::OnInterstitialAdShown.listenerCount();
    // Both copies are built into one scene. The one added first is kept and the second is
    // destroyed.
    LoadScene("Ads", [&] {
        first = Node("UlvaneAds")->AddComponent<UlvaneAds>();
        secondObject = Node("UlvaneAdsCopy");
        second = secondObject->AddComponent<UlvaneAds>();
    });
    // The copy is destroyed at the end of the frame; until then it woke and was enabled, but did not
    // subscribe.
    EXPECT_TRUE(secondObject);
    EXPECT_EQ(UlvaneAds::OnInterstitialAdShown.listenerCount(), before + 1);
    Frames(2);
    EXPECT_FALSE(secondObject);
    // Asserted, not just expected, because the lines below dereference `first`.
    ASSERT_TRUE(first);
    EXPECT_EQ(UlvaneAds::OnInterstitialAdShown.listenerCount(), before + 1);
    EXPECT_EQ(UlvaneAds::OnRewardedAdShown.listenerCount(), before + 1);

    // Set by hand because the flag is false after a start; only a true value lets the listener's
    // clearing show.
    first->canShowAppOpenAd = true;
    UlvaneAds::OnRewardedAdShown.Invoke();  // reaches the kept copy only (a destroyed one would crash here)
    EXPECT_FALSE(first->canShowAppOpenAd);

    // Destruction is deferred, so a frame has to run before the counts are read. A facade that
    // stayed subscribed would leave the static events calling into a destroyed object.
    Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(UlvaneAds::OnInterstitialAdShown.listenerCount(), before);
    EXPECT_EQ(UlvaneAds::OnRewardedAdShown.listenerCount(), before);
}

// An interstitial normally clears canShowAppOpenAd when it shows. This setting exempts
// interstitials only: a rewarded ad still clears the flag.
TEST_F(UlvaneAdsTest, AppOpenAfterEveryInterstitialKeepsTheAppOpenChance) {
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) { a.settings.showAppOpenAdAfterEveryInterstitial = true; });
    ads->canShowAppOpenAd = true;
    ads->ShowInterstitial(0);
    EXPECT_EQ(ads->canShowAppOpenAd, true);
    // Raising the event directly exercises the facade's listener without having to show a rewarded
    // ad.
    UlvaneAds::OnRewardedAdShown.Invoke();
    EXPECT_FALSE(ads->canShowAppOpenAd);
}

// canShowAppOpenAd works as a one-call delay: a call that finds it false shows nothing but sets
// it, and the next call shows. Here that gives skip, show, then skip again after the interstitial.
TEST_F(UlvaneAdsTest, AppOpenAdSkipsTheCallAfterAnAdWasShown) {
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) { a.appOpenAd = AppOpenAdNetwork::Admob; });
    ASSERT_FALSE(ads->canShowAppOpenAd);
    ads->ShowAppOpenAd();  // skipped, the next may show
    // The frames give an ad time to reach the screen, so that an empty answer means none was
    // shown.
    Frames(2);
    EXPECT_EQ(ShowingSdk(), "");
    ads->ShowAppOpenAd();
    Frames(2);
    ASSERT_TRUE(TestAds::Showing());
    EXPECT_EQ(TestAds::Showing()->format, AdFormat::AppOpen);
    CloseAd();

    ads->ShowInterstitial(0);  // clears the chance again
    CloseAd();
    ads->ShowAppOpenAd();
    Frames(2);
    EXPECT_EQ(ShowingSdk(), "");
}

// Runs the whole upload: the facade's settings go to a real server over HTTP, and the file that
// server wrote is read back.
TEST_F(UlvaneAdsTest, SyncAppUploadsTheConfigurationWithNames) {
    RunningAdServer server("sync");
    SetAdServerHost(server.base());
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) {
        a.adShowMechanism = AdShowMechanism::RoundRobin;
        a.platform = Platform::Apple;
    });
    Log();
    ads->SyncApp();
    // The wording is the server's own success answer, so finding it in the log shows that the
    // reply came back to the facade as well.
    EXPECT_TRUE(Logged(Log(), "Saved configuration of com.studio.game on Apple"));
    // Uploads go to `.sync.json`, beside the `.json` that a fetch serves, so a sync does not
    // replace the served configuration.
    std::ifstream in(server.data() / "com.studio.game" / "Apple.sync.json");
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a missing or broken file parses to a discarded value, which the
    // is_object() check then reports along with the text.
    const nlohmann::json sent = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(sent.is_object()) << text.str();
    EXPECT_EQ(sent["platform"], "Apple");
    // Enums are sent by name, so their numeric order is not part of the format.
    EXPECT_EQ(sent["adShowMechanism"], "RoundRobin");
    EXPECT_EQ(sent["appOpenAd"], "None");
    ASSERT_EQ(sent["placements"].size(), 1u);
    EXPECT_EQ(sent["placements"][0]["bannerAd"], "Admob");
    EXPECT_EQ(sent["placements"][0]["bannerAdPosition"], "Bottom");
    EXPECT_EQ(sent["placements"][0]["interstitialAdSequence"], nlohmann::json::array({"Admob", "Velmo"}));
    EXPECT_EQ(sent["adIds"]["velmoAdsGameId"], "1234567");

    // No server: nothing is sent, one line says why.
    SetAdServerHost(std::nullopt);
    // The same facade is used again: the host is looked up at the call, not remembered from the
    // start.
    ads->SyncApp();
    EXPECT_TRUE(Logged(Log(), "the ad server is off"));
}

// Three scenes are installed: a valid one whose values must all arrive, one with an unknown key
// and one with a wrongly cased network name. The last two must fail to load, not fall back to
// defaults.
TEST_F(UlvaneAdsTest, SceneFilesNameTheConfigurationAndMistakesAreErrors) {
    const std::string good = R"({ "scene": "Good", "nodes": [ { "name": "UlvaneAds", "components": [ {
        "type": "UlvaneAds", "adShowMechanism": "RoundRobin",
        "placements": [ { "name": "Gameplay", "bannerAd": "Admob", "bannerAdPosition": "TopRight",
                          "interstitialAdSequence": ["Velmo", "Facebook"], "failOverInterstitialAd": "Admob" } ],
        "settings": { "maxRetryCount": 5, "retryInterval": 2.5 },
        "adIds": { "velmoAdsGameId": "42" } } ] } ] })";
    const std::string misspelt = R"({ "scene": "Bad", "nodes": [ { "name": "UlvaneAds", "components": [ {
        "type": "UlvaneAds", "placements": [ { "name": "Gameplay", "bannerAdd": "Admob" } ] } ] } ] })";
    const std::string badName = R"({ "scene": "Worse", "nodes": [ { "name": "UlvaneAds", "components": [ {
        "type": "UlvaneAds", "placements": [ { "bannerAd": "admob" } ] } ] } ] })";
    InstallScenes({{"Good", good}, {"Bad", misspelt}, {"Worse", badName}});
    LoadSceneFile("Good");
    UlvaneAds* ads = FindObjectOfType<UlvaneAds>();
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->adShowMechanism, AdShowMechanism::RoundRobin);
    // Stops the test here if the table is empty, before the reference to its first entry is taken.
    ASSERT_EQ(ads->placements.size(), 1u);
    const Placement& p = ads->placements[0];
    EXPECT_EQ(p.name, PlacementName::Gameplay);
    EXPECT_EQ(p.bannerAdPosition, AdPosition::TopRight);
    EXPECT_EQ(p.interstitialAdSequence,
              (std::vector{InterstitialAdNetwork::Velmo, InterstitialAdNetwork::Facebook}));
    EXPECT_EQ(p.failOverInterstitialAd, InterstitialAdNetwork::Admob);
    EXPECT_EQ(p.mrecAdPosition, AdPosition::Bottom);  // not given: the record's default
    EXPECT_EQ(ads->settings.maxRetryCount, 5);
    EXPECT_FLOAT_EQ(ads->settings.retryInterval, 2.5f);
    EXPECT_EQ(ads->adIds.velmoAdsGameId, "42");

    // Scene files spell the names exactly; the server's any-case reading is for its answers only.
    for (const auto& [scene, message] : {std::pair{"Bad", "unknown key \"bannerAdd\" in placement"},
                                         std::pair{"Worse", "expected a banner network"}}) {
        // Declared inside the loop, so each scene is judged by its own message.
        std::string error;
        EXPECT_FALSE(SceneManager::LoadNow(scene, error)) << scene;
        // A substring is enough, which leaves the loader free to add where the mistake is.
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}
