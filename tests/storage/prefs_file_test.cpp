// The store on disk: reopening, durability against a killed process, damaged files and unusable folders.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/log.h"
#include "storage/player_prefs.h"
#include "temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Checks the store on disk by what a later start finds in it: after a normal close, after a kill,
// and after the file was damaged, locked or made unwritable. Most tests fill a store, close it,
// alter its file or rights by hand, open it again and compare values, log lines and raw bytes.
// PlayerPrefs is one store for the whole process, so it is closed before a fork or a change made
// from outside. Checks that run in a child report through its exit status, because a test failure
// recorded there would not reach the parent.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed by the end of this statement and the
    // bytes are there for whoever opens the file next.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Lists the files that were moved aside. A log moved along with its file ends in "-wal" and is
// skipped, so one damaged store counts as one copy.
std::vector<fs::path> DamagedCopies(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir))
        if (const std::string name = entry.path().filename().string();
            name.starts_with("prefs.sqlite3.damaged-") && !name.ends_with("-wal"))
            found.push_back(entry.path());
    return found;
}

// Both texts must stand in the same line. The default empty `b` is found in any line, so then only
// `a` counts.
bool AnyLineHas(const std::vector<std::string>& lines, const std::string& a, const std::string& b = "") {
    for (const auto& line : lines)
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
    return false;
}

// Runs `body` in a child process that, when the tests run as root, drops to an ordinary user for whom
// permissions count; returns its exit status (0 when every check of the body held).
int ExitStatusAsOrdinaryUser(const std::function<int()>& body) {
    // An open SQLite connection must not be carried across a fork.
    PlayerPrefs::Close();
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        // The group has to change first, since a process that has given up root may no longer
        // change it. Status 10 reports that the switch failed.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        // _exit ends the child here. Returning would run the rest of the test a second time, and a
        // plain exit could print output buffered by the parent twice.
        _exit(body());
    }
    int status = 0;
    // A child ended by a signal gives -1, which differs from every exit status.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // With an empty path File() would be relative, and the tests would work in the current
        // folder.
        ASSERT_FALSE(dir.path().empty());
        Debug::SetEcho(false);
        // Drops lines left by earlier code, so that a match found later belongs to this test.
        Debug::TakeLines();
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the store lets go of its file before
        // `dir` ends.
        PlayerPrefs::Close();
        Debug::SetEcho(true);
    }
    fs::path File() const { return dir.path() / "prefs.sqlite3"; }

    TempDir dir;
};

