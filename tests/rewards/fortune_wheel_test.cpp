// The fortune wheel prefab on a small scene with a gem counter and a wheel button: the prize table at
// the resting rotations, the first prize's flags, the counter counting on from the first prize, and
// the daily time with its countdown.
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/FortuneWheelManager.h"
#include "core/transform.h"
#include "game_state_fixture.h"
#include "services/date_time.h"
#include "storage/player_prefs.h"
#include "ui/text.h"

namespace {

// Drives a fortune wheel through a scene held in a string and compares stored keys, texts and
// angles at chosen moments. A test writes the values the wheel should start from, calls Load,
// starts a spin, lets frames run and then reads PlayerPrefs, which carry the gem total, the spin
// flags and the saved date. About 4.1 seconds after a spin starts the prize is paid; 3.6 seconds
// later the counter has caught up and the spin screen is closed.
const char* kWheelScene = R"({ "scene": "Wheel", "nodes": [
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "GemBar", "children": [ { "name": "Icon" }, { "name": "Count", "components": [ { "type": "Text" } ] } ] },
    { "name": "SpinBtn", "children": [ { "name": "AdBadge", "active": false } ] },
    { "prefab": "Prefabs/FortuneWheel", "vars": { "gembar": "/Canvas/GemBar", "spinBtn": "/Canvas/SpinBtn" },
      "overrides": { "SpinScreen": { "active": true } } } ] } ] })";

class FortuneWheelTest : public GameStateTest {
  protected:
    void TearDown() override {
        // The override is static and would otherwise carry a fixed date into later tests.
        DateTime::SetNowOverride(std::nullopt);
        GameStateTest::TearDown();
    }
    FortuneWheelManager* Load() {
        InstallScenes({{"Wheel", kWheelScene}});
        LoadSceneFile("Wheel");
        Frames(1);
        return FindObjectOfType<FortuneWheelManager>();
    }
    // Converts at 60 frames a second. Rounding matters because 2.1f lies just below 2.1, and
    // truncation could give 125 frames instead of 126.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    static std::string Text(const char* name) { return GameObject::Find(name)->GetComponent<::Text>()->text; }
    static bool BadgeShown() { return GameObject::Find("AdBadge") != nullptr; }
};

struct Sector {
    float angle;
    float rest;
    const char* text;
    int gems;
};

TEST_F(FortuneWheelTest, EverySectorRestsAtItsRotationAndPaysThePrizeItShows) {
    const Sector sectors[] = {{45, -45, "400 Gems", 400},   {90, -90, "350 Gems", 350},
                              {135, -135, "300 Gems", 300}, {180, -180, "250 Gems", 250},
                              {225, -225, "200 Gems", 200}, {270, -270, "150 Gems", 150},
                              {315, -315, "100 Gems", 100}, {360, 0, "50 Gems", 50}};
    for (const Sector& s : sectors) {
        SCOPED_TRACE(s.text);
        PlayerPrefs::SetInt("GemsTotal", 100);
        FortuneWheelManager* wheel = Load();
        wheel->WheelSpin();
        // Has to follow WheelSpin, whose own draw it replaces. Six full turns are 2160 degrees, so
        // the 45 sector ends at -2205, which leaves -45 once the whole turns are taken off; the
        // 360 sector ends at -2520 and leaves 0.
        wheel->_finalAngle = -(s.angle + 2160);  // the draw of this sector
        Seconds(2);
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 100);  // nothing before the stop
        Seconds(2.1f);
        EXPECT_FLOAT_EQ(wheel->_startAngle, s.rest);
        // The picture keeps the full turned angle while _startAngle holds the reduced one.
        EXPECT_FLOAT_EQ(wheel->Circle->transform()->localRotationZ(), -(s.angle + 2160));
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 100 + s.gems);
        EXPECT_EQ(Text("Prize"), s.text);
        Seconds(3.6f);
        EXPECT_EQ(Text("Count"), std::to_string(100 + s.gems));
        EXPECT_FALSE(wheel->spinScreen->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 100 + s.gems);  // paid once
    }
}

