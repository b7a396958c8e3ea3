// Showing through the facade: which network an interstitial comes from under Priority, RoundRobin and
// the failover, networks without an adapter, indexes outside the table, and banners.
#include "ulvane_ads_fixture.h"

namespace {
// Both default to Ready, so `{}` in the table below means both networks have an ad, and `{N,
// TestAdState::Ready}` means only Velmo does.
struct NetworkStates {
    TestAdState admob = TestAdState::Ready;
    TestAdState velmo = TestAdState::Ready;
};
}  // namespace

// Each row sets what the two SDKs can load, starts a facade with the row's mechanism, sequence and
// failover, then calls ShowInterstitial repeatedly and records which SDK reached the screen.
TEST_F(UlvaneAdsTest, InterstitialNetworkByMechanismAndFailover) {
    using IN = InterstitialAdNetwork;
    struct Case {
        const char* what;
        AdShowMechanism mechanism;
        std::vector<IN> sequence;
        IN failover;
        NetworkStates states;
        // Its length also sets how many calls the row makes.
        std::vector<std::string> shownBy;  // per call: the SDK that showed, "" for none
    };
    const auto N = TestAdState::None;
    // Priority searches the whole sequence on each call, while RoundRobin tries only the network
    // whose turn it is and moves on even after a miss. With Admob empty and no failover, three
    // RoundRobin calls give "", "Velmo", "": Admob's turn, Velmo's turn, Admob's again. With Velmo
    // as failover the first miss is filled by Velmo, and the second call is Velmo's own turn,
    // hence "Velmo" twice.
    const Case cases[] = {
        {"priority takes the first loaded",
         AdShowMechanism::Priority,
         {IN::Admob, IN::Velmo},
         IN::None,
         {},
         {"Admob", "Admob"}},
        {"priority skips one not loaded",
         AdShowMechanism::Priority,
         {IN::Admob, IN::Velmo},
         IN::None,
         {N, TestAdState::Ready},
         {"Velmo", "Velmo"}},
        {"priority skips a network without adapter",
         AdShowMechanism::Priority,
         {IN::Facebook, IN::Velmo},
         IN::None,
         {},
         {"Velmo"}},
        {"round robin rotates",
         AdShowMechanism::RoundRobin,
         {IN::Admob, IN::Velmo},
         IN::None,
         {},
         {"Admob", "Velmo", "Admob"}},
        {"round robin rotates past a miss",
         AdShowMechanism::RoundRobin,
         {IN::Admob, IN::Velmo},
         IN::None,
         {N, TestAdState::Ready},
         {"", "Velmo", ""}},
        {"failover after the sequence",
         AdShowMechanism::Priority,
         {IN::Admob},
         IN::Velmo,
         {N, TestAdState::Ready},
         {"Velmo"}},
        {"round robin miss falls over",
         AdShowMechanism::RoundRobin,
         {IN::Admob, IN::Velmo},
         IN::Velmo,
         {N, TestAdState::Ready},
         {"Velmo", "Velmo"}},
        {"nothing loaded shows nothing",
         AdShowMechanism::Priority,
         {IN::Admob, IN::Velmo},
         IN::Velmo,
         {N, N},
         {"", ""}},
    };
    for (const Case& c : cases) {
        // Reset comes first, as it would otherwise wipe the states set next, and those come before
        // StartFacade because the first loads happen during it.
        TestAds::Reset();
        TestAds::SetState("Admob", AdFormat::Interstitial, c.states.admob);
        TestAds::SetState("Velmo", AdFormat::Interstitial, c.states.velmo);
        // A new facade for each row also starts the rotation again at the first network.
        UlvaneAds* ads = StartFacade([&](UlvaneAds& a) {
            a.adShowMechanism = c.mechanism;
            a.placements[0].interstitialAdSequence = c.sequence;
            a.placements[0].failOverInterstitialAd = c.failover;
        });
        Log();
        std::vector<std::string> shownBy;
        for (size_t i = 0; i < c.shownBy.size(); ++i) {
            ads->ShowInterstitial(0);
            Frames(2);
            // Read before CloseAd, which clears the screen. CloseAd also waits for the adapters to
            // load again, without which a repeated "Admob" could not show.
            shownBy.push_back(ShowingSdk());
            CloseAd();
        }
        EXPECT_EQ(shownBy, c.shownBy) << c.what;
    }
}