TEST_F(PrefsFileTest, OpenCreatesTheFoldersAndTheFileOutlivesTheProcessState) {
    const std::string dataDir = dir / "nested/bridal-duel";
    ASSERT_TRUE(PlayerPrefs::Open(dataDir));
    EXPECT_EQ(PlayerPrefs::StoreFile(), dataDir + "/prefs.sqlite3");
    PlayerPrefs::SetInt("REMOVE_ADS", 1);
    PlayerPrefs::Save();
    // Written after Save, so this value shows that Close keeps what was not saved explicitly.
    PlayerPrefs::SetString("PlayerName", "Meera");
    PlayerPrefs::Close();
    EXPECT_FALSE(fs::exists(dataDir + "/prefs.sqlite3-wal")) << "closing folds the log into the file";

    ASSERT_TRUE(PlayerPrefs::Open(dataDir));
    EXPECT_EQ(PlayerPrefs::GetInt("REMOVE_ADS"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Meera");
    EXPECT_TRUE(DamagedCopies(dataDir).empty());
}

TEST_F(PrefsFileTest, EveryWriteSurvivesAProcessKilledRightAfterIt) {
    constexpr int kKeys = 100;
    PlayerPrefs::Close();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!PlayerPrefs::Open(dir.path())) _exit(3);
        // Neither Save nor Close is called in this loop: all 200 writes have to reach the file on
        // their own.
        for (int i = 0; i < kKeys; ++i) {
            PlayerPrefs::SetInt("int_" + std::to_string(i), i * 7);
            PlayerPrefs::SetString("text_" + std::to_string(i), "value " + std::to_string(i));
        }
        // SIGKILL cannot be caught, so no handler or destructor gets a chance to write anything
        // late. Status 4 would mean that the signal did not end the process.
        raise(SIGKILL);
        _exit(4);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    for (int i = 0; i < kKeys; ++i) {
        // The default of -1 tells a lost key from int_0, whose stored value is 0.
        EXPECT_EQ(PlayerPrefs::GetInt("int_" + std::to_string(i), -1), i * 7) << i;
        EXPECT_EQ(PlayerPrefs::GetString("text_" + std::to_string(i)), "value " + std::to_string(i)) << i;
    }
}

TEST_F(PrefsFileTest, AnEmptyFileIsAFreshStore) {
    // SQLite takes a file of zero bytes as a new database, unlike the single byte in OneByte,
    // which counts as damage.
    WriteAll(File(), "");
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("Once", 1);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("Once"), 1);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// Each case leaves a file in place of a good store.
struct Damage {
    const char* name;
    // Gets the path the store will use and must leave the store closed, because the test reads the
    // raw bytes next.
    void (*make)(const fs::path& file);
};

void Garbage(const fs::path& file) {
    WriteAll(file, "these are not the bytes of a database\n");
}

void HeaderThenGarbage(const fs::path& file) {
    // The length of 16 keeps the final NUL, which is part of SQLite's signature. The file
    // therefore looks right at its start and wrong only after it.
    std::string bytes("SQLite format 3\0", 16);
    bytes += std::string(8000, '\x5a');
    WriteAll(file, bytes);
}

void Truncated(const fs::path& file) {
    ASSERT_TRUE(PlayerPrefs::Open(file.parent_path()));
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key_" + std::to_string(i), std::string(200, 'v'));
    PlayerPrefs::Close();
    // 400 values of 200 bytes fill many pages. Half the size plus 100 bytes drops a large part of
    // them and ends inside a page.
    fs::resize_file(file, fs::file_size(file) / 2 + 100);
}

// A damaged file with its write-ahead log beside it: opening must not fold the log into the file, and
// the log goes aside with it.
void TruncatedWithLog(const fs::path& file) {
    ASSERT_TRUE(PlayerPrefs::Open(file.parent_path()));
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key_" + std::to_string(i), std::string(200, 'v'));
    PlayerPrefs::Save();
    for (int i = 0; i < 400; i += 10) PlayerPrefs::SetInt("key_" + std::to_string(i), i);
    // The log is copied while the store is open, because closing removes it; the copy is put back
    // once the file has been cut.
    fs::copy_file(file.string() + "-wal", file.string() + ".kept-wal");
    PlayerPrefs::Close();
    fs::resize_file(file, fs::file_size(file) / 2 + 100);
    fs::rename(file.string() + ".kept-wal", file.string() + "-wal");
}

void OneByte(const fs::path& file) {
    WriteAll(file, "x");
}

// The game's own store with something added that would drop or hide its writes.
void StoreWith(const fs::path& file, const char* sql) {
    ASSERT_TRUE(PlayerPrefs::Open(file.parent_path()));
    PlayerPrefs::SetInt("key_1", 1);
    PlayerPrefs::Close();
    // The statement runs on its own connection after the store was closed, so the change waits in
    // the file for the next start.
    RunSql(file, sql);
}

void TriggerThatDeletesRows(const fs::path& file) {
    // Each insert would succeed and then empty the table, so writes would seem to work and be gone
    // at the next start.
    StoreWith(file, "CREATE TRIGGER forget AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END");
}

void ViewBesideTheTable(const fs::path& file) {
    // A view changes no row, yet a store with anything beside its own table is not accepted as the
    // game's.
    StoreWith(file, "CREATE VIEW everything AS SELECT * FROM prefs");
}

void IndexBesideTheTable(const fs::path& file) {
    StoreWith(file, "CREATE INDEX by_value ON prefs (value)");
}

void OtherTables(const fs::path& file) {
    RunSql(file, "CREATE TABLE scores (name TEXT, points INTEGER)");
}

void OtherLayout(const fs::path& file) {
    // The table has the right name but another definition, so finding a table called prefs is not
    // enough to accept the file.
    RunSql(file, "CREATE TABLE prefs (key TEXT, value REAL)");
}

// Deriving from PrefsFileTest gives the parameterized tests the same folder, log handling and
// File().
class DamagedStore : public PrefsFileTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideAndAFreshStoreStarts) {
    GetParam().make(File());
    const std::string before = ReadAll(File());
    // A log that does not exist reads as an empty string, and the check of the moved log is then
    // skipped.
    const std::string logBefore = ReadAll(File().string() + "-wal");
    // Some makers open the store themselves; their lines must not be mistaken for those of the
    // opening under test.
    Debug::TakeLines();

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    std::vector<fs::path> copies = DamagedCopies(dir.path());
    ASSERT_EQ(copies.size(), 1u);
    // The comparison sits inside EXPECT_TRUE so that a failure does not print the whole binary
    // file.
    EXPECT_TRUE(ReadAll(copies[0]) == before) << "the damaged bytes are kept as they were";
    if (!logBefore.empty()) {
        EXPECT_TRUE(ReadAll(copies[0].string() + "-wal") == logBefore) << "the log goes with them";
    }
    // The space after the path keeps the copy's longer name, which begins with the same path, from
    // matching in its place. The line has to name both files.
    EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), File().string() + " ", copies[0].string()));

    // Several cases start from a real store that held key_1, and the truncated ones held key_10
    // too. Finding either would mean that old content leaked into the fresh store.
    EXPECT_FALSE(PlayerPrefs::HasKey("key_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("key_10"));
    PlayerPrefs::SetInt("GemsTotal", 30);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 30);
    // Still one copy: the replacement is accepted at the next start and not moved aside in its
    // turn.
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStore,
    ::testing::Values(Damage{"Garbage", Garbage}, Damage{"HeaderThenGarbage", HeaderThenGarbage},
                      Damage{"Truncated", Truncated}, Damage{"TruncatedWithLog", TruncatedWithLog},
                      Damage{"OtherTables", OtherTables}, Damage{"OtherLayout", OtherLayout},
                      Damage{"OneByte", OneByte}, Damage{"TriggerThatDeletesRows", TriggerThatDeletesRows},
                      Damage{"ViewBesideTheTable", ViewBesideTheTable},
                      Damage{"IndexBesideTheTable", IndexBesideTheTable}),
    [](const auto& info) { return std::string(info.param.name); });

