// The store's values: round trips, defaults, one type per key, deletes. Each case runs on the store in
// memory and on the file store, where values are also read back after reopening the file.
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "core/log.h"
#include "storage/player_prefs.h"
#include "temp_dir.h"

namespace {

// Checks what PlayerPrefs gives back after writes, running the same cases against either store.
// The test parameter picks the store: SetUp opens a file in the case's own directory or empties
// the memory store, and a case then writes, usually calls Reopen, and reads. PlayerPrefs and Debug
// are shared by the whole process, so the fixture closes the store on both sides of a case and
// drops log lines from the setup. The one case outside the fixture needs a store that nobody has
// opened.
enum class Backing { Memory, File };

class PrefsValues : public ::testing::TestWithParam<Backing> {
  protected:
    void SetUp() override {
        Debug::SetEcho(false);
        // A store left open by an earlier case would otherwise carry its values into this one.
        PlayerPrefs::Close();
        if (GetParam() == Backing::File) {
            ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        } else {
            // The first use without Open logs a line of its own, which the TakeLines below
            // discards.
            PlayerPrefs::DeleteAll();
        }
        Debug::TakeLines();
    }
    void TearDown() override {
        // Runs while dir still exists: the fixture's members are destroyed only after TearDown.
        PlayerPrefs::Close();
        Debug::SetEcho(true);
    }
    // On disk, starts over from the file; in memory there is nothing to reopen.
    void Reopen() {
        if (GetParam() == Backing::File) {
            PlayerPrefs::Close();
            // A failed ASSERT leaves only Reopen; the calling case carries on with its reads.
            ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        }
    }

    // One per case, as gtest builds a new fixture for each; Reopen therefore finds the file this
    // case wrote.
    TempDir dir;
};

INSTANTIATE_TEST_SUITE_P(Stores, PrefsValues, ::testing::Values(Backing::Memory, Backing::File),
                         [](const auto& info) { return info.param == Backing::File ? "File" : "Memory"; });

TEST(PrefsInMemory, FirstUseWithoutOpenKeepsValuesInMemoryAndSaysSoOnce) {
    Debug::SetEcho(false);
    PlayerPrefs::Close();
    // Emptied here so that the single line counted below comes from the three calls that follow.
    Debug::TakeLines();
    PlayerPrefs::SetInt("GemsTotal", 150);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 150);
    EXPECT_EQ(PlayerPrefs::StoreFile(), "");
    auto lines = Debug::TakeLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("in memory"), std::string::npos) << lines[0];
    PlayerPrefs::Close();
    Debug::SetEcho(true);
}

TEST_P(PrefsValues, IntsRoundTrip) {
    // The last key needs its explicit length: built from the bare literal it would stop at the NUL
    // and become "nul".
    const struct {
        std::string key;
        int value;
    } cases[] = {
        {"GemsTotal", 150},
        {"zero", 0},
        {"negative", -42},
        {"max", INT_MAX},
        {"min", INT_MIN},
        {"", 7},
        {"Lehenga_3_purchased", 1},
        {"'; DROP TABLE prefs; --", 9},
        {std::string("nul\0key", 7), 5},
    };
    // All keys are written before the first read, so a key that overwrote another would show.
    for (const auto& c : cases) PlayerPrefs::SetInt(c.key, c.value);
    Reopen();
    for (const auto& c : cases) {
        // 12345 is not among the stored values, so an absent key cannot pass for a stored one, not
        // even for 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, 12345), c.value) << c.key;
        EXPECT_EQ(PlayerPrefs::Lookup(c.key), PrefValue(c.value)) << c.key;
    }
    EXPECT_FALSE(PlayerPrefs::HasKey("nul")) << "a key is not cut at a NUL byte";
}

TEST_P(PrefsValues, TextsRoundTrip) {
    const struct {
        std::string key;
        std::string value;
    } cases[] = {
        {"PlayerName", "You"},
        {"empty", ""},
        {"SavedDate", "12/23/2026 3:04:05 PM"},
        {"unicode", "दुल्हन \xF0\x9F\x92\x8D"},
        {"quotes", "it's \"quoted\" -- ;"},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
    };
    for (const auto& c : cases) PlayerPrefs::SetString(c.key, c.value);
    Reopen();
    for (const auto& c : cases) {
        // For the "empty" case this tells a stored empty text from an absent key, which would read
        // as "default".
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "default"), c.value) << c.key;
        EXPECT_EQ(PlayerPrefs::Lookup(c.key), PrefValue(c.value)) << c.key;
    }
}

TEST_P(PrefsValues, AbsentKeysReadAsTheirDefaults) {
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Music", 1), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "");
    EXPECT_EQ(PlayerPrefs::GetString("SavedDate", "now"), "now");
    EXPECT_FALSE(PlayerPrefs::HasKey("DailySpin"));
    EXPECT_EQ(PlayerPrefs::Lookup("DailySpin"), PrefValue{});
}

TEST_P(PrefsValues, AKeyHoldsOneTypeAndTheOtherReadsAsDefault) {
    // The key goes from int to text and back to int; each write replaces the type along with the
    // value, and a read of the other type converts nothing.
    PlayerPrefs::SetInt("k", 3);
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");

    PlayerPrefs::SetString("k", "three");
    Reopen();
    EXPECT_EQ(PlayerPrefs::Lookup("k"), PrefValue(std::string("three")));
    EXPECT_EQ(PlayerPrefs::GetInt("k", -1), -1);

    PlayerPrefs::SetInt("k", 4);
    Reopen();
    EXPECT_EQ(PlayerPrefs::Lookup("k"), PrefValue(4));
    EXPECT_EQ(PlayerPrefs::GetString("k", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("k"));
}

TEST_P(PrefsValues, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetString("b", "two");
    PlayerPrefs::SetInt("c", 3);

    PlayerPrefs::DeleteKey("a");
    // Deleting an absent key must leave the others alone; "b" is checked after the reopen.
    PlayerPrefs::DeleteKey("never-written");
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("a", 8), 8);
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));

    PlayerPrefs::DeleteAll();
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    // The store takes new values after being emptied.
    PlayerPrefs::SetInt("a", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 5);
}

}  // namespace
