// The key table: what every key reads as on a fresh store, the item unlock keys and the stored date.
#include "Scripts/PrefsKeys.h"
#include "game_state_fixture.h"
#include "storage/player_prefs.h"

namespace {
// Checks the stored keys from both sides: values set through a key are read back from PlayerPrefs
// by name, and raw values planted there are read through the key. Tests that compare with the
// current time pin the clock, and TearDown lifts the pin before the shared clean-up, so a fixed
// time does not carry over into later tests.
class PrefsKeysTest : public GameStateTest {
  protected:
    void TearDown() override {
        DateTime::SetNowOverride(std::nullopt);
        GameStateTest::TearDown();
    }
};
}  // namespace

TEST_F(PrefsKeysTest, EveryKeyReadsAsItsDefaultOnAFreshStore) {
    using namespace PrefsKeys;
    struct Case {
        const IntKey& key;
        int expected;
    };
    // Only Music and Sound read as 1 here; the other whole-number keys read as 0.
    for (const Case& c : {Case{GemsTotal, 0}, Case{Once, 0}, Case{Volume, 0}, Case{Music, 1}, Case{Sound, 1},
                          Case{SpinOneTime, 0}, Case{SpinFlag, 0}, Case{ButtonCheck, 0}, Case{ad_variable, 0},
                          Case{REMOVE_ADS, 0}, Case{cn, 0}, Case{adss, 0}, Case{KEY2, 0}})
        EXPECT_EQ(c.key.Get(), c.expected) << c.key.key;
    EXPECT_EQ(PlayerName.Get(), "");
    EXPECT_FALSE(DailySpin.Present());
    EXPECT_FALSE(ItemPurchased("Lehenga_3"));
    EXPECT_FALSE(ItemUnlockedByAd("Lehenga_3"));
    const DateTime now = *DateTime::FromParts(2026, 12, 23, 15, 4, 5);
    // SavedDate falls back to the current time, so the clock is pinned to give the comparison an
    // exact value.
    DateTime::SetNowOverride(now);
    EXPECT_EQ(SavedDate.Get(), now);
    // Reading never writes a default.
    EXPECT_FALSE(PlayerPrefs::HasKey("Music"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedDate"));
}

TEST_F(PrefsKeysTest, KeysHoldWhatIsWrittenUnderTheirOwnNames) {
    PrefsKeys::Music.Set(0);
    PrefsKeys::REMOVE_ADS.Set(1);
    PrefsKeys::PlayerName.Set("Asha");
    // The fallback 7 differs from the written 0 and from the key's default 1, so a missing entry
    // could not pass for the stored value.
    EXPECT_EQ(PlayerPrefs::GetInt("Music", 7), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("REMOVE_ADS"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Asha");
    PlayerPrefs::SetString("DailySpin", "");
    EXPECT_TRUE(PrefsKeys::DailySpin.Present());
}

TEST_F(PrefsKeysTest, ItemUnlockKeysAreTheItemNameWithAndWithoutPurchased) {
    PrefsKeys::SetItemPurchased("Saree_2");
    PrefsKeys::SetItemUnlockedByAd("Heel_4");
    EXPECT_EQ(PlayerPrefs::GetInt("Saree_2_purchased"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Heel_4"), 1);
    EXPECT_TRUE(PrefsKeys::ItemPurchased("Saree_2"));
    // Buying writes Saree_2_purchased and leaves the plain Saree_2 entry, which the ad unlock
    // uses, unset.
    EXPECT_FALSE(PrefsKeys::ItemUnlockedByAd("Saree_2"));
    EXPECT_TRUE(PrefsKeys::ItemUnlockedByAd("Heel_4"));
    EXPECT_FALSE(PrefsKeys::ItemPurchased("Heel_4"));
    PlayerPrefs::SetInt("Bag_1_purchased", 2);  // only 1 unlocks
    EXPECT_FALSE(PrefsKeys::ItemPurchased("Bag_1"));
}

TEST_F(PrefsKeysTest, SavedDateIsStoredAsDateTextAndABadTextReadsAsNow) {
    const DateTime due = *DateTime::FromParts(2026, 12, 24, 9, 30, 0);
    PrefsKeys::SavedDate.Set(due);
    // Month first, on a 12-hour clock, with no leading zero on the hour.
    EXPECT_EQ(PlayerPrefs::GetString("SavedDate"), "12/24/2026 9:30:00 AM");
    EXPECT_EQ(PrefsKeys::SavedDate.Get(), due);

    // A day earlier than the date stored above, so the fallback cannot be mistaken for the old
    // value.
    const DateTime now = *DateTime::FromParts(2026, 12, 23, 15, 4, 5);
    DateTime::SetNowOverride(now);
    PlayerPrefs::SetString("SavedDate", "tomorrow");
    Log();
    EXPECT_EQ(PrefsKeys::SavedDate.Get(), now);
    EXPECT_TRUE(
        Logged(Log(), "The stored \"SavedDate\" is not a date (\"tomorrow\"); using the current time"));
}

// A whole-number key that holds a text reads as its default, and says so.
TEST_F(PrefsKeysTest, AWholeNumberKeyHoldingATextReadsAsItsDefaultWithALogLine) {
    // The text looks like a number but is not parsed: the stored type decides, so the key gives 0
    // and not 777.
    PlayerPrefs::SetString("GemsTotal", "777");
    // Music defaults to 1, which shows that the fallback is the key's own default and not a plain
    // 0.
    PlayerPrefs::SetString("Music", "off");
    Log();
    EXPECT_EQ(PrefsKeys::GemsTotal.Get(), 0);
    EXPECT_EQ(PrefsKeys::Music.Get(), 1);
    // Log empties the log, so its lines are kept for both checks.
    const std::vector<std::string> lines = Log();
    EXPECT_TRUE(Logged(lines, "\"GemsTotal\" is the text \"777\", not a whole number; it reads as 0"));
    EXPECT_TRUE(Logged(lines, "\"Music\" is the text \"off\", not a whole number; it reads as 1"));
}
