// The countdown's text for start values the scene may configure, and its first frame.
#include "Timmer_Script.h"
#include "core/game_object.h"
#include "match_fixture.h"

namespace {

TEST(CountdownText, ShowsMinutesAfterALeadingZeroAndTwoSecondDigits) {
    struct Case {
        float seconds;
        const char* shown;
    };
    for (const Case& c : {Case{30, "00:30"}, Case{9.99f, "00:09"}, Case{0.5f, "00:00"}, Case{75, "01:15"},
                          Case{600, "010:00"}, Case{3599, "059:59"}})
        EXPECT_EQ(Timmer_Script::Display(c.seconds), c.shown) << c.seconds;
}

// A start value of 600 s shows 010:00 in the scene's first frame; the countdown then waits for the
// match introduction, its value one frame lower.
TEST_F(MatchTest, AConfiguredStartValueShowsForOneFrameThenWaits) {
    std::string error;
    LoadGamePlay();
    Timmer_Script* countdown = FindObjectOfType<Timmer_Script>();
    ASSERT_NE(countdown, nullptr);
    EXPECT_FALSE(countdown->canPlayTimer);
    countdown->remainingTime = 600;
    countdown->canPlayTimer = true;
    Frames(1);
    EXPECT_EQ(countdown->timertext->text, "010:00");
    Frames(30);
    EXPECT_EQ(countdown->timertext->text, "09:59");
}

}  // namespace
