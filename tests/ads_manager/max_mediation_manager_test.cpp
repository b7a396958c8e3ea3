// The ad manager over the mediation stand-in: start-up, the load back-off, rewards and their callers,
// interstitials and their fallback, banners, and what removing ads switches off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/PrefsKeys.h"
#include "ads_fixture.h"
#include "core/game_object.h"
#include "core/time.h"
#include "sdk/sdk_reports.h"
#include "sdk/test_ads.h"
#include "storage/player_prefs.h"

namespace {
// A component that counts the rewards paid to it.
class RewardTaker : public Component {
  public:
    int rewards = 0;
    void Take() { ++rewards; }
};

// Times the manager's loads by stepping frames and reading the recorded SDK calls, so back-off can
// be checked as gaps between loads.
class MaxMediationManagerTest : public AdsTest {
  protected:
    // The engine times of the mediation SDK's loads of `format` over the next `seconds`.
    static std::vector<double> LoadTimes(const std::string& format, double seconds,
                                         const std::function<void(int loads)>& afterLoad = nullptr) {
        // A load is stamped with the engine time of the frame after which it was seen. Calls still
        // pending from before the first frame are counted there too.
        std::vector<double> times;
        // 20 s gives 1200 frames; a part of a frame is cut off.
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // Calls() hands over what came since it was last asked, so no load is counted twice.
            for (const std::string& call : Calls()) {
                if (call != "Max load " + format) continue;
                times.push_back(Time::timeAsDouble);
                if (afterLoad) afterLoad(static_cast<int>(times.size()));
            }
        }
        return times;
    }

    // One gap fewer than times; none or one load gives an empty list.
    static std::vector<double> Gaps(const std::vector<double>& times) {
        std::vector<double> gaps;
        for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
        return gaps;
    }

    // A wait of 2 s is expected as a gap of about 2.017 s, give or take 0.025 s, so one frame of
    // rounding passes and two do not.
    static void ExpectGaps(const std::vector<double>& gaps, const std::vector<double>& waits) {
        // The assertion leaves only this helper, before the loop could index past a shorter
        // `gaps`; the calling test goes on.
        ASSERT_EQ(gaps.size(), waits.size());
        // Each load is the wait after the failure event, which comes one frame after its load.
        for (size_t i = 0; i < waits.size(); ++i)
            EXPECT_NEAR(gaps[i], waits[i] + 1.0 / 60, 1.5 / 60) << "gap " << i;
    }
};
}  // namespace

TEST_F(MaxMediationManagerTest, StartsTheSdksThreeSecondsAfterItsSceneAndLoadsEveryFullScreenFormat) {
    StartAds();
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Logged(log, "MAX SDK Initialized"));
    EXPECT_TRUE(Logged(log, "Interstitial Ad loaded"));
    EXPECT_TRUE(Logged(log, "Rewarded ad loaded"));
    const std::vector<std::string> calls = Calls();
    // std::search wants these five next to each other and in this order. Other calls may come
    // before or after them, but not between.
    const std::vector<std::string> want = {"Max initialise ", "Revenue initialise ", "Max load appopen",
                                           "Max load interstitial", "Max load rewarded"};
    EXPECT_TRUE(std::search(calls.begin(), calls.end(), want.begin(), want.end()) != calls.end());
    EXPECT_TRUE(manager->IsRewardedVideoLoaded());
}

TEST_F(MaxMediationManagerTest, FailedLoadsBackOffTwoFourEightAndStartAgainAfterALoad) {
    // Set before the manager starts, so that its very first load fails.
    TestAds::SetState("Max", AdFormat::Interstitial, TestAdState::None);
    // No frames are run here, which leaves the first load, 3 s in, for LoadTimes to see.
    StartAds(0);
    // The start-up's load and two retries fail, the third retry loads.
    const std::vector<double> times = LoadTimes("interstitial", 20, [](int loads) {
        // The third load was asked for while the state was still None and fails all the same; the
        // fourth, 8 s later, is the first to succeed. It comes about 17 s in, within the 20 s
        // watched.
        if (loads == 3) TestAds::SetState("Max", AdFormat::Interstitial, TestAdState::Ready);
    });
    ExpectGaps(Gaps(times), {2, 4, 8});
    EXPECT_EQ(manager->interstitialRetryAttempt, 0);
    EXPECT_TRUE(Logged(Log(), "Interstitial failed to load with error code: NoFill"));

    // The next failure waits 2 s again.
    TestAds::SetState("Max", AdFormat::Interstitial, TestAdState::None);
    // Two loads fit in the 4 s watched, hence one gap: a third would follow the second by 4 s
    // more.
    manager->ShowInterstitial();
    ExpectGaps(Gaps(LoadTimes("interstitial", 4)), {2});
}