// One call meets all three outcomes in order: Facebook has no adapter (error), Admob has one but
// no ad (warning), Velmo shows (success). A network without adapter is logged by its network name,
// the others by their adapter class.
TEST_F(UlvaneAdsTest, InterstitialLogsNameTheNetworkAndIndex) {
    TestAds::SetState("Admob", AdFormat::Interstitial, TestAdState::None);
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) {
        a.placements[0].interstitialAdSequence = {InterstitialAdNetwork::Facebook,
                                                  InterstitialAdNetwork::Admob, InterstitialAdNetwork::Velmo};
    });
    // Drops the start's lines, since the comparison below is with the complete log.
    Log();
    int shown = 0;
    const ListenerId token = UlvaneAds::OnInterstitialAdShown.AddListener([&] { ++shown; });
    ads->ShowInterstitial(0);
    // The listener holds a reference to the local `shown` and the event is static, so it must be
    // gone before the test returns. No frame runs in between: the event is raised inside
    // ShowInterstitial itself.
    UlvaneAds::OnInterstitialAdShown.RemoveListener(token);
    EXPECT_EQ(Log(),
              (std::vector<std::string>{
                  "<color=red><b>ERROR:</b></color> Couldn't find interstitial ad network "
                  "<color=blue>Facebook</color> at scene index 0",
                  "<color=yellow><b>WARNING:</b></color> Couldn't load interstitial ad network "
                  "<color=blue>AdmobAdsController</color> at scene index 0. Trying for another network",
                  "<color=green><b>SUCCESS:</b></color> Showing interstitial ad "
                  "<color=blue>VelmoAdsController</color> at scene index 0"}));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(ads->canShowAppOpenAd);
}

// The index comes from the caller, so both ends are tried: negative, equal to the table's size,
// and 0 on an empty table. Each must log a line and leave the screen empty.
TEST_F(UlvaneAdsTest, IndexesOutsideTheTableAreLoggedAndShowNothing) {
    struct Case {
        const char* what;
        std::vector<Placement> placements;
        int index;
        const char* logged;
    };
    const Case cases[] = {
        {"empty table", {}, 0, "no placement at scene index 0 (0 in the table)"},
        {"index beyond the table", {TwoNetworks()}, 1, "no placement at scene index 1 (1 in the table)"},
        {"negative index", {TwoNetworks()}, -1, "no placement at scene index -1"},
    };
    for (const Case& c : cases) {
        UlvaneAds* ads = StartFacade([&](UlvaneAds& a) {
            a.adShowMechanism = AdShowMechanism::RoundRobin;
            // The facade makes its adapters at start from the networks it is configured with, so
            // the empty-table row starts with a filled table that is emptied afterwards.
            a.placements = c.placements.empty() ? std::vector{TwoNetworks()} : c.placements;
        });
        ads->placements = c.placements;  // the adapters exist; the table is what the test is about
        Log();
        ads->ShowInterstitial(c.index);
        ads->ShowBanner(c.index);
        Frames(2);
        EXPECT_EQ(ShowingSdk(), "") << c.what;
        EXPECT_TRUE(Logged(Log(), c.logged)) << c.what;
        // No view may have been created at all; a hidden one would fail here too.
        EXPECT_TRUE(TestAds::AdViews().empty()) << c.what;
    }
}

// Index 1 is out of range for both sequences, of sizes 1 and 0. The call must log that, use the
// failover and set the rotation back to 0.
TEST_F(UlvaneAdsTest, ARotationPastItsSequenceIsLoggedThenTheFailoverShows) {
    // The rotation index outlives a configuration whose sequence is shorter (or empty).
    for (const std::vector<InterstitialAdNetwork>& sequence :
         {std::vector{InterstitialAdNetwork::Velmo}, std::vector<InterstitialAdNetwork>{}}) {
        UlvaneAds* ads = StartFacade([&](UlvaneAds& a) {
            a.adShowMechanism = AdShowMechanism::RoundRobin;
            a.placements[0].interstitialAdSequence = sequence;
            a.placements[0].failOverInterstitialAd = InterstitialAdNetwork::Admob;
        });
        // Set after the start, to stand for an index left over from a longer sequence.
        ads->roundRobinInterstitialAdIndex = 1;
        Log();
        ads->ShowInterstitial(0);
        const auto lines = Log();
        const std::string past = "round-robin interstitial index 1 is past the " +
                                 std::to_string(sequence.size()) + " networks of scene index 0";
        EXPECT_TRUE(Logged(lines, past)) << sequence.size();
        EXPECT_TRUE(Logged(lines,
                           "<color=green><b>SUCCESS:</b></color> Showing failover interstitial ad "
                           "<color=blue>AdmobAdsController</color> at scene index 0"))
            << sequence.size();
        Frames(2);
        EXPECT_EQ(ShowingSdk(), "Admob") << sequence.size();
        EXPECT_EQ(ads->roundRobinInterstitialAdIndex, 0) << sequence.size();  // starts again at the first
        // CloseAd's wait for a reload is not needed, because the next pass starts a new facade.
        TestAds::Close(false);
        Frames(2);
    }
}