// 1099511627781 is 2^40 + 5, so cutting it to 32 bits would show a believable 5. -2147483649 is
// one below the smallest int, while the two limits themselves must still read.
TEST_F(PrefsFileTest, StoredValuesTheGameCannotHoldReadAsAbsentAndStayInTheFile) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::Close();
    RunSql(File(),
           "INSERT INTO prefs VALUES ('GemsTotal', 1099511627781), ('Low', -2147483649), "
           "('Highest', 2147483647), ('Lowest', -2147483648)");
    Debug::TakeLines();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    const std::vector<std::string> lines = Debug::TakeLines();
    for (const char* key : {"GemsTotal", "Low"}) {
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        // The caller's own default comes back, as for a key that was never written.
        EXPECT_EQ(PlayerPrefs::GetInt(key, -7), -7) << key;
        EXPECT_TRUE(AnyLineHas(lines, std::string("\"") + key + "\"", "reads as absent")) << key;
    }
    EXPECT_TRUE(AnyLineHas(lines, "GemsTotal", "1099511627781"));
    EXPECT_EQ(PlayerPrefs::GetInt("Highest"), 2147483647);
    EXPECT_EQ(PlayerPrefs::GetInt("Lowest"), -2147483648);
    PlayerPrefs::Close();

    // The row is read through SQLite directly, because PlayerPrefs reports the key as absent
    // whether or not the row is still there.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'GemsTotal'", -1, &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int64(query, 0), 1099511627781) << "left in the file as it was";
    sqlite3_finalize(query);
    sqlite3_close(db);
}

