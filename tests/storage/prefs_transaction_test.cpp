// Changes of several keys made as one: a process killed at any point between their writes leaves all
// of them or none, and a commit the disk refuses leaves none.
#include <sys/resource.h>

#include <string>

#include <gtest/gtest.h>

#include "core/log.h"
#include "kill_points.h"
#include "temp_dir.h"

namespace {

class PrefsTransactionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Debug::SetEcho(false);
        ASSERT_FALSE(dir.path().empty());
    }
    void TearDown() override {
        PlayerPrefs::Close();
        Debug::SetEcho(true);
    }
    void Seed() {
        ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("GemsTotal", 500);
        PlayerPrefs::SetString("SavedDate", "before");
        PlayerPrefs::Close();
    }
    // The keys of the change below: "old" as seeded, "new" as the change leaves them, or "torn".
    std::string State() {
        EXPECT_TRUE(PlayerPrefs::Open(dir.path()));
        const int gems = PlayerPrefs::GetInt("GemsTotal");
        const bool bought = PlayerPrefs::GetInt("Lehenga_3_purchased") == 1;
        const bool flag = PlayerPrefs::GetInt("SpinFlag") == 1;
        const std::string date = PlayerPrefs::GetString("SavedDate");
        PlayerPrefs::Close();
        if (gems == 500 && !bought && !flag && date == "before") return "old";
        if (gems == 300 && bought && flag && date == "after") return "new";
        return "torn: " + std::to_string(gems) + " " + std::to_string(bought) + " " + std::to_string(flag) +
               " " + date;
    }

    TempDir dir;
};

// Four writes, the last in a nested scope, then the commit of the outer scope: five points to kill at.
void Purchase() {
    PlayerPrefs::Transaction purchase;
    PlayerPrefs::SetInt("GemsTotal", PlayerPrefs::GetInt("GemsTotal") - 200);
    PlayerPrefs::SetInt("Lehenga_3_purchased", 1);
    PlayerPrefs::SetString("SavedDate", "after");
    {
        PlayerPrefs::Transaction inner;
        PlayerPrefs::SetInt("SpinFlag", 1);
    }
    if (PlayerPrefs::GetInt("GemsTotal") != 300) _exit(5);  // the scope reads its own changes
}

TEST_F(PrefsTransactionTest, AKillAtEveryPointBetweenItsWritesLeavesAllOfThemOrNone) {
    int kills = 0;
    for (int killAt = 1;; ++killAt) {
        SCOPED_TRACE("killed after change " + std::to_string(killAt));
        Seed();
        const Ending ending = RunKilledAt(dir.path(), killAt, Purchase);
        ASSERT_NE(ending, Ending::Failed);
        if (ending == Ending::Finished) {
            EXPECT_EQ(State(), "new");
            break;
        }
        ++kills;
        // Only the commit, the fifth change, makes the writes before it count.
        EXPECT_EQ(State(), killAt < 5 ? "old" : "new");
    }
    EXPECT_EQ(kills, 5) << "four writes and one commit";
}

// A disk that takes no more bytes (a file size limit of 0 after the log was folded away) refuses the
// commit: nothing of the change is in the file, and the run goes on with the new values.
TEST_F(PrefsTransactionTest, ACommitTheDiskRefusesLeavesNoneOfItsKeys) {
    Seed();
    PlayerPrefs::Close();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!PlayerPrefs::Open(dir.path())) _exit(3);
        PlayerPrefs::Save();
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(4);
        Debug::TakeLines();
        Purchase();
        bool told = false;
        for (const std::string& line : Debug::TakeLines())
            told = told || line.find("none of it is saved") != std::string::npos;
        _exit(!told ? 6 : PlayerPrefs::GetInt("GemsTotal") == 300 ? 0 : 7);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(State(), "old");
}

}  // namespace