TEST_F(MaxMediationManagerTest, TheWaitIsCappedAtSixtyFourSecondsWithoutLimitOnAttempts) {
    TestAds::SetState("Max", AdFormat::Rewarded, TestAdState::None);
    StartAds(0);
    // The eighth load comes at about 3 + 2 + 4 + 8 + 16 + 32 + 64 + 64 = 193 s, inside the 196 s;
    // a ninth would need another 64 s.
    ExpectGaps(Gaps(LoadTimes("rewarded", 196)), {2, 4, 8, 16, 32, 64, 64});
    // The counter goes on past the cap: eight failures are counted while the wait stays at 64 s.
    EXPECT_EQ(manager->rewardedRetryAttempt, 8);
}

TEST_F(MaxMediationManagerTest, OnlyTheCallbackOfTheLastRequestIsPaidAndOnlyOnce) {
    TestAds::SetState("Max", AdFormat::Rewarded, TestAdState::None);
    StartAds();
    int a = 0, b = 0, completed = 0;
    const auto token = MaxMediationManager::OnRewardedVideoCompleted.AddListener([&] { ++completed; });
    manager->ShowRewardedAd([&] { ++a; });  // nothing loaded
    EXPECT_TRUE(Logged(Log(), "Rewarded Ad not ready"));

    // Changed before the retry is due: the first load failed at 3 s, 3.1 s have run, and the retry
    // comes at about 5 s.
    TestAds::SetState("Max", AdFormat::Rewarded, TestAdState::RewardTwice);
    Seconds(2.1);  // the retry loads
    ASSERT_TRUE(manager->IsRewardedVideoLoaded());
    manager->ShowRewardedAd([&] { ++b; });
    EXPECT_FALSE(manager->canShowAppOpenAd);
    Seconds(1.2);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1) << "the second reward event of the same ad pays nothing";
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(manager->OnRewarded);
    // The event is static and the listener refers to the local `completed`, so it has to go before
    // the test returns.
    MaxMediationManager::OnRewardedVideoCompleted.RemoveListener(token);
}

TEST_F(MaxMediationManagerTest, ARewardForADestroyedCallerIsDropped) {
    StartAds();
    TestAds::SetState(AdFormat::Rewarded, TestAdState::Manual);
    RewardTaker* taker = GameObject::Create("Taker")->AddComponent<RewardTaker>();
    manager->ShowRewardedAd(taker, &RewardTaker::Take);
    Frames(2);
    // The caller goes while its ad is still on screen; `taker` must not be used from here on.
    Destroy(taker->gameObject());
    Frames(1);
    TestAds::Close(true);
    Frames(1);
    EXPECT_TRUE(
        Logged(Log(), "warning: Rewarded ad reward not delivered: the component that asked for it is gone"));

    RewardTaker* alive = GameObject::Create("Alive")->AddComponent<RewardTaker>();
    Seconds(0.1);  // the next ad loads
    manager->ShowRewardedAd(alive, &RewardTaker::Take);
    Frames(1);
    TestAds::Close(true);
    Frames(1);
    EXPECT_EQ(alive->rewards, 1);
}

TEST_F(MaxMediationManagerTest, AnInterstitialThatIsNotReadyGoesToTheAdFramework) {
    TestAds::SetState("Max", AdFormat::Interstitial, TestAdState::None);
    StartAds();
    // Drops the start-up's lines, so that log[0] below is the first line of the show request.
    Log();
    manager->ShowInterstitial();
    const std::vector<std::string> log = Log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log[0], "Interstitial Ad not ready!");
    EXPECT_GT(log.size(), 1u) << "the ad framework says what it did with the request";
    EXPECT_TRUE(manager->canShowAppOpenAd);
}

TEST_F(MaxMediationManagerTest, RemovedAdsAtLaunchLeaveOnlyRewardedAds) {
    // Stored before StartAds, because the manager takes its `removeAds` from the store when it
    // starts.
    PrefsKeys::REMOVE_ADS.Set(1);
    StartAds();
    EXPECT_TRUE(manager->removeAds);
    Log();
    Calls();
    manager->ShowInterstitial();
    manager->ShowBannerAd();
    manager->OnApplicationPause(true);
    manager->OnApplicationPause(false);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Application Pause Status = True",
                                               "Application Pause Status = False"}))
        << "no interstitial, not even through the ad framework";
    EXPECT_TRUE(Calls().empty());
    int paid = 0;
    manager->ShowRewardedAd([&] { ++paid; });
    Seconds(1.1);
    EXPECT_EQ(paid, 1);
}