// A key stored as bytes or a number is another key than the game's text: read as the game's key, it
// would win over the value the game writes next, and that value would be lost at the next start.
TEST_F(PrefsFileTest, RowsWhoseKeyIsNotATextReadAsAbsentAndDoNotHideWhatTheGameWrites) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::Close();
    // The cast keeps the same letters but stores them as a blob, which SQLite never treats as
    // equal to a text. 'Volume' has an ordinary key and shows that good rows beside the odd ones
    // still load.
    RunSql(File(),
           "INSERT INTO prefs VALUES (CAST('GemsTotal' AS BLOB), 150), (CAST('Once' AS BLOB), 1), "
           "('Volume', 1)");
    Debug::TakeLines();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    const std::vector<std::string> lines = Debug::TakeLines();
    EXPECT_FALSE(PlayerPrefs::HasKey("GemsTotal"));
    EXPECT_FALSE(PlayerPrefs::HasKey("Once"));
    EXPECT_TRUE(AnyLineHas(lines, "\"GemsTotal\"", "not stored as a text"));
    EXPECT_EQ(PlayerPrefs::GetInt("Volume"), 1);
    // This adds a row with a text key while the blob row with 150 remains, so the next start meets
    // both and must return 42.
    PlayerPrefs::SetInt("GemsTotal", 42);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 42) << "the game's own write survives the restart";
    PlayerPrefs::Close();
}

// A store the player cannot write: the file itself, or the folder SQLite keeps its log in. Run in a
// child that drops to an ordinary user, for whom the permissions count.
TEST_F(PrefsFileTest, AStoreThatCannotBeWrittenIsReadAndItsChangesLastTheRun) {
    for (const bool folderLocked : {false, true}) {
        SCOPED_TRACE(folderLocked ? "read-only folder" : "read-only file");
        const fs::path data = dir.path() / (folderLocked ? "folder" : "file");
        ASSERT_TRUE(PlayerPrefs::Open(data.string()));
        PlayerPrefs::SetInt("GemsTotal", 120);
        PlayerPrefs::SetString("PlayerName", "Meera");
        PlayerPrefs::Close();
        const fs::path file = data / "prefs.sqlite3";
        // The ordinary user needs to pass through the parent folder. Otherwise the opening would
        // fail on the path and not on the right being tested.
        fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
        // Only one thing is locked at a time: a read-only file in an open folder, or a writable
        // file in a folder where nothing can be created.
        fs::permissions(file, folderLocked
                                  ? fs::perms::all
                                  : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        fs::permissions(data, folderLocked
                                  ? fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec
                                  : fs::perms::all);
        // Each check has its own exit status, so a failure names the step: 11 for the result of
        // Open, 12 for the log line, 13 for the stored values and 14 for the value changed in
        // memory.
        EXPECT_EQ(ExitStatusAsOrdinaryUser([&] {
                      Debug::TakeLines();
                      // Open returns false although the values are readable: its result tells
                      // whether changes will be saved.
                      if (PlayerPrefs::Open(data.string())) return 11;
                      if (!AnyLineHas(Debug::TakeLines(), file.string(), "will not be saved")) return 12;
                      if (PlayerPrefs::GetInt("GemsTotal") != 120 ||
                          PlayerPrefs::GetString("PlayerName") != "Meera")
                          return 13;
                      PlayerPrefs::SetInt("GemsTotal", 5);
                      return PlayerPrefs::GetInt("GemsTotal") == 5 ? 0 : 14;
                  }),
                  0);
        // The rights are given back first, so that this process can open the store for writing
        // again.
        fs::permissions(data, fs::perms::owner_all);
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        ASSERT_TRUE(PlayerPrefs::Open(data.string()));
        EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 120) << "the file is as it was";
        EXPECT_TRUE(DamagedCopies(data).empty());
        PlayerPrefs::Close();
    }
}

