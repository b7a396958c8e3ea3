// The fortune wheel prefab on a small scene with a gem counter and a wheel button: the prize table at
// the resting rotations, paid with the first prize's flags before the wheel turns, the counter counting
// up to the wallet, the wallet's top, and the daily time with its countdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "Scripts/FortuneWheelManager.h"
#include "Scripts/MaxMediationManager.h"
#include "core/random.h"
#include "core/transform.h"
#include "game_state_fixture.h"
#include "kill_points.h"
#include "sdk/test_ads.h"
#include "services/date_time.h"
#include "storage/player_prefs.h"
#include "temp_dir.h"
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
    float rest;
    const char* text;
    int gems;
};

// Spins drawn at random until every sector came up: the prize is in the wallet, with the first spin's
// flags, before the wheel has moved, and the wheel then rests on the sector of that prize and shows it.
TEST_F(FortuneWheelTest, EverySpinPaysItsPrizeBeforeTurningAndRestsOnTheSectorThatShowsIt) {
    const Sector sectors[] = {{-45, "400 Gems", 400},  {-90, "350 Gems", 350},  {-135, "300 Gems", 300},
                              {-180, "250 Gems", 250}, {-225, "200 Gems", 200}, {-270, "150 Gems", 150},
                              {-315, "100 Gems", 100}, {0, "50 Gems", 50}};
    std::set<int> seen;
    for (uint32_t seed = 1; seen.size() < std::size(sectors) && seed < 200; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("GemsTotal", 100);
        Random::InitState(seed);
        FortuneWheelManager* wheel = Load();
        wheel->TurnWheel();  // free
        const int prize = wheel->achievedGems;
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 100 + prize);
        EXPECT_EQ(PlayerPrefs::GetInt("SpinFlag"), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("SpinOneTime"), 1);
        EXPECT_FLOAT_EQ(wheel->Circle->transform()->localRotationZ(), 0) << "paid before it turns";
        EXPECT_TRUE(wheel->Turning());
        Seconds(4.1f);
        EXPECT_FALSE(wheel->Turning());
        const Sector* sector = std::find_if(std::begin(sectors), std::end(sectors),
                                            [prize](const Sector& s) { return s.gems == prize; });
        ASSERT_NE(sector, std::end(sectors)) << prize;
        seen.insert(prize);
        EXPECT_FLOAT_EQ(wheel->_startAngle, sector->rest);
        EXPECT_FLOAT_EQ(std::fmod(wheel->Circle->transform()->localRotationZ(), 360.0f), sector->rest);
        EXPECT_EQ(Text("Prize"), sector->text);
        Seconds(3.6f);
        EXPECT_EQ(Text("Count"), std::to_string(100 + prize));
        EXPECT_FALSE(wheel->spinScreen->activeSelf());
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 100 + prize) << "paid once";
    }
    EXPECT_EQ(seen.size(), std::size(sectors));
}

TEST_F(FortuneWheelTest, ADailyTimeResetDuringTheFirstCongratulationCountsItsPrizeAndLeavesTheNextSpinPaid) {
    TestAds::SetState(AdFormat::Rewarded, TestAdState::None);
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
    const float rested = wheel->_finalAngle;
    const std::string due = PlayerPrefs::GetString("SavedDate");
    wheel->TurnWheel();  // the badge asks for an ad, and none is ready
    Seconds(4.5f);
    EXPECT_FLOAT_EQ(wheel->_finalAngle, rested);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), wallet);
    EXPECT_EQ(PlayerPrefs::GetString("SavedDate"), due) << "no spin, so the daily time stays";
}

// The first prize puts the ad badge up at once: a second tap while the free spin turns (the button is
// still shrinking) must not have the player watch an ad for a spin that cannot start.
TEST_F(FortuneWheelTest, ATapWhileTheWheelTurnsAsksForNoAdAndPaysNothing) {
    FortuneWheelManager* wheel = Load();
    MaxMediationManager::Instance();
    Seconds(4);  // the ad manager starts and loads a rewarded ad
    wheel->TurnWheel();
    const int wallet = PlayerPrefs::GetInt("GemsTotal");
    ASSERT_TRUE(BadgeShown());
    Seconds(0.2f);
    wheel->TurnWheel();
    Frames(2);
    EXPECT_FALSE(TestAds::Showing().has_value());
    Seconds(4);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), wallet);
}

// The gem offer (or anything else) changed the wallet after the menu started: the counter counts up
// to the wallet as it is, from what it held before the prize.
TEST_F(FortuneWheelTest, TheCounterCountsUpToTheWalletAsItIsWhenTheCountStarts) {
    PlayerPrefs::SetInt("GemsTotal", 100);
    FortuneWheelManager* wheel = Load();
    wheel->TurnWheel();
    const int first = wheel->achievedGems;
    Seconds(7.7f);
    EXPECT_EQ(Text("Count"), std::to_string(100 + first));

    PlayerPrefs::SetInt("GemsTotal", 1000);  // the gem offer paid meanwhile
    wheel->spinScreen->SetActive(true);
    wheel->CompleteMethod();  // a granted ad starts the second spin
    const int second = wheel->achievedGems;
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 1000 + second);
    Seconds(4.1f + 3.1f);  // the count starts
    Seconds(0.1f);
    EXPECT_GE(std::stoi(Text("Count")), 1000) << "it counts from the wallet, not from the menu's start";
    Seconds(0.5f);
    EXPECT_EQ(Text("Count"), std::to_string(1000 + second));
}

// A prize beyond the largest balance stops there, with a log line; so does any other gem move.
TEST_F(FortuneWheelTest, APrizeOnAFullWalletStopsAtTheLargestBalance) {
    PlayerPrefs::SetInt("GemsTotal", 2147483600);
    FortuneWheelManager* wheel = Load();
    Log();
    wheel->TurnWheel();
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 2147483647);
    EXPECT_TRUE(Logged(Log(), "beyond what the wallet holds"));
    Seconds(7.7f);
    EXPECT_EQ(Text("Count"), "2147483647");
}

// A spin killed at every point between its writes: the next run finds the wallet, the first spin's
// flags and the daily time all as they were, or all with the spin, never a prize without its flags
// (which would make the next spin free again).
TEST_F(FortuneWheelTest, ASpinKilledAtAnyPointPaysItsPrizeOnlyTogetherWithItsFlagsAndDailyTime) {
    TempDir dir;
    FortuneWheelManager* wheel = Load();
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed after change " + std::to_string(killAt));
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("GemsTotal", 100);
        const Ending ending = RunKilledAt(dir.path(), killAt, [&] { wheel->TurnWheel(); });
        ASSERT_NE(ending, Ending::Failed);
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        const int gems = PlayerPrefs::GetInt("GemsTotal");
        const bool flags = PlayerPrefs::GetInt("SpinFlag") == 1 && PlayerPrefs::GetInt("SpinOneTime") == 1;
        const bool dated = PlayerPrefs::HasKey("SavedDate");
        const bool unflagged = !PlayerPrefs::HasKey("SpinFlag") && !PlayerPrefs::HasKey("SpinOneTime");
        PlayerPrefs::Close();
        const bool before = gems == 100 && unflagged && !dated;
        const bool after = gems > 100 && flags && dated;
        if (ending == Ending::Finished) {
            EXPECT_TRUE(after) << gems;
            break;
        }
        EXPECT_TRUE(before || after) << gems << " flags " << flags << " dated " << dated;
    }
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
