// The Admob stand-in: initialisation outcomes, named load errors, a shown ad's events in later frames
// and in order, one show per ad, and banner views.
#include "sdk/ad_network_admob.h"

#include <stdexcept>

#include "network_sdk_fixture.h"

namespace {
class AdmobSdkTest : public NetworkSdkTest {
  protected:
    // Tests that need a running SDK call this first. The frame is needed because the
    // initialisation completes after the call has returned. A failed ASSERT leaves this helper,
    // not the test that called it.
    void Initialise() {
        AdmobSdk::Initialize(nullptr);
        Frames(1);
        ASSERT_TRUE(AdmobSdk::IsInitialized());
    }
    // Loads one ad of `format`; null with `error` set when the load failed.
    std::shared_ptr<AdmobFullScreenAd> Load(AdFormat format, const std::string& unit,
                                            std::optional<AdmobError>* error = nullptr) {
        std::shared_ptr<AdmobFullScreenAd> loaded;
        bool called = false;
        // The callback writes to locals by reference, so it has to arrive before Load returns; the
        // single frame below is what delivers it.
        AdmobSdk::Load(format, unit, [&](std::shared_ptr<AdmobFullScreenAd> ad, std::optional<AdmobError> e) {
            called = true;
            loaded = std::move(ad);
            // Written on success too, so an error left over from an earlier load is replaced by an
            // empty one.
            if (error) *error = e;
        });
        EXPECT_FALSE(called);  // never inside the call
        Frames(1);
        EXPECT_TRUE(called);
        return loaded;
    }
};
}  // namespace

TEST_F(AdmobSdkTest, InitialisationCompletesInALaterFrameFailsOrThrows) {
    int completed = 0;
    AdmobSdk::Initialize([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);

    Engine::Instance().Reset();
    TestAds::SetInitOutcome("Admob", TestInitOutcome::Fail);
    AdmobSdk::Initialize([&] { ++completed; });
    Frames(3);
    // Still 1 from the first part: a failed initialisation does not run the completion callback,
    // even after three frames.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(AdmobSdk::IsInitialized());

    TestAds::SetInitOutcome("Admob", TestInitOutcome::Throw);
    // The exception comes out of the call itself, with no frame run.
    EXPECT_THROW(AdmobSdk::Initialize(nullptr), std::runtime_error);
}

TEST_F(AdmobSdkTest, LoadsFailWithNamedCodes) {
    std::optional<AdmobError> error;
    EXPECT_FALSE(Load(AdFormat::Interstitial, "unit", &error));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code, AdmobErrorCode::InternalError);  // before the initialisation
    Initialise();
    EXPECT_FALSE(Load(AdFormat::Interstitial, "", &error));
    EXPECT_EQ(error->code, AdmobErrorCode::InvalidRequest);
    // The state is set per format: rewarded ads have no fill from here on, while the interstitial
    // below still loads.
    TestAds::SetState("Admob", AdFormat::Rewarded, TestAdState::None);
    EXPECT_FALSE(Load(AdFormat::Rewarded, "unit", &error));
    EXPECT_EQ(error->ToString(), "Code: NoFill, Message: Test ad: NoFill");
    // Another SDK's setting does not reach Admob.
    TestAds::SetState("Velmo", AdFormat::Interstitial, TestAdState::None);
    EXPECT_TRUE(Load(AdFormat::Interstitial, "unit", &error));
    EXPECT_FALSE(error);
}

TEST_F(AdmobSdkTest, AShownAdReportsItsEventsInOrderAndShowsOnce) {
    Initialise();
    std::vector<std::string> seen;
    auto ad = Load(AdFormat::Rewarded, "unit");
    ASSERT_TRUE(ad);
    ad->OnAdFullScreenContentOpened = [&] { seen.push_back("opened"); };
    ad->OnAdPaid = [&](double revenue) { seen.push_back(revenue > 0 ? "paid" : "paid nothing"); };
    ad->OnAdFullScreenContentClosed = [&] { seen.push_back("closed"); };
    ad->OnAdFullScreenContentFailed = [&](const AdmobError&) { seen.push_back("failed"); };
    ad->Show([&] { seen.push_back("reward"); });
    // Show has only queued the events, yet the ad counts as used at once, before the first of them
    // arrives.
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(ad->CanShowAd());
    // 70 frames of 1/60 s are about 1.17 s, enough to pass the 1 s mark.
    Frames(70);  // the test ad completes by itself after 1 s
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid", "reward", "closed"}));

    seen.clear();
    // The handlers are still attached, so a second show of the same object reports a failure and
    // none of the other events.
    ad->Show();
    Frames(2);
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});

    // An ad dropped before its events arrive reports nothing.
    auto next = Load(AdFormat::Interstitial, "unit");
    next->OnAdFullScreenContentOpened = [&] { seen.push_back("opened"); };
    next->Show();
    // Drops the test's own reference while the show is pending. The list is not cleared, so it
    // must still hold just the earlier "failed".
    next.reset();
    Frames(70);
    EXPECT_EQ(seen, std::vector<std::string>{"failed"});
}

TEST_F(AdmobSdkTest, BannerViewAppearsOnceLoadedAndGoesWithItsObject) {
    Initialise();
    int loaded = 0;
    {
        // The inner block ends the view's life before the last check, which expects its destructor
        // to take the view off the list.
        AdmobBannerView view("unit", AdmobAdSize::AnchoredAdaptive(1080), AdmobAdPosition::TopLeft);
        view.OnBannerAdLoaded = [&] { ++loaded; };
        view.LoadAd(AdmobAdRequest{{{"collapsible", "top"}}});
        ASSERT_EQ(TestAds::AdViews().size(), 1u);
        // The view is listed as soon as the load is asked for, but counts as loaded one frame
        // later.
        EXPECT_FALSE(TestAds::AdViews()[0].loaded);
        Frames(1);
        EXPECT_EQ(loaded, 1);
        // A copy, so the check after Hide reads the list again instead of this value.
        const AdView v = TestAds::AdViews()[0];
        EXPECT_TRUE(v.loaded && v.shown);
        EXPECT_EQ(v.position, AdViewPosition::TopLeft);
        EXPECT_EQ(v.size, AdViewSize::AdaptiveBanner);
        EXPECT_EQ(view.requestExtras().at("collapsible"), "top");
        view.Hide();
        EXPECT_FALSE(TestAds::AdViews()[0].shown);
    }
    EXPECT_TRUE(TestAds::AdViews().empty());
}