// Hiding is done twice to show that it can be repeated, and that banner and interstitial calls
// made after it have no effect either time.
TEST_F(UlvaneAdsTest, BannerOfThePlacementAndHideAllAdsTwice) {
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) { a.placements[0].allowBannerCollabsible = true; });
    Log();
    ads->ShowBanner(0);
    Frames(2);
    ASSERT_EQ(TestAds::AdViews().size(), 1u);
    AdView banner = TestAds::AdViews()[0];
    EXPECT_EQ(banner.sdk, "Admob");
    // The placement's Bottom becomes the view's BottomCenter.
    EXPECT_EQ(banner.position, AdViewPosition::BottomCenter);
    EXPECT_TRUE(banner.loaded && banner.shown);
    EXPECT_TRUE(Logged(Log(),
                       "<color=green><b>SUCCESS:</b></color> Showing banner ad "
                       "<color=blue>AdmobAdsController</color> at scene index 0"));

    for (int round = 0; round < 2; ++round) {
        ads->HideAllAds();
        Frames(2);
        EXPECT_TRUE(ads->stopShowingAds);
        // The stop is also stored as a preference, which the next start reads: see the "ads
        // removed" row of WhatStopsAdsAtStart.
        EXPECT_EQ(PrefsKeys::REMOVE_ADS.Get(), 1);
        // Hiding keeps the view in the list and only clears `shown`. The assert also guards the
        // indexing below.
        ASSERT_EQ(TestAds::AdViews().size(), 1u);
        EXPECT_FALSE(TestAds::AdViews()[0].shown) << round;
        ads->ShowBanner(0);
        ads->ShowInterstitial(0);
        Frames(2);
        EXPECT_FALSE(TestAds::AdViews()[0].shown) << round;
        EXPECT_EQ(ShowingSdk(), "") << round;
    }
}

// Covers two rules: preloading skips adapters that already hold an ad, and one show pays once
// however often the SDK reports the reward.
TEST_F(UlvaneAdsTest, RewardedPreloadAndOnePaymentPerShow) {
    TestAds::SetState(AdFormat::Rewarded, TestAdState::RewardTwice);
    UlvaneAds* ads = StartFacade([](UlvaneAds& a) {
        // Only Velmo is in the sequence, yet both adapters are expected to load below:
        // LoadRewardedVideo goes by the adapters, and the sequence only decides who shows.
        a.placements[0].rewardedVideoAdSequence = {RewardedVideoAdNetwork::Velmo};
        a.placements[0].failOverRewardedAd = RewardedVideoAdNetwork::None;
    });
    Log();
    ads->LoadRewardedVideo();
    const auto lines = Log();
    EXPECT_TRUE(Logged(lines, "Loading Rewarded Network: AdmobAdsController"));
    EXPECT_TRUE(Logged(lines, "Loading Rewarded Network: VelmoAdsController"));
    // Loading finishes some frames after the request, so the loaded check has to wait.
    Frames(3);
    ASSERT_TRUE(ads->IsRewardedVideoLoaded());
    ads->LoadRewardedVideo();  // both loaded: nothing to load
    EXPECT_FALSE(Logged(Log(), "Loading Rewarded Network"));

    int paid = 0;
    ads->ShowRewardedVideo(0, [&] { ++paid; });
    Frames(2);
    EXPECT_EQ(ShowingSdk(), "Velmo");
    Frames(90);  // the stand-in finishes the ad by itself and reports its reward twice
    // Two reports arrive for this one show, but the callback may run only once, or the player
    // would be paid double.
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(Logged(Log(), "VelmoAds RewardedAd Finished Successfully"));
}
