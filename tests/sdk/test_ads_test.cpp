// The test-ad machinery: events run in a later frame, the ad on screen follows its script, and the
// script is kept per SDK and format.
#include "sdk/test_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/engine.h"

namespace {
// Drives the test-ad machinery frame by frame and compares the callbacks it fires with the
// scripted outcome. A typical test scripts a state, shows an ad built by Ad(), advances the engine
// with Frames() and reads the names gathered in `seen`. Ad callbacks are delivered by the frame
// pump, so the tests run at least one frame between an action and the check of its events. The
// script and the ad on screen are reached through static calls and outlive a fixture, which is why
// the engine is reset on both sides of each test.
class TestAdsTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::Instance().Reset(); }
    void TearDown() override { Engine::Instance().Reset(); }

    static void Frames(int n) {
        // Sixty steps make about one second. A float sum of 1/60 need not land exactly on a whole
        // second, so the tests step past a time limit instead of stopping on it.
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }

    // A full-screen ad whose callbacks append their names to `seen`.
    FullScreenAd Ad(AdFormat format, std::string sdk = "Max") {
        FullScreenAd ad;
        ad.sdk = std::move(sdk);
        ad.network = "Net";
        ad.format = format;
        ad.unit = "u";
        // The callbacks hold `this`, so they must not run once the fixture is gone; TearDown
        // resets the engine while `seen` still exists.
        ad.onDisplayed = [this] { seen.push_back("displayed"); };
        ad.onDisplayFailed = [this] { seen.push_back("display-failed"); };
        ad.onClicked = [this] { seen.push_back("clicked"); };
        ad.onReward = [this] { seen.push_back("reward"); };
        ad.onHidden = [this] { seen.push_back("hidden"); };
        return ad;
    }

    std::vector<std::string> seen;
};
}  // namespace

TEST_F(TestAdsTest, EventsRunInALaterFrameNeverInsideTheirCall) {
    std::vector<int> order;
    TestAds::Post([&] {
        order.push_back(1);
        // The outer event is already running when this one is queued. Taking it in the same pump
        // would make the order 1, 2, 3 after one frame, which the next check rules out.
        TestAds::Post([&] { order.push_back(3); });  // posted while pumping: the next frame
    });
    TestAds::Post([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(TestAds::pendingEvents(), 0u);
}

TEST_F(TestAdsTest, AShownAdEndsAsItsStateSays) {
    struct Case {
        AdFormat format;
        TestAdState state;
        std::vector<std::string> events;  // after 1 s of frames
    };
    const Case cases[] = {
        {AdFormat::Interstitial, TestAdState::Ready, {"displayed", "hidden"}},
        {AdFormat::Rewarded, TestAdState::Ready, {"displayed", "reward", "hidden"}},
        {AdFormat::Rewarded, TestAdState::RewardTwice, {"displayed", "reward", "reward", "hidden"}},
        {AdFormat::Rewarded, TestAdState::CloseEarly, {"displayed", "hidden"}},
        {AdFormat::Rewarded, TestAdState::DisplayFail, {"display-failed"}},
        {AdFormat::Rewarded, TestAdState::Manual, {"displayed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(AdFormatName(c.format)) + " " + std::string(TestAdStateName(c.state)));
        // An ad left on screen by one case would make the next show end in "display-failed", so
        // each case starts with nothing showing.
        TestAds::Reset();
        seen.clear();
        TestAds::SetState(c.format, c.state);
        TestAds::ShowFullScreen(Ad(c.format));
        // 58 frames are about 0.97 s and the 4 that follow bring it to 1.03 s, so the one-second
        // close falls between the two checks with room for rounding.
        Frames(58);
        EXPECT_LE(seen.size(), 1u) << "nothing but the display before a second has passed";
        Frames(4);
        EXPECT_EQ(seen, c.events);
        EXPECT_EQ(TestAds::fullScreenShowing(), c.state == TestAdState::Manual);
    }
}

TEST_F(TestAdsTest, CloseAndFinishEndAManualAd) {
    TestAds::SetState(AdFormat::Rewarded, TestAdState::Manual);
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    // Ten seconds pass without a "hidden": a Manual ad has no timed end and waits for Close.
    Frames(600);
    ASSERT_TRUE(TestAds::Close(false));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "hidden"}));
    EXPECT_FALSE(TestAds::Close(true)) << "nothing is on screen any more";

    seen.clear();
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    // No frame has run since the show, so four events wait in the queue; the single frame below
    // delivers them in the order they were caused.
    ASSERT_TRUE(TestAds::Click());
    // The argument says whether the reward was earned: true puts "reward" before "hidden", false
    // gives "hidden" alone.
    ASSERT_TRUE(TestAds::Close(true));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "clicked", "reward", "hidden"}));
}