// Byte 18 of the header is the format version needed to write the file; SQLite only reads a file
// that asks for a newer one.
TEST_F(PrefsFileTest, AStoreInAFormatThatCanOnlyBeReadIsReadAndItsChangesLastTheRun) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("GemsTotal", 120);
    PlayerPrefs::Close();
    std::string bytes = ReadAll(File());
    // 42 is above the versions SQLite can write. The version needed for reading is the separate
    // byte 19, which stays as it was, so the content can still be read.
    bytes[18] = 42;
    WriteAll(File(), bytes);
    Debug::TakeLines();

    EXPECT_FALSE(PlayerPrefs::Open(dir.path()));
    EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), File().string(), "will not be saved"));
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 120);
    PlayerPrefs::SetInt("GemsTotal", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 5);
    EXPECT_TRUE(Debug::TakeLines().empty()) << "no write is tried, so none fails";
    PlayerPrefs::Close();
    EXPECT_TRUE(ReadAll(File()) == bytes) << "the file is as it was";
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

TEST_F(PrefsFileTest, AFolderThatCannotBeCreatedFallsBackToMemory) {
    // An ordinary file stands where the path needs a folder, so creating the folders fails even
    // for root and no change of user is needed.
    WriteAll(dir.path() / "plain-file", "x");
    const std::string dataDir = dir / "plain-file/bridal-duel";
    EXPECT_FALSE(PlayerPrefs::Open(dataDir));
    EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), dataDir, "in memory"));
    // An empty name is how the store reports that it runs without a file.
    EXPECT_EQ(PlayerPrefs::StoreFile(), "");
    PlayerPrefs::SetInt("GemsTotal", 5);
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 5);
}

TEST_F(PrefsFileTest, AFolderThatCannotBeWrittenFallsBackToMemory) {
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    // The folder can be entered and listed but not written, so the failure comes from creating the
    // store and not from reaching the folder.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                fs::perms::others_exec);
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    EXPECT_EQ(ExitStatusAsOrdinaryUser([&] {
                  if (PlayerPrefs::Open(locked.string())) return 11;
                  if (!AnyLineHas(Debug::TakeLines(), locked.string(), "in memory")) return 12;
                  if (!PlayerPrefs::StoreFile().empty()) return 13;
                  PlayerPrefs::SetInt("GemsTotal", 5);
                  return PlayerPrefs::GetInt("GemsTotal") == 5 ? 0 : 14;
              }),
              0);
    EXPECT_FALSE(fs::exists(locked / "prefs.sqlite3"));
}

// A second process on a folder in use gets no file to write: its changes would overwrite the first
// one's. It runs in memory and says why; once the first has ended, the folder is free again.
TEST_F(PrefsFileTest, ASecondProcessOnAFolderInUseGetsNoFileUntilTheFirstEnds) {
    // `ready` tells the parent that the child holds the store, and `done` tells the child that the
    // parent has finished its attempt. Without both, the two openings could miss each other.
    int ready[2], done[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(done), 0);
    PlayerPrefs::Close();
    const pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        if (!PlayerPrefs::Open(dir.path())) _exit(3);
        PlayerPrefs::SetInt("GemsTotal", 300);
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1 || read(done[0], &byte, 1) != 1) _exit(4);
        // The child reads back its own 300 and adds 30. A final 330 shows that the parent's 130
        // never reached the file.
        PlayerPrefs::SetInt("GemsTotal", PlayerPrefs::GetInt("GemsTotal") + 30);
        // The child leaves without calling Close, so its hold on the folder has to end with the
        // process itself.
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    EXPECT_FALSE(PlayerPrefs::Open(dir.path()));
    EXPECT_TRUE(PlayerPrefs::HeldByAnotherCopy());
    EXPECT_TRUE(AnyLineHas(Debug::TakeLines(), dir.path().string(), "in use by another running copy"));
    EXPECT_EQ(PlayerPrefs::StoreFile(), "");
    PlayerPrefs::SetInt("GemsTotal", 130);
    PlayerPrefs::Close();
    ASSERT_EQ(write(done[1], &byte, 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    for (int fd : {ready[0], ready[1], done[0], done[1]}) close(fd);

    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    EXPECT_FALSE(PlayerPrefs::HeldByAnotherCopy());
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 330) << "the first process's writes stand";
}

