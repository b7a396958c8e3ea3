// The ad-mediation SDK stand-in: initialisation, loads and their named errors, the events of a shown
// ad in order, ad views, and the call record.
#include "sdk/ad_mediation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../ad_networks/network_sdk_fixture.h"
#include "core/engine.h"

namespace {
// An id the SDK accepts; the "ENTER_..._HERE" texts used below are refused with InvalidAdUnitId.
constexpr const char* kUnit = "0123456789abcdef";

class AdMediationTest : public NetworkSdkTest {
  protected:
    // The SDK reports itself ready a frame after the call, hence the step in between. A failed
    // ASSERT leaves only this helper, not the test that called it.
    static void Initialise() {
        AdMediationSdk::InitializeSdk();
        Frames(1);
        ASSERT_TRUE(AdMediationSdk::IsInitialized());
    }

    // Records the events of a full-screen format as "name" or "name:detail".
    void Watch(AdMediationSdk::FullScreenEvents& e) {
        // All listeners append to the one list, so it keeps the order across different events and
        // a test can compare a whole sequence at once. Failures carry the name of their code, and
        // revenue carries the ad format.
        e.OnAdLoadedEvent.AddListener([this](auto&, auto&) { seen.push_back("loaded"); });
        e.OnAdLoadFailedEvent.AddListener([this](auto&, const MaxErrorInfo& error) {
            seen.push_back("load-failed:" + std::string(MaxErrorCodeName(error.Code)));
        });
        e.OnAdDisplayFailedEvent.AddListener([this](auto&, const MaxErrorInfo& error, auto&) {
            seen.push_back("display-failed:" + std::string(MaxErrorCodeName(error.Code)));
        });
        e.OnAdDisplayedEvent.AddListener([this](auto&, auto&) { seen.push_back("displayed"); });
        e.OnAdRevenuePaidEvent.AddListener(
            [this](auto&, const MaxAdInfo& info) { seen.push_back("revenue:" + info.AdFormat); });
        e.OnAdReceivedRewardEvent.AddListener([this](auto&, auto&, auto&) { seen.push_back("reward"); });
        e.OnAdHiddenEvent.AddListener([this](auto&, auto&) { seen.push_back("hidden"); });
    }

    std::vector<std::string> seen;
};
}  // namespace

// One counter runs through the whole test. The normal start raises it to 1, but only after a
// frame; the failing start leaves it at 1 even after ten frames; the throwing one fails in the
// call itself, with no frame needed.
TEST_F(AdMediationTest, InitialisationCompletesInALaterFrameFailsOrThrows) {
    int initialised = 0;
    AdMediationSdk::OnSdkInitializedEvent.AddListener([&](const MaxSdkConfiguration&) { ++initialised; });
    AdMediationSdk::InitializeSdk();
    EXPECT_EQ(initialised, 0);
    Frames(1);
    EXPECT_EQ(initialised, 1);

    Engine::Instance().Reset();
    TestAds::SetInitOutcome("Max", TestInitOutcome::Fail);
    AdMediationSdk::OnSdkInitializedEvent.AddListener([&](const MaxSdkConfiguration&) { ++initialised; });
    AdMediationSdk::InitializeSdk();
    Frames(10);
    EXPECT_EQ(initialised, 1);
    EXPECT_FALSE(AdMediationSdk::IsInitialized());

    TestAds::SetInitOutcome("Max", TestInitOutcome::Throw);
    EXPECT_THROW(AdMediationSdk::InitializeSdk(), std::runtime_error);
}

TEST_F(AdMediationTest, LoadsFailWithANamedCode) {
    Watch(AdMediationSdk::Interstitial);
    // The frame that follows delivers this failure before the SDK is started, so it comes first in
    // the list.
    AdMediationSdk::LoadInterstitial(kUnit);  // before the start
    Frames(1);
    Initialise();
    AdMediationSdk::LoadInterstitial("ENTER_INTERSTITIAL_AD_UNIT_ID_HERE");
    // Set before the last load so that a valid id on a running SDK still fails, with NoFill. The
    // load above it fails for its id, and the two failures arrive in the order of the calls.
    TestAds::SetState(AdFormat::Interstitial, TestAdState::None);
    AdMediationSdk::LoadInterstitial(kUnit);
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"load-failed:NotInitialized", "load-failed:InvalidAdUnitId",
                                              "load-failed:NoFill"}));
    EXPECT_FALSE(AdMediationSdk::IsInterstitialReady(kUnit));
}