TEST_F(TestAdsTest, ARewardGrantedOnScreenLeavesTheAdThereUntilItIsClosed) {
    TestAds::SetState(AdFormat::Rewarded, TestAdState::Manual);
    EXPECT_FALSE(TestAds::Reward()) << "nothing is on screen";
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    ASSERT_TRUE(TestAds::Reward());
    // The second grant returns true but adds no event, so one "reward" is seen; only the
    // RewardTwice state sends two.
    ASSERT_TRUE(TestAds::Reward()) << "granting again is harmless";
    Frames(60);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "reward"}));
    EXPECT_TRUE(TestAds::fullScreenShowing());
    // Closing with false does not take back a reward granted earlier.
    ASSERT_TRUE(TestAds::Close(false));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "reward", "hidden"}));

    seen.clear();
    TestAds::SetState(AdFormat::Interstitial, TestAdState::Manual);
    TestAds::ShowFullScreen(Ad(AdFormat::Interstitial));
    EXPECT_FALSE(TestAds::Reward()) << "an interstitial has no reward";
    TestAds::Close(false);
}

TEST_F(TestAdsTest, OneFullScreenAdAtATime) {
    TestAds::SetState(AdFormat::Interstitial, TestAdState::Manual);
    TestAds::ShowFullScreen(Ad(AdFormat::Interstitial));
    // The refused ad hears of it through its own onDisplayFailed. Both ads write to the same
    // `seen`, so the two names come from different ads.
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "display-failed"}));
    EXPECT_EQ(TestAds::Showing()->format, AdFormat::Interstitial);
}

TEST_F(TestAdsTest, PlayerDrivenAdsOfferTheirCloseButtonAndCountDownTheReward) {
    // Without an auto-close time a Ready ad stays up until Close is called, and the close button
    // and reward countdown come into play.
    TestAds::SetAutoClose(std::nullopt);
    TestAds::ShowFullScreen(Ad(AdFormat::Interstitial));
    // 119 frames are 1.98 s and 121 are 2.02 s, which brackets the two seconds an interstitial
    // waits before it offers its close button.
    Frames(119);
    EXPECT_FALSE(TestAds::Showing()->closeOffered);
    Frames(2);
    EXPECT_TRUE(TestAds::Showing()->closeOffered);
    Frames(600);
    EXPECT_TRUE(TestAds::fullScreenShowing()) << "the player closes it";
    TestAds::Close(false);
    Frames(1);

    seen.clear();
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    Frames(60);
    // One second has gone and four remain, so the countdown starts at five. The tolerance of 0.02
    // is a little more than one frame (0.0167).
    EXPECT_NEAR(TestAds::Showing()->countdown, 4.0, 0.02);
    EXPECT_FALSE(TestAds::Showing()->closeOffered);
    // 60 + 241 = 301 frames, or 5.02 s, just past the end of the countdown.
    Frames(241);
    EXPECT_TRUE(TestAds::Showing()->rewarded);
    EXPECT_TRUE(TestAds::Showing()->closeOffered);
    TestAds::Close(false);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "reward", "hidden"}));

    seen.clear();
    TestAds::ShowFullScreen(Ad(AdFormat::Rewarded));
    // Two seconds in, the countdown has not ended, so closing now yields no reward.
    Frames(120);
    TestAds::Close(false);  // skipped
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"displayed", "hidden"}));
}

