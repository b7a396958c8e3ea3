// The Velmo stand-in: initialisation outcomes, named load errors, and how a show ends (completed,
// skipped, failed) through the listener, always in a later frame.
#include "sdk/ad_network_velmo.h"

#include <stdexcept>

#include "network_sdk_fixture.h"

namespace {
class VelmoSdkTest : public NetworkSdkTest {
  protected:
    void Initialise() {
        // The empty listener shows that the callbacks are optional; the state is read from
        // isInitialized after one frame.
        VelmoSdk::Initialize("1234567", true, {});
        Frames(1);
        ASSERT_TRUE(VelmoSdk::isInitialized());
    }
    // Loads the placement; "" when it loaded, else the error's name.
    std::string Load(const std::string& placement, AdFormat format) {
        // Starts as "none" so that three results stay apart: no answer yet, loaded (""), or an
        // error name.
        std::string outcome = "none";
        VelmoLoadListener listener;
        listener.OnAdsAdLoaded = [&](const std::string&) { outcome = ""; };
        listener.OnAdsFailedToLoad = [&](const std::string&, VelmoLoadError e, const std::string&) {
            outcome = VelmoLoadErrorName(e);
        };
        VelmoSdk::Load(placement, format, listener);
        // Fails if the listener was called inside Load, since an answer has to wait for a frame.
        EXPECT_EQ(outcome, "none");
        Frames(1);
        return outcome;
    }
    // Shows the placement and runs `frames`; the listener's reports, in order.
    std::vector<std::string> Show(const std::string& placement, int frames = 70) {
        std::vector<std::string> seen;
        VelmoShowListener listener;
        listener.OnShowStart = [&](const std::string&) { seen.push_back("start"); };
        listener.OnShowFailure = [&](const std::string&, VelmoShowError e, const std::string&) {
            // The error name is joined to the entry, so a test can compare the cause together with
            // the order, as in "failure:NOT_READY".
            seen.push_back(std::string("failure:") + std::string(VelmoShowErrorName(e)));
        };
        listener.OnShowComplete = [&](const std::string&, VelmoShowCompletionState s) {
            // Every state other than Completed is recorded as "skipped".
            seen.push_back(s == VelmoShowCompletionState::Completed ? "completed" : "skipped");
        };
        VelmoSdk::Show(placement, listener);
        EXPECT_TRUE(seen.empty());
        // The listener's lambdas refer to the local list, so the frames run before it is returned.
        // The default of 70 frames is about 1.17 s, long enough for an ad of 1 s to end.
        Frames(frames);
        return seen;
    }
};
}  // namespace

TEST_F(VelmoSdkTest, InitialisationCompletesFailsOrThrows) {
    std::string outcome;
    // Filled by position: the completion handler first, then the failure handler. The same
    // listener serves all three attempts.
    VelmoInitializationListener listener{
        [&] { outcome = "complete"; },
        [&](VelmoInitializationError e, const std::string&) { outcome = VelmoInitializationErrorName(e); }};
    VelmoSdk::Initialize("1", true, listener);
    EXPECT_EQ(outcome, "");
    Frames(1);
    EXPECT_EQ(outcome, "complete");
    EXPECT_TRUE(VelmoSdk::testMode());

    // Gives the failing attempt a fresh SDK. The reset comes before the outcome is set, because it
    // would put the outcome back to its default.
    Engine::Instance().Reset();
    TestAds::SetInitOutcome("Velmo", TestInitOutcome::Fail);
    VelmoSdk::Initialize("1", true, listener);
    Frames(1);
    // The text still held "complete" from the first part, so this also proves that the failure
    // handler ran.
    EXPECT_EQ(outcome, "INTERNAL_ERROR");
    EXPECT_FALSE(VelmoSdk::isInitialized());

    TestAds::SetInitOutcome("Velmo", TestInitOutcome::Throw);
    EXPECT_THROW(VelmoSdk::Initialize("1", true, listener), std::runtime_error);
}

TEST_F(VelmoSdkTest, LoadsFailWithNamedErrors) {
    // Asked before Initialise on purpose; the same placement loads at the end of the test.
    EXPECT_EQ(Load("Interstitial_Android", AdFormat::Interstitial), "NOT_INITIALIZED");
    Initialise();
    EXPECT_EQ(Load("", AdFormat::Interstitial), "INVALID_ARGUMENT");
    TestAds::SetState("Velmo", AdFormat::Rewarded, TestAdState::None);
    EXPECT_EQ(Load("Rewarded_Android", AdFormat::Rewarded), "NO_FILL");
    // Rewarded ads having no fill does not affect this format.
    EXPECT_EQ(Load("Interstitial_Android", AdFormat::Interstitial), "");
}

TEST_F(VelmoSdkTest, HowAShowEnds) {
    Initialise();
    struct Case {
        AdFormat format;
        TestAdState state;
        std::vector<std::string> seen;
    };
    // Each row gives the state and the reports it must cause. A display failure has no "start",
    // and RewardTwice reports the completion twice for one show.
    const Case cases[] = {
        {AdFormat::Interstitial, TestAdState::Ready, {"start", "completed"}},
        {AdFormat::Rewarded, TestAdState::Ready, {"start", "completed"}},
        {AdFormat::Rewarded, TestAdState::CloseEarly, {"start", "skipped"}},
        {AdFormat::Rewarded, TestAdState::DisplayFail, {"failure:VIDEO_PLAYER_ERROR"}},
        {AdFormat::Rewarded, TestAdState::RewardTwice, {"start", "completed", "completed"}},
    };
    for (const Case& c : cases) {
        // Set before the load and kept through the show. The load succeeds even for DisplayFail,
        // so that state takes effect when the ad is shown.
        TestAds::SetState("Velmo", c.format, c.state);
        const std::string placement =
            c.format == AdFormat::Rewarded ? "Rewarded_Android" : "Interstitial_Android";
        ASSERT_EQ(Load(placement, c.format), "");
        // A show that fails to display uses up the ad as well: the NOT_READY check below holds for
        // that row too.
        EXPECT_EQ(Show(placement), c.seen) << TestAdStateName(c.state);
        // A placement shows its loaded ad once.
        EXPECT_EQ(Show(placement, 2), std::vector<std::string>{"failure:NOT_READY"});
    }
}