// A store that cannot be opened for a reason other than its content is left exactly as it is: not
// moved aside, not replaced, and it holds its gems once the reason is gone.
struct Unreadable {
    const char* name;
    // Makes the store unreadable, checks the opening, and undoes it; returns 0 when every check held.
    int (*open)(const fs::path& data);
};

int OpenAsOrdinaryUserWithoutPermissions(const fs::path& data) {
    const fs::path file = data / "prefs.sqlite3";
    fs::permissions(data.parent_path(), fs::perms::others_exec, fs::perm_options::add);
    // The folder is opened fully so that the file's own missing rights are the only obstacle.
    fs::permissions(data, fs::perms::all);
    fs::permissions(file, fs::perms::none);
    const int status = ExitStatusAsOrdinaryUser([&] {
        if (PlayerPrefs::Open(data.string())) return 11;
        if (!AnyLineHas(Debug::TakeLines(), file.string(), "cannot use")) return 12;
        // The default 0, not the stored 777: nothing could be read, unlike a store that merely
        // cannot be written.
        return PlayerPrefs::GetInt("GemsTotal") == 0 ? 0 : 13;
    });
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(data, fs::perms::owner_all);
    return status;
}

// Another program holds the file's exclusive lock (the game waits for it for two seconds).
int OpenWhileAnotherProgramLocksIt(const fs::path& data) {
    sqlite3* other = nullptr;
    if (sqlite3_open((data / "prefs.sqlite3").c_str(), &other) != SQLITE_OK) return 20;
    // The UPDATE sets the value to itself, so the other connection has a write under way without
    // altering the content, and the rollback below discards it before the bytes are compared.
    const bool locked = sqlite3_exec(other,
                                     "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                     "UPDATE prefs SET value = value WHERE key = 'GemsTotal'",
                                     nullptr, nullptr, nullptr) == SQLITE_OK;
    // Once a step fails, the later checks are skipped but the cleanup below still runs, and the
    // first failing status is returned.
    int status = locked ? 0 : 21;
    Debug::TakeLines();
    if (!status && PlayerPrefs::Open(data.string())) status = 22;
    if (!status && !AnyLineHas(Debug::TakeLines(), (data / "prefs.sqlite3").string(), "cannot use"))
        status = 23;
    PlayerPrefs::Close();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    return status;
}

class UnreadableStore : public PrefsFileTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableStore, IsLeftAsItIsAndTheRunDoesNotSave) {
    const fs::path data = dir.path() / "data";
    ASSERT_TRUE(PlayerPrefs::Open(data.string()));
    PlayerPrefs::SetInt("GemsTotal", 777);
    PlayerPrefs::Close();
    const std::string before = ReadAll(data / "prefs.sqlite3");

    // The callback removes the obstacle before it returns, so the checks that follow see the store
    // as the next normal start would.
    EXPECT_EQ(GetParam().open(data), 0);
    EXPECT_TRUE(DamagedCopies(data).empty());
    EXPECT_TRUE(ReadAll(data / "prefs.sqlite3") == before);
    ASSERT_TRUE(PlayerPrefs::Open(data.string()));
    EXPECT_EQ(PlayerPrefs::GetInt("GemsTotal"), 777);
}

