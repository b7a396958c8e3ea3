// The interstitial countdown badge: hidden until its last three seconds, an interstitial on the tick
// that reaches 0, then a new countdown of 50 to 59 s; the first one runs 30 to 39 s.
#include <string>

#include "ADLoading.h"
#include "core/random.h"
#include "game_state_fixture.h"
#include "ui/text.h"

namespace {
class AdCountdownTest : public GameStateTest {
  protected:
    // The badge starts at scale 0, its hidden state, and the one frame lets the component start
    // its own countdown before a test takes over.
    void SetUp() override {
        GameStateTest::SetUp();
        LoadScene("Selection", [this] {
            GameObject* badge = Node("AdBadge");
            badge->transform()->SetLocalScale(Vector3(0, 0, 0));
            label = Node("Timer", badge)->AddComponent<Text>();
            ad = badge->AddComponent<ADLoading>();
            ad->Timer = label->gameObject();
        });
        Frames(1);
    }

    float scale() const { return ad->transform()->localScale().x; }

    Ref<ADLoading> ad;
    Ref<Text> label;
};

TEST_F(AdCountdownTest, FirstCountdownRunsThirtyToThirtyNineSecondsAndTicksOnceASecond) {
    // Ends the countdown begun in SetUp. Start schedules ticks again on each call, so without the
    // cancellations several schedules would run side by side and Seconds would drop by more than
    // one a second.
    ad->CancelInvoke();
    for (uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Random::InitState(seed);
        ad->Start();
        ad->CancelInvoke();
        EXPECT_GE(ad->Seconds, 30);
        EXPECT_LE(ad->Seconds, 39);
    }
    ad->Start();
    const int before = ad->Seconds;
    // The one frame beyond 3 s keeps rounding in the summed frame times from leaving the third
    // tick just out of reach.
    Frames(3 * 60 + 1);
    EXPECT_EQ(ad->Seconds, before - 3);
    EXPECT_EQ(label->text, std::to_string(before - 3));
}

TEST_F(AdCountdownTest, ShowsThreeTwoOneThenAsksForTheAdHidesAndStartsAgain) {
    // Clock is called directly and no frame runs in this test, so the scheduled ticks cannot
    // interfere. Starting at 5, the first call shows 4 with the badge still hidden, and the next
    // one shows 3 and reveals it.
    ad->Seconds = 5;
    struct Tick {
        int shows;
        float scale;
    };
    for (const Tick& tick : {Tick{4, 0}, Tick{3, 1}, Tick{2, 1}, Tick{1, 1}}) {
        ad->Clock();
        EXPECT_EQ(label->text, std::to_string(tick.shows));
        EXPECT_EQ(scale(), tick.scale) << "showing " << tick.shows;
    }
    Log();
    ad->Clock();
    EXPECT_EQ(label->text, "0");
    EXPECT_EQ(scale(), 0);
    EXPECT_TRUE(Logged(Log(), "no placement at scene index 0 (0 in the table); no interstitial shown"));
    // The label still reads 0 while Seconds already holds the new countdown: the refill happens in
    // the same tick as the request.
    EXPECT_GE(ad->Seconds, 50);
    EXPECT_LE(ad->Seconds, 59);
}
}  // namespace
