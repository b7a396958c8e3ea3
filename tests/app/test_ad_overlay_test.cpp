// The test ads on screen: where banners and MRECs sit, what the card draws, and what the player's
// presses do to them.
#include "app/test_ad_overlay.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "drawing/draw_list.h"
#include "render/screen.h"

namespace {
// The tests run at least one frame between a press and the check of its callback counts, so a
// callback delivered by the next frame is counted too.
class TestAdOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine::Instance().Reset();
        // The rectangles and press points in these tests are worked out for this size; another
        // size would need new numbers.
        Screen::SetSize(1080, 1920);  // screen points are canvas pixels
        TestAds::SetAutoClose(std::nullopt);
    }
    void TearDown() override { Engine::Instance().Reset(); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Instance().Frame(1.0f / 60);
    }

    // The view is created as already loaded and shown, so no load has to run first. The callback
    // keeps the pointer itself, so the counter must outlive every frame that can still report a
    // click.
    static int ShownView(AdFormat format, AdViewPosition position, AdViewSize size, int* clicks) {
        AdView view;
        view.format = format;
        view.position = position;
        view.size = size;
        view.loaded = view.shown = true;
        view.onClicked = [clicks] { ++*clicks; };
        return TestAds::CreateAdView(view);
    }
};
}  // namespace

TEST_F(TestAdOverlayTest, ViewsSitAtTheirPositions) {
    struct Case {
        AdViewPosition position;
        AdViewSize size;
        Rect rect;
    };
    // y counts up from the bottom edge. A centred banner starts at x = (1080 - 960) / 2 = 60, a
    // top one at y = 1920 - 150 = 1770, and the large one in the middle at y = (1920 - 300) / 2 =
    // 810.
    const Case cases[] = {
        {AdViewPosition::BottomCenter, AdViewSize::Banner, {60, 0, 960, 150}},
        {AdViewPosition::TopLeft, AdViewSize::AdaptiveBanner, {0, 1770, 1080, 150}},
        {AdViewPosition::Centered, AdViewSize::LargeBanner, {60, 810, 960, 300}},
        {AdViewPosition::BottomLeft, AdViewSize::MediumRectangle, {0, 0, 900, 750}},
        {AdViewPosition::TopRight, AdViewSize::MediumRectangle, {180, 1170, 900, 750}},
    };
    for (const Case& c : cases) {
        AdView view;
        view.position = c.position;
        view.size = c.size;
        EXPECT_EQ(TestAdOverlay::ViewRect(view), c.rect) << AdViewPositionName(c.position);
    }
}

TEST_F(TestAdOverlayTest, AFullScreenAdTakesEveryPressAndClosesOnlyByItsButton) {
    int clicks = 0, hidden = 0;
    FullScreenAd ad;
    ad.onClicked = [&] { ++clicks; };
    ad.onHidden = [&] { ++hidden; };
    TestAds::ShowFullScreen(ad);
    const Rect close = TestAdOverlay::Card().close;
    EXPECT_TRUE(TestAdOverlay::Press(close.center())) << "the game gets no press while an ad shows";
    EXPECT_TRUE(TestAds::fullScreenShowing()) << "no close button before 2 s";
    EXPECT_TRUE(TestAdOverlay::Press(TestAdOverlay::Card().card.center()));
    // 121 frames of 1/60 s make about 2.02 s, just past the 2 s wait. The single click counted
    // below is the one on the card: the early press on the close button's place was taken without
    // counting as a click.
    Frames(121);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(TestAdOverlay::Press(close.center()));
    Frames(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(TestAdOverlay::Press(close.center())) << "nothing on screen: the game's press";
}

TEST_F(TestAdOverlayTest, ARewardedAdCanBeSkippedWithoutItsReward) {
    int rewards = 0;
    FullScreenAd ad;
    ad.format = AdFormat::Rewarded;
    ad.onReward = [&] { ++rewards; };
    TestAds::ShowFullScreen(ad);
    // One second in, the skip button already answers. The frame after the press gives a wrongly
    // granted reward the chance to show up in the count.
    Frames(60);
    EXPECT_TRUE(TestAdOverlay::Press(TestAdOverlay::Card().skip.center()));
    Frames(1);
    EXPECT_FALSE(TestAds::fullScreenShowing());
    EXPECT_EQ(rewards, 0);
}

TEST_F(TestAdOverlayTest, APressOnAViewIsItsClickAndTheTopmostTakesIt) {
    int banner = 0, mrec = 0;
    ShownView(AdFormat::Banner, AdViewPosition::BottomCenter, AdViewSize::Banner, &banner);
    ShownView(AdFormat::Mrec, AdViewPosition::BottomLeft, AdViewSize::MediumRectangle, &mrec);
    // The banner spans x 60 to 1020 and the MREC 0 to 900, so x = 100 hits both and x = 1000 only
    // the banner. A count of one each shows that the shared press was not passed on to the view
    // below.
    EXPECT_TRUE(TestAdOverlay::Press({100, 50}));   // under both: the MREC, created last
    EXPECT_TRUE(TestAdOverlay::Press({1000, 50}));  // the banner only
    EXPECT_FALSE(TestAdOverlay::Press({540, 1500}));
    Frames(1);
    EXPECT_EQ(mrec, 1);
    EXPECT_EQ(banner, 1);
}

TEST_F(TestAdOverlayTest, OnlyAdsOnScreenAreDrawn) {
    DrawList list;
    const RenderView view(540, 960);
    list.Begin(view, Color{0, 0, 0, 1});
    TestAdOverlay::Collect(list);
    EXPECT_EQ(list.size(), 0u);

    int clicks = 0;
    const int id = ShownView(AdFormat::Banner, AdViewPosition::BottomCenter, AdViewSize::Banner, &clicks);
    // The flag is changed on the stored view, not on a copy, so the next Collect sees it.
    TestAds::FindAdView(id)->shown = false;
    TestAdOverlay::Collect(list);
    EXPECT_EQ(list.size(), 0u) << "a hidden view";
    TestAds::FindAdView(id)->shown = true;
    TestAdOverlay::Collect(list);
    const size_t banner = list.size();
    EXPECT_GT(banner, 0u);
    TestAds::ShowFullScreen(FullScreenAd{});
    list.Begin(view, Color{0, 0, 0, 1});
    TestAdOverlay::Collect(list);
    EXPECT_GT(list.size(), banner) << "the card over the banner";
}