TEST_F(FortuneWheelTest, ADailyTimeResetDuringTheFirstCongratulationCountsItsPrizeAndLeavesTheNextSpinPaid) {
    FortuneWheelManager* wheel = Load();
    EXPECT_FALSE(BadgeShown());
    wheel->TurnWheel();  // free: the badge is hidden
    Seconds(4.1f);
    const int wallet = PlayerPrefs::GetInt("GemsTotal");
    ASSERT_GT(wallet, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("SpinFlag"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("SpinOneTime"), 1);
    EXPECT_TRUE(BadgeShown());

    Seconds(1.2f);       // the prize line is fading in
    wheel->GetReward();  // stops the congratulation half way
    EXPECT_EQ(Text("Count"), std::to_string(wallet)) << "the prize is counted all the same";
    Seconds(4);
    EXPECT_EQ(Text("Count"), std::to_string(wallet));
    EXPECT_EQ(GameObject::Find("Prize")->GetComponent<::Text>()->color.a, 0) << "the old prize stays up";
    // A spin that started would draw a new target; should it hit the same angle, the unchanged
    // wallet below still proves that no prize was paid.
    const float rested = wheel->_finalAngle;
    wheel->TurnWheel();  // the badge asks for an ad, and none is ready
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(wheel->_finalAngle, rested);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), wallet);
}

TEST_F(FortuneWheelTest, TheCounterCountsOnFromTheFirstPrizeAndTheWalletGainsExactlyEachPrize) {
    PlayerPrefs::SetInt("GemsTotal", 100);
    FortuneWheelManager* wheel = Load();
    wheel->TurnWheel();
    Seconds(4.1f);
    const int first = wheel->achievedGems;
    Seconds(3.6f);
    EXPECT_EQ(Text("Count"), std::to_string(100 + first));

    // With prizes of 300 and then 50, the wallet would end at 1050 and the counter at 450.
    PlayerPrefs::SetInt("GemsTotal", 1000);  // changed elsewhere: the counter does not read it again
    // The first congratulation closed the screen, so it is opened again for the second spin.
    wheel->spinScreen->SetActive(true);
    wheel->CompleteMethod();  // a granted ad starts the second spin
    Seconds(4.1f);
    const int second = wheel->achievedGems;
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 1000 + second);
    Seconds(3.6f);
    EXPECT_EQ(Text("Count"), std::to_string(100 + first + second));
}

TEST_F(FortuneWheelTest, GetRewardStoresTheNextDayAndTheTimerCountsItDown) {
    const DateTime start = *DateTime::FromParts(2026, 12, 25, 9, 30, 0);
    DateTime::SetNowOverride(start);
    FortuneWheelManager* wheel = Load();
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonCheck"), 0);  // no stored time reads as now: nothing due later
    wheel->GetReward();
    EXPECT_EQ(PlayerPrefs::GetString("SavedDate"), "12/26/2026 9:30:00 AM");
    // Empties the lines gathered so far, so the later check sees new ones.
    Log();
    Seconds(0.7f);
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonCheck"), 1);

    // The clock stands still at this moment, so the wait lets the timer tick without changing the
    // time left: 3725 seconds is 3600 + 120 + 5, printed without leading zeros.
    DateTime::SetNowOverride(start.AddMinutes(1440).AddSeconds(-3725));  // 1 h 2 min 5 s left
    Seconds(1.1f);
    EXPECT_TRUE(Logged(Log(), "1:2:5"));
    DateTime::SetNowOverride(start.AddMinutes(1441));
    Seconds(2.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("ButtonCheck"), 0);
    EXPECT_TRUE(Logged(Log(), "The daily spin is due"));
}

TEST_F(FortuneWheelTest, AnUnreadableSavedDateStopsTheTimerWithALogLineAndTheWheelStillPays) {
    // Stored before Load because the wheel reads the date as it starts. The form differs from the
    // month/day/year one that GetReward writes.
    PlayerPrefs::SetString("SavedDate", "2026-12-26T09:30");
    FortuneWheelManager* wheel = Load();
    EXPECT_TRUE(Logged(Log(), "the stored \"SavedDate\" is not a date; the daily spin time is not counted"));
    Seconds(1);
    // HasKey tells a key that was never written from one that holds 0, the value for a spin that
    // is due.
    EXPECT_FALSE(PlayerPrefs::HasKey("ButtonCheck"));
    wheel->TurnWheel();
    Seconds(4.1f);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), wheel->achievedGems);
    EXPECT_GT(wheel->achievedGems, 0);
}

}  // namespace
