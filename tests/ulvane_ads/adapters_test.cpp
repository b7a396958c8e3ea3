// The two adapters on their own: Admob's banner sizes, positions and collapsible requests, test units,
// rechecks after failed loads and the app-open expiry; Velmo's loaded flags, logs and rewards.
#include "UlvaneAds/Scripts/AdmobAdsController.h"
#include "UlvaneAds/Scripts/VelmoAdsController.h"
#include "core/engine.h"
#include "core/time.h"
#include "render/screen.h"
#include "ulvane_ads_fixture.h"

namespace {
// Initialises an adapter and lets its SDK complete.
void Initialise(AdNetworkBase& adapter) {
    adapter.Init();
    // Init returns before the SDK has answered. The frames let it complete and also deliver the
    // first loads it starts, which the tests read straight afterwards.
    for (int i = 0; i < 3; ++i) Engine::Instance().Frame(1.0f / 60);
}
}  // namespace

TEST_F(UlvaneAdsTest, AdmobBannerSizePositionAndCollapsibleRequest) {
    struct Case {
        BannerAdSize size;
        AdPosition position;
        bool collapsible;
        AdViewSize viewSize;
        AdViewPosition viewPosition;
        const char* extra;  // the "collapsible" extra, "" for none
    };
    // The extra follows the edge the banner is attached to: BottomLeft and Bottom give "bottom",
    // TopRight gives "top". A banner that is not collapsible sends no such key, whatever its
    // position.
    const Case cases[] = {
        {BannerAdSize::StandardBanner, AdPosition::Top, false, AdViewSize::Banner, AdViewPosition::TopCenter,
         ""},
        {BannerAdSize::LargeBanner, AdPosition::BottomLeft, true, AdViewSize::LargeBanner,
         AdViewPosition::BottomLeft, "bottom"},
        {BannerAdSize::AdaptiveBanner, AdPosition::TopRight, true, AdViewSize::AdaptiveBanner,
         AdViewPosition::TopRight, "top"},
        {BannerAdSize::StandardBanner, AdPosition::Bottom, true, AdViewSize::Banner,
         AdViewPosition::BottomCenter, "bottom"},
        {BannerAdSize::StandardBanner, AdPosition::TopLeft, false, AdViewSize::Banner,
         AdViewPosition::TopLeft, ""},
        {BannerAdSize::StandardBanner, AdPosition::BottomRight, false, AdViewSize::Banner,
         AdViewPosition::BottomRight, ""},
    };
    AdmobAdsController admob;
    Initialise(admob);
    for (const Case& c : cases) {
        admob.ShowBanner(0, c.size, c.position, c.collapsible);  // replaces the banner of index 0
        Frames(1);
        // A single view after each pass shows that the earlier banner of index 0 was removed and
        // not left beneath the new one.
        ASSERT_EQ(TestAds::AdViews().size(), 1u);
        const AdView view = TestAds::AdViews()[0];
        EXPECT_EQ(view.size, c.viewSize);
        EXPECT_EQ(view.position, c.viewPosition);
        EXPECT_TRUE(view.loaded && view.shown);
        const auto& extras = admob.BannerView(0)->requestExtras();
        EXPECT_EQ(extras.contains("collapsible") ? extras.at("collapsible") : "", c.extra);
    }
    // Another index gets a view of its own beside the first.
    admob.ShowBanner(1, BannerAdSize::StandardBanner, AdPosition::Top, false);
    EXPECT_EQ(TestAds::AdViews().size(), 2u);
    // Hiding keeps the view and only clears its shown flag, while destroying removes it. The one
    // view left below is therefore that of index 1.
    admob.HideBanner(1);
    admob.DestroyBanner(0);
    EXPECT_EQ(admob.BannerView(0), nullptr);
    ASSERT_EQ(TestAds::AdViews().size(), 1u);
    EXPECT_FALSE(TestAds::AdViews()[0].shown);
    admob.ShowBanner(1);  // shows the kept view again
    EXPECT_TRUE(TestAds::AdViews()[0].shown);
}

TEST_F(UlvaneAdsTest, AdmobUsesTheNetworksTestUnitsInTestMode) {
    for (bool testMode : {true, false}) {
        AdmobAdsController admob;
        // The ids and the mode are set before the initialisation, since the first loads already
        // use them.
        admob.interstitialId = "studio/interstitial";
        admob.appOpenId = "studio/app-open";
        admob.testMode = testMode;
        // Discards calls recorded earlier, so that the list read below holds just what this
        // adapter's initialisation caused.
        TestAds::TakeCalls();
        Initialise(admob);
        std::vector<std::string> units;
        for (const SdkCall& call : TestAds::TakeCalls())
            if (call.call == "load") units.push_back(call.unit);
        // The order matters in this comparison: the app-open ad is requested before the
        // interstitial.
        const std::vector<std::string> expected =
            testMode ? std::vector<std::string>{"admob-test/app-open", "admob-test/interstitial"}
                     : std::vector<std::string>{"studio/app-open", "studio/interstitial"};
        EXPECT_EQ(units, expected);
        EXPECT_TRUE(Logged(Log(), "ADMOB INITIALIZATION SUCCESS..."));
    }
}

