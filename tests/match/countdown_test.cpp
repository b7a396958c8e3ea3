// The countdown's text for start values the scene may configure, and its first frame.
#include <algorithm>

#include "Timmer_Script.h"
#include "audio/audio_engine.h"
#include "core/game_object.h"
#include "match_fixture.h"
#include "ui/text.h"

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

// Running from 30 s, the countdown shows each second once, in order; it turns red in the frame in which
// less than one second is left, while 00:01 still shows, and stays there; the opponent's entrance
// starts exactly once.
TEST_F(MatchTest, TheCountdownTurnsRedAtOneSecondAndStartsTheEntranceOnce) {
    LoadGamePlay();
    Timmer_Script* countdown = FindObjectOfType<Timmer_Script>();
    ASSERT_NE(countdown, nullptr);
    AudioEngine::TakePlayedEffects();
    countdown->canPlayTimer = true;                              // as the match introduction does
    std::vector<std::string> shown{countdown->timertext->text};  // the scene's first frame
    const Color white = countdown->timertext->color;
    for (int frame = 0; frame < 32 * 60; ++frame) {
        Frames(1);
        const std::string text = countdown->timertext->text;
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        const bool red = countdown->timertext->color == Color{1, 0, 0, 1};
        if (!red) {
            EXPECT_EQ(countdown->timertext->color, white);
        }
        if (red && shown.size() < 30) ADD_FAILURE() << "red at " << text;
    }
    ASSERT_EQ(shown.size(), 30u);
    for (int s = 30; s >= 1; --s)
        EXPECT_EQ(shown[static_cast<size_t>(30 - s)], Timmer_Script::Display(static_cast<float>(s)));
    EXPECT_EQ(countdown->timertext->color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(countdown->canPlayTimer);
    const auto played = AudioEngine::TakePlayedEffects();
    EXPECT_EQ(std::count(played.begin(), played.end(), "timerDisappear"), 1);
    EXPECT_NEAR(scene->randomChar->transform()->localPosition().x, 2.48f, 1e-3);
}

}  // namespace