INSTANTIATE_TEST_SUITE_P(Reasons, UnreadableStore,
                         ::testing::Values(Unreadable{"NoPermissions", OpenAsOrdinaryUserWithoutPermissions},
                                           Unreadable{"LockedByAnotherProgram",
                                                      OpenWhileAnotherProgramLocksIt}),
                         [](const auto& info) { return std::string(info.param.name); });

// A full disk: no file may grow (a file size limit of 0, in a child), so SQLite cannot make the
// index of its log. The stored gems are read, and the run is told that nothing will be saved.
TEST_F(PrefsFileTest, AStoreOnAFullDiskIsReadAndItsChangesLastTheRun) {
    ASSERT_TRUE(PlayerPrefs::Open(dir.path()));
    PlayerPrefs::SetInt("GemsTotal", 777);
    PlayerPrefs::Close();
    // An index left over from earlier could be used without any file having to grow, and the case
    // would not arise.
    ASSERT_FALSE(fs::exists(File().string() + "-shm"));
    const std::string before = ReadAll(File());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exceeding the size limit sends SIGXFSZ, which ends a process by default. Ignored, the
        // write fails with an error instead, which the store can handle as it would a full disk.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, RLIM_INFINITY};
        // The limit also binds root, so no change of user is needed, and it is set in the child
        // only, leaving the parent free to write.
        if (setrlimit(RLIMIT_FSIZE, &none) != 0) _exit(10);
        Debug::TakeLines();
        if (PlayerPrefs::Open(dir.path())) _exit(11);
        if (!AnyLineHas(Debug::TakeLines(), File().string(), "will not be saved")) _exit(12);
        if (PlayerPrefs::GetInt("GemsTotal") != 777) _exit(13);
        PlayerPrefs::SetInt("GemsTotal", 800);
        _exit(PlayerPrefs::GetInt("GemsTotal") == 800 ? 0 : 14);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ReadAll(File()) == before);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// The game was killed with writes in its log, and the folder is read-only now: the index of the log
// ("-shm") is gone and cannot be made there. The gems in the log are read all the same.
TEST_F(PrefsFileTest, AReadOnlyFolderWithALogAndNoIndexShowsTheLatestWrites) {
    const fs::path data = dir.path() / "data";
    ASSERT_TRUE(PlayerPrefs::Open(data.string()));
    PlayerPrefs::SetInt("GemsTotal", 120);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("GemsTotal", 777);
    const fs::path file = data / "prefs.sqlite3";
    // The log is copied while the store is open, since Close removes it. Putting it back below
    // leaves the folder as a kill would: a log with no process behind it.
    fs::copy_file(file.string() + "-wal", data / "kept-wal");
    PlayerPrefs::Close();
    fs::rename(data / "kept-wal", file.string() + "-wal");
    ASSERT_FALSE(fs::exists(file.string() + "-shm"));
    fs::permissions(dir.path(), fs::perms::others_exec, fs::perm_options::add);
    fs::permissions(file, fs::perms::owner_read | fs::perms::others_read);
    fs::permissions(file.string() + "-wal", fs::perms::owner_read | fs::perms::others_read);
    // Nobody may write here, so SQLite cannot create a new index beside the log and the store must
    // read it without one.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                              fs::perms::others_exec);
    EXPECT_EQ(ExitStatusAsOrdinaryUser([&] {
                  Debug::TakeLines();
                  if (PlayerPrefs::Open(data.string())) return 11;
                  if (!AnyLineHas(Debug::TakeLines(), file.string(), "will not be saved")) return 12;
                  return PlayerPrefs::GetInt("GemsTotal") == 777 ? 0 : 13;
              }),
              0);
    fs::permissions(data, fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(file.string() + "-shm"));
    EXPECT_TRUE(DamagedCopies(data).empty());
}

}  // namespace