TEST_F(AdMediationTest, AShownRewardedAdReportsEachStepAndIsUsedUp) {
    Initialise();
    Watch(AdMediationSdk::Rewarded);
    AdMediationSdk::LoadRewardedAd(kUnit);
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady(kUnit)) << "ready once the loaded event arrives";
    Frames(1);
    EXPECT_TRUE(AdMediationSdk::IsRewardedAdReady(kUnit));
    AdMediationSdk::ShowRewardedAd(kUnit);
    // Showing uses the ad up at once, without waiting for a frame; another show needs another
    // load.
    EXPECT_FALSE(AdMediationSdk::IsRewardedAdReady(kUnit));
    EXPECT_EQ(TestAds::Showing()->network, AdMediationSdk::kNetworkName);
    // Enough frames for the ad to run from displayed to hidden; the reward arrives before the
    // hidden event.
    Frames(62);
    EXPECT_EQ(seen,
              (std::vector<std::string>{"loaded", "displayed", "revenue:REWARDED", "reward", "hidden"}));

    // Emptied so that the second show is checked alone: it yields one display failure and no
    // displayed or hidden event.
    seen.clear();
    AdMediationSdk::ShowRewardedAd(kUnit);  // nothing loaded
    Frames(1);
    EXPECT_EQ(seen, std::vector<std::string>{"display-failed:AdNotReady"});
}

// The fields are given in the order the text prints them. The revenue is written as 0.012, without
// the trailing zeros that std::to_string would add.
TEST_F(AdMediationTest, TheAdInformationHasItsTextForm) {
    const MaxAdInfo info{kUnit, "INTER", "Net", "menu", 0.012};
    EXPECT_EQ(
        info.ToString(),
        "[MaxAdInfo adUnitIdentifier: 0123456789abcdef, format: INTER, networkName: Net, placement: menu, "
        "revenue: 0.012]");
    EXPECT_EQ(MaxAdFormatName(AdFormat::Interstitial), "INTER");
    EXPECT_EQ(MaxAdFormatName(AdFormat::AppOpen), "APPOPEN");
}

TEST_F(AdMediationTest, ABannerAppearsOnceLoadedAndPaysWhenItShows) {
    Initialise();
    int revenue = 0;
    AdMediationSdk::Banner.OnAdRevenuePaidEvent.AddListener([&](auto&, auto&) { ++revenue; });
    AdMediationSdk::CreateBanner(kUnit, AdViewPosition::BottomCenter);
    AdMediationSdk::SetBannerBackgroundColor(kUnit, 0x000000ffu);
    // The view is listed as soon as it is created, though not yet loaded; two frames later it is
    // loaded, shown and has paid once.
    ASSERT_EQ(TestAds::AdViews().size(), 1u);
    EXPECT_FALSE(TestAds::AdViews()[0].loaded);
    Frames(2);
    AdView view = TestAds::AdViews()[0];
    EXPECT_TRUE(view.loaded && view.shown);
    EXPECT_EQ(view.backgroundRgba, 0x000000ffu);
    EXPECT_EQ(revenue, 1);

    // Hiding twice and showing once brings the banner back a single time, so revenue goes from 1
    // to 2. The second hide changes nothing on screen but is still recorded as a call below.
    AdMediationSdk::HideBanner(kUnit);
    AdMediationSdk::HideBanner(kUnit);
    AdMediationSdk::ShowBanner(kUnit);
    Frames(1);
    EXPECT_EQ(revenue, 2) << "one impression per time it comes back on screen";
    AdMediationSdk::DestroyBanner(kUnit);
    EXPECT_TRUE(TestAds::AdViews().empty());

    // The record covers the whole test, starting with the call made by Initialise. That one has no
    // format, so its joined name ends in a space.
    const std::vector<SdkCall> calls = TestAds::TakeCalls();
    std::vector<std::string> names;
    for (const SdkCall& c : calls) names.push_back(c.call + " " + c.format);
    EXPECT_EQ(names,
              (std::vector<std::string>{"initialise ", "create banner", "background banner", "hide banner",
                                        "hide banner", "show banner", "destroy banner"}));
    // Checks one entry in full, with its network and unit, as the joined names above leave those
    // out.
    EXPECT_EQ(calls[1], (SdkCall{"Max", "create", "banner", kUnit}));
}

// Creating the view also starts its load, so the failure arrives without a separate load call. The
// view stays in the list unloaded, and a click on it returns false.
TEST_F(AdMediationTest, AnMrecWithThePlaceholderUnitFailsAndNeverShows) {
    Initialise();
    std::string failure;
    AdMediationSdk::MRec.OnAdLoadFailedEvent.AddListener(
        [&](auto&, const MaxErrorInfo& e) { failure = std::string(MaxErrorCodeName(e.Code)); });
    AdMediationSdk::CreateMRec("ENTER_MREC_AD_UNIT_ID_HERE", AdViewPosition::BottomLeft);
    Frames(1);
    EXPECT_EQ(failure, "InvalidAdUnitId");
    EXPECT_FALSE(TestAds::AdViews()[0].loaded);
    EXPECT_FALSE(TestAds::ClickAdView(TestAds::AdViews()[0].id));
}