TEST_F(MaxMediationManagerTest, BannerFlagsFollowEveryOperation) {
    StartAds();
    Calls();
    manager->HideAllAds();  // before any banner: the SDK is only asked to hide
    EXPECT_FALSE(manager->isBannerShowing);
    EXPECT_EQ(PlayerPrefs::GetInt("REMOVE_ADS"), 1);
    manager->ShowBannerAd();
    EXPECT_FALSE(manager->bannerInitialized) << "ads are removed";

    // Only the field is cleared; the stored REMOVE_ADS stays 1, so showing a banner goes by the
    // field.
    manager->removeAds = false;
    manager->ShowBannerAd();
    EXPECT_TRUE(manager->bannerInitialized && manager->isBannerShowing);
    manager->HideBannerAd();
    manager->DestroyBannerAd();  // not showing: nothing
    EXPECT_TRUE(manager->bannerInitialized);
    manager->ToggleBannerVisibility();
    EXPECT_TRUE(manager->isBannerShowing);
    manager->HideAllAds();
    EXPECT_FALSE(manager->isBannerShowing);
    manager->DestroyBannerAd();  // hidden by HideAllAds: nothing
    // In order: hide from the first HideAllAds, create and background from ShowBannerAd, hide from
    // HideBannerAd, show from the toggle, hide from the second HideAllAds. Neither DestroyBannerAd
    // reaches the SDK.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"Max hide banner", "Max create banner", "Max background banner",
                                        "Max hide banner", "Max show banner", "Max hide banner"}));
}

TEST_F(MaxMediationManagerTest, DestroyedBannerAndMrecHandlersAreGone) {
    StartAds();
    manager->MRecAdUnitId = "00112233445566ff";
    manager->ShowBannerAd();
    manager->ShowMrecAd();
    Frames(3);
    // Discards the first ads' reports, so the count at the end covers only the banner set up
    // again.
    SdkReports::Take();
    manager->DestroyBannerAd();
    manager->DestroyMrecAd();
    EXPECT_FALSE(manager->bannerInitialized || manager->mrecInitialized || manager->isMRecShowing);
    EXPECT_EQ(AdMediationSdk::Banner.OnAdLoadedEvent.listenerCount(), 0u);
    EXPECT_EQ(AdMediationSdk::MRec.OnAdRevenuePaidEvent.listenerCount(), 0u);
    manager->ShowBannerAd();  // set up again
    Frames(3);
    // Exactly one handler: a leftover from the first banner would make it two and double the
    // reports.
    EXPECT_EQ(AdMediationSdk::Banner.OnAdLoadedEvent.listenerCount(), 1u);
    EXPECT_EQ(SdkReports::Take().size(), 2u) << "one impression, reported once to each SDK";
}

TEST_F(MaxMediationManagerTest, AnSdkThatThrowsAtItsStartIsLoggedAndNothingIsSetUp) {
    TestAds::SetInitOutcome("Max", TestInitOutcome::Throw);
    StartAds();
    const std::vector<std::string> log = Log();
    EXPECT_TRUE(Logged(log,
                       "error: MAX SDK failed to initialize: test ads: the ad-mediation SDK threw during "
                       "initialisation"));
    EXPECT_FALSE(Logged(log, "MAX SDK Initialized"));
    EXPECT_FALSE(manager->IsRewardedVideoLoaded());
}

TEST_F(MaxMediationManagerTest, ADestroyedManagerLeavesNoHandlerBehind) {
    StartAds();
    // Without this the zero below would also pass if no handler had ever been added.
    EXPECT_GT(AdMediationSdk::Rewarded.OnAdReceivedRewardEvent.listenerCount(), 0u);
    // The SDK events are static and outlive the manager, so a handler left on them would call into
    // a destroyed object.
    Destroy(manager->gameObject());
    Frames(1);
    EXPECT_EQ(AdMediationSdk::Rewarded.OnAdReceivedRewardEvent.listenerCount(), 0u);
    EXPECT_EQ(AdMediationSdk::OnSdkInitializedEvent.listenerCount(), 0u);
}