TEST_F(UlvaneAdsTest, FailedLoadsAreRecheckedUpToTheLimit) {
    // Has to be set before the adapter starts, because the initialisation itself requests the
    // first interstitial.
    TestAds::SetState("Admob", AdFormat::Interstitial, TestAdState::None);
    std::vector<float> waits;
    std::function<void()> pending;
    AdmobAdsController admob;
    admob.recheckAfterLoadFailed = true;
    admob.maxRecheckCount = 2;
    admob.recheckInterval = 1.5f;
    // Replaces the real wait: the delay is noted and the call is kept for the test to run by hand.
    // Both captured variables are declared before the adapter, so they outlive it.
    admob.schedule = [&](float seconds, std::function<void()> call) {
        waits.push_back(seconds);
        pending = std::move(call);
    };
    Initialise(admob);  // the first load fails
    // Three rounds are allowed although the limit is two, so a recheck too many would show up in
    // the recorded waits.
    for (int i = 0; i < 3 && pending; ++i) {
        // The slot is emptied before the call runs; clearing it afterwards could wipe out a
        // recheck scheduled by that very call.
        std::exchange(pending, nullptr)();
        Frames(1);
    }
    EXPECT_EQ(waits, (std::vector<float>{1.5f, 1.5f}));  // two rechecks, then it stops
    // The first load and the two rechecks each failed once.
    EXPECT_EQ(admob.interstitialFailures(), 3);
    EXPECT_EQ(CountLogged(Log(), "Interstitial ad failed to load an ad with error : Code: NoFill"), 3);

    // A load that succeeds counts from 0 again.
    TestAds::SetState("Admob", AdFormat::Interstitial, TestAdState::Ready);
    admob.LoadInterstitial();
    Frames(1);
    EXPECT_TRUE(admob.IsInterstitialLoaded());
    EXPECT_EQ(admob.interstitialFailures(), 0);

    // Without rechecks a failure is only counted.
    VelmoAdsController velmo;
    velmo.gameId = "1";
    // Shares the recording schedule, so a recheck requested by this adapter would appear in the
    // list cleared below.
    velmo.schedule = admob.schedule;
    TestAds::SetState("Velmo", AdFormat::Interstitial, TestAdState::None);
    waits.clear();
    Initialise(velmo);
    EXPECT_TRUE(waits.empty());
    EXPECT_EQ(velmo.interstitialFailures(), 1);
    EXPECT_FALSE(velmo.IsInterstitialLoaded());
    EXPECT_TRUE(Logged(Log(), "VelmoAds Interstitial Failed to Load! Error: NO_FILL"));
}

TEST_F(UlvaneAdsTest, AdmobAppOpenAdExpiresAfterFourHours) {
    AdmobAdsController admob;
    Initialise(admob);
    ASSERT_TRUE(admob.IsAppOpenAdLoaded());
    // The clock is moved directly, without running hours of frames. One second short of the limit
    // leaves room for the frames that passed since the load, and the two seconds added next take
    // it past the limit.
    Time::timeAsDouble += AdmobAdsController::kAppOpenExpirySeconds - 1;
    EXPECT_TRUE(admob.IsAppOpenAdLoaded());
    Time::timeAsDouble += 2;
    EXPECT_FALSE(admob.IsAppOpenAdLoaded());
    // Drops the calls of the initialisation, so the load found below can only come from the
    // attempt to show the expired ad.
    TestAds::TakeCalls();
    admob.ShowAppOpenAd();  // expired: not shown, a fresh one is loaded
    const auto calls = TestAds::TakeCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().call, "load");
    EXPECT_EQ(calls.back().format, "appopen");
}

TEST_F(UlvaneAdsTest, VelmoFlagsFollowLoadsAndARewardedShowPaysOnce) {
    // The test network reports the reward twice for one show, and the adapter has to pass on just
    // one of them.
    TestAds::SetState("Velmo", AdFormat::Rewarded, TestAdState::RewardTwice);
    VelmoAdsController velmo;
    velmo.gameId = "1234567";
    Initialise(velmo);
    EXPECT_TRUE(velmo.IsInterstitialLoaded());  // the initialisation loads an interstitial
    // Rewarded videos are not part of the initialisation; they need a load request of their own
    // first.
    EXPECT_FALSE(velmo.IsRewardedVideoLoaded());
    velmo.LoadRewardedVideo();
    Frames(1);
    EXPECT_TRUE(velmo.IsRewardedVideoLoaded());
    // The whole log is compared, so an additional line or another order fails too.
    EXPECT_EQ(Log(), (std::vector<std::string>{
                         "VelmoAdsController Init() Called!", "VelmoAds Initialization Completed!",
                         "VelmoAds interstitial loaded!", "VelmoAds Rewarded loaded!"}));
    int paid = 0;
    velmo.OnRewarded = [&] { ++paid; };
    velmo.ShowRewardedVideo();
    // The flag drops within the call that shows the video, before a frame has run, so the same ad
    // is not offered twice.
    EXPECT_FALSE(velmo.IsRewardedVideoLoaded());
    // Enough frames for the show to end, the reward to arrive and the next video to load.
    Frames(80);
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(velmo.IsRewardedVideoLoaded());  // the shown format loads again
    EXPECT_EQ(CountLogged(Log(), "VelmoAds RewardedAd Finished Successfully"), 1);
}