TEST_F(TestAdsTest, TheScriptIsPerSdkUntilEverySdkIsSet) {
    TestAds::SetState("Velmo", AdFormat::Rewarded, TestAdState::None);
    EXPECT_FALSE(TestAds::LoadSucceeds("Velmo", AdFormat::Rewarded));
    EXPECT_TRUE(TestAds::LoadSucceeds("Admob", AdFormat::Rewarded));
    EXPECT_TRUE(TestAds::LoadSucceeds("Velmo", AdFormat::Interstitial));

    // Without an SDK name the state goes to every SDK and replaces Velmo's own None from above.
    TestAds::SetState(AdFormat::Rewarded, TestAdState::DisplayFail);
    EXPECT_EQ(TestAds::State("Velmo", AdFormat::Rewarded), TestAdState::DisplayFail);
    EXPECT_EQ(TestAds::State("Max", AdFormat::Rewarded), TestAdState::DisplayFail);

    TestAds::SetInitOutcome("Admob", TestInitOutcome::Throw);
    EXPECT_EQ(TestAds::InitOutcome("Admob"), TestInitOutcome::Throw);
    EXPECT_EQ(TestAds::InitOutcome("Velmo"), TestInitOutcome::Complete);

    Engine::Instance().Reset();
    EXPECT_EQ(TestAds::State("Velmo", AdFormat::Rewarded), TestAdState::Ready);
    EXPECT_EQ(TestAds::InitOutcome("Admob"), TestInitOutcome::Complete);
}

TEST_F(TestAdsTest, ScriptNamesReadBackAndUnknownNamesAreRefused) {
    for (const char* name : {"banner", "interstitial", "rewarded", "appopen", "mrec"})
        EXPECT_EQ(AdFormatName(*AdFormatFromName(name)), name);
    for (const char* name : {"ready", "none", "display-fail", "close-early", "manual", "reward-twice"})
        EXPECT_EQ(TestAdStateName(*TestAdStateFromName(name)), name);
    // Names match by exact case: "interstitial" is known, "Interstitial" is not.
    EXPECT_FALSE(AdFormatFromName("Interstitial"));
    EXPECT_FALSE(TestAdStateFromName("closed"));
    EXPECT_FALSE(TestInitOutcomeFromName("ok"));
}

TEST_F(TestAdsTest, TheListenerHearsAFullScreenAdComeAndGo) {
    std::vector<bool> heard;
    TestAds::SetFullScreenListener([&](bool showing) { heard.push_back(showing); });
    TestAds::ShowFullScreen(Ad(AdFormat::Interstitial));
    // The listener is told during the show call itself, before any frame, unlike the ad's
    // callbacks.
    EXPECT_EQ(heard, std::vector<bool>{true});
    Frames(61);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // The listener refers to the local `heard`, so it is removed before that vector goes out of
    // scope; TearDown's reset runs later.
    TestAds::SetFullScreenListener(nullptr);
}

TEST_F(TestAdsTest, OnlyALoadedShownViewTakesClicks) {
    int clicks = 0;
    AdView view;
    view.onClicked = [&] { ++clicks; };
    const int id = TestAds::CreateAdView(view);
    EXPECT_FALSE(TestAds::ClickAdView(id));
    // Both flags are set on the view found by id; with neither set, the click above was refused.
    TestAds::FindAdView(id)->loaded = true;
    TestAds::FindAdView(id)->shown = true;
    EXPECT_TRUE(TestAds::ClickAdView(id));
    Frames(1);
    EXPECT_EQ(clicks, 1);
    TestAds::DestroyAdView(id);
    EXPECT_EQ(TestAds::FindAdView(id), nullptr);
    EXPECT_FALSE(TestAds::ClickAdView(id));
}
