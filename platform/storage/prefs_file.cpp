#include "storage/prefs_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/log.h"

namespace {

// The one layout this game writes. SQLite keeps the statement text, which the open check compares.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID";

using Problem = PrefsFileOpening::Problem;

struct Failure {
    Problem problem;
    std::string reason;
    bool locked = false;  // another connection holds the file
};

Failure FromCode(sqlite3* db, int rc, const std::string& doing) {
    int primary = rc & 0xff;
    Problem problem =
        (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Problem::Damaged : Problem::Unavailable;
    return {problem, doing + ": " + sqlite3_errmsg(db), primary == SQLITE_BUSY || primary == SQLITE_LOCKED};
}

std::function<void()>& AfterWrite() {
    static std::function<void()> hook;
    return hook;
}

// Runs a statement to its end, handing each result row to onRow.
template <typename OnRow>
std::optional<Failure> Query(sqlite3* db, const char* sql, OnRow onRow) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    SqliteStatement statement(raw);
    if (rc != SQLITE_OK) return FromCode(db, rc, sql);
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) onRow(raw);
    if (rc != SQLITE_DONE) return FromCode(db, rc, sql);
    return std::nullopt;
}

std::optional<Failure> Exec(sqlite3* db, const char* sql) {
    return Query(db, sql, [](sqlite3_stmt*) {});
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

std::optional<Failure> CheckIntegrity(sqlite3* db) {
    std::string verdict;  // "ok", or the first problem found
    auto failure = Query(db, "PRAGMA quick_check", [&](sqlite3_stmt* s) {
        if (verdict.empty()) verdict = ColumnText(s, 0);
    });
    if (failure) return failure;
    if (verdict != "ok") return Failure{Problem::Damaged, "integrity check: " + verdict};
    return std::nullopt;
}

// A file SQLite would take for an empty database although it holds bytes: shorter than the smallest
// page, or without the header every database starts with. A file that cannot be read (its permissions,
// an I/O error) is not damaged: it is left alone.
std::optional<Failure> CheckHeader(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::nullopt;  // no file yet
        return Failure{Problem::Unavailable, std::string("cannot read it: ") + std::strerror(errno)};
    }
    struct stat info {};
    constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
    char head[sizeof kMagic] = {};
    ssize_t got = 0;
    int readError = 0;
    if (fstat(fd, &info) != 0) {
        readError = errno;
    } else if (S_ISREG(info.st_mode) && info.st_size > 0) {
        got = pread(fd, head, sizeof head, 0);
        if (got < 0) readError = errno;
    }
    close(fd);
    if (readError)
        return Failure{Problem::Unavailable, std::string("cannot read it: ") + std::strerror(readError)};
    if (!S_ISREG(info.st_mode)) return Failure{Problem::Unavailable, "it is not a regular file"};
    if (info.st_size == 0) return std::nullopt;  // a fresh empty one
    if (info.st_size < 512 || got != static_cast<ssize_t>(sizeof head) ||
        std::memcmp(head, kMagic, sizeof kMagic) != 0)
        return Failure{Problem::Damaged, "it is not an SQLite database"};
    return std::nullopt;
}

// Exactly our table and nothing else (no index, trigger or view), or an empty database (which gets the
// table once the journal mode is set); anything else is someone else's file.
std::optional<Failure> CheckLayout(sqlite3* db, bool& empty) {
    int objects = 0;
    std::optional<std::string> prefsSql, other;
    auto failure = Query(db, "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        if (ColumnText(s, 0) == "table" && ColumnText(s, 1) == "prefs")
            prefsSql = ColumnText(s, 2);
        else if (!other)
            other = ColumnText(s, 0) + " \"" + ColumnText(s, 1) + "\"";
    });
    if (failure) return failure;
    empty = objects == 0;
    if (empty) return std::nullopt;
    if (!prefsSql) return Failure{Problem::Damaged, "it holds no prefs table"};
    if (*prefsSql != kCreateTable) return Failure{Problem::Damaged, "its prefs table has another layout"};
    if (other) return Failure{Problem::Damaged, "it holds a " + *other + " besides the prefs table"};
    return std::nullopt;
}

// Every row (the integrity check has held each value to a whole number or a text). A number beyond the
// game's 32 bits is logged and reads as absent; it stays in the file as it is. So does a row whose key
// is not a text (bytes, a number): the game writes its keys as texts, which are other keys to SQLite,
// so read as the key's text such a row would hide, on the next start, what the game wrote after it.
std::optional<Failure> ReadRows(sqlite3* db, const std::string& path, PrefsMap& rows) {
    return Query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
        // The type first: reading the column as a text converts it.
        const bool textKey = sqlite3_column_type(s, 0) == SQLITE_TEXT;
        const std::string key = ColumnText(s, 0);
        if (!textKey) {
            Debug::LogError("PlayerPrefs: a row of " + path + " whose key \"" + key +
                            "\" is not stored as a text reads as absent");
            return;
        }
        if (sqlite3_column_type(s, 1) != SQLITE_INTEGER) {
            rows[key] = ColumnText(s, 1);
            return;
        }
        const sqlite3_int64 value = sqlite3_column_int64(s, 1);
        if (value >= INT_MIN && value <= INT_MAX) {
            rows[key] = static_cast<int>(value);
            return;
        }
        Debug::LogError("PlayerPrefs: \"" + key + "\" in " + path + " holds the number " +
                        std::to_string(value) +
                        ", outside the whole numbers the game keeps (-2147483648 to 2147483647); it reads as "
                        "absent");
    });
}

// The checks come first and only read, so that a file found damaged is moved aside exactly as it was.
std::optional<Failure> CheckAndRead(sqlite3* db, const std::string& path, PrefsMap& rows) {
    if (sqlite3_db_readonly(db, "main") == 1) return Failure{Problem::Unavailable, "the file is read-only"};
    bool empty = false;
    if (auto failure = CheckIntegrity(db)) return failure;
    if (auto failure = CheckLayout(db, empty)) return failure;
    // WAL with full sync: one sync per commit, and a killed process loses no committed write.
    if (auto failure = Exec(db, "PRAGMA journal_mode=WAL")) return failure;
    if (auto failure = Exec(db, "PRAGMA synchronous=FULL")) return failure;
    if (empty) return Exec(db, kCreateTable);
    return ReadRows(db, path, rows);
}

// "file:" and the path with everything but letters, digits and "/-._~" percent-encoded.
std::string FileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/-._~", c)) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri;
}

// Opens `name` (a path, or a URI with SQLITE_OPEN_URI in flags) only to read, checks it and reads its
// rows.
std::optional<Failure> ReadWithoutChanging(const char* name, int flags, const std::string& path,
                                           PrefsMap& rows) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(name, &raw, SQLITE_OPEN_READONLY | flags, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) return Failure{Problem::Unavailable, raw ? sqlite3_errmsg(raw) : "out of memory"};
    bool empty = false;
    if (auto failure = CheckIntegrity(raw)) return failure;
    if (auto failure = CheckLayout(raw, empty)) return failure;
    if (empty) return std::nullopt;
    return ReadRows(raw, path, rows);
}

// A database whose log holds writes, read from a copy of both in a private temporary folder, where
// SQLite can build the index of the log that the store's own folder has no room or permission for.
std::optional<Failure> ReadCopy(const std::string& path, PrefsMap& rows) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::string folder = (fs::temp_directory_path(ec) / "bridal-duel-read-XXXXXX").string();
    if (ec || !mkdtemp(folder.data()))
        return Failure{Problem::Unavailable, "its log cannot be read without a temporary folder"};
    const fs::path copy = fs::path(folder) / "prefs.sqlite3";
    fs::copy_file(path, copy, ec);
    if (!ec) fs::copy_file(path + "-wal", copy.string() + "-wal", ec);
    std::optional<Failure> failure;
    if (ec)
        failure = Failure{Problem::Unavailable, "copying it to read its log: " + ec.message()};
    else
        failure = ReadWithoutChanging(copy.c_str(), 0, path, rows);
    fs::remove_all(folder, ec);
    return failure;
}

// A file the game may read but not write (or in a folder it cannot write, where SQLite cannot keep its
// log, or on a full disk): its rows, read without changing anything.
std::optional<Failure> ReadWithoutWriting(const std::string& path, PrefsMap& rows) {
    auto failure = ReadWithoutChanging(path.c_str(), 0, path, rows);
    if (!failure || failure->problem != Problem::Unavailable || failure->locked) return failure;
    // A logged database needs its shared-memory index, which an unwritable folder cannot get: read the
    // file as it stands, or, when a log beside it holds writes that reading so would miss, a copy.
    rows.clear();
    std::error_code ec;
    const auto logSize = std::filesystem::file_size(path + "-wal", ec);
    if (!ec && logSize > 0) return ReadCopy(path, rows);
    return ReadWithoutChanging((FileUri(path) + "?immutable=1").c_str(), SQLITE_OPEN_URI, path, rows);
}

// Whether the store can be read but not written: the file exists with something in it, and either it
// or its folder refuses writing.
bool HoldsBytes(const std::string& path) {
    std::error_code ec;
    return std::filesystem::file_size(path, ec) > 0 && !ec;
}

bool WriteProtected(const std::string& path) {
    if (!HoldsBytes(path)) return false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    return access(path.c_str(), W_OK) != 0 || access(folder.c_str(), W_OK) != 0;
}

}  // namespace

PrefsFileOpening PrefsFile::Open(const std::string& path) {
    PrefsFileOpening opening;
    if (auto failure = CheckHeader(path)) {
        opening.problem = failure->problem;
        opening.reason = failure->reason;
        return opening;
    }
    if (WriteProtected(path)) {
        if (auto failure = ReadWithoutWriting(path, opening.rows)) {
            opening.rows.clear();
            opening.problem = Problem::Unavailable;
            opening.reason = "it cannot be written, and reading it failed: " + failure->reason;
            return opening;
        }
        opening.problem = Problem::ReadOnly;
        opening.reason = "cannot be written";
        return opening;
    }
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        opening.problem = Problem::Unavailable;
        opening.reason = raw ? sqlite3_errmsg(raw) : "out of memory";
        return opening;
    }
    sqlite3_busy_timeout(raw, 2000);  // another program reading the file may hold its lock briefly
    // Closing would fold a leftover log into the file; a file found damaged must be moved aside untouched.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto failure = CheckAndRead(raw, path, opening.rows)) {
        opening.rows.clear();
        opening.problem = failure->problem;
        opening.reason = failure->reason;
        // A file that reads but cannot be written to now (a full disk, a failing write) is used as a
        // write-protected one is; one held by another program is left alone.
        if (failure->problem != Problem::Unavailable || failure->locked || !HoldsBytes(path)) return opening;
        db.reset();
        if (ReadWithoutWriting(path, opening.rows)) {
            opening.rows.clear();
            return opening;
        }
        opening.problem = Problem::ReadOnly;
        opening.reason = "cannot be written (" + failure->reason + ")";
        return opening;
    }
    // SQLite learns from the file's header, once it has read it, that it may only read the file (its
    // format asks for a newer SQLite to write it): its rows stand, but nothing can be written there.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        opening.problem = Problem::ReadOnly;
        opening.reason = "is in a format this game's SQLite can read but not write";
        return opening;
    }
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    std::unique_ptr<PrefsFile> file(new PrefsFile(path, std::move(db)));
    if (!file->Prepare()) {
        opening.rows.clear();
        opening.problem = Problem::Unavailable;
        opening.reason = std::string("preparing statements: ") + sqlite3_errmsg(file->db_.get());
        return opening;
    }
    opening.file = std::move(file);
    return opening;
}

bool PrefsFile::Prepare() {
    auto prepare = [&](const char* sql, SqliteStatement& out) {
        sqlite3_stmt* raw = nullptr;
        int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        out.reset(raw);
        return rc == SQLITE_OK;
    };
    return prepare("INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)", put_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", erase_) && prepare("DELETE FROM prefs", clear_);
}

void PrefsFile::Run(sqlite3_stmt* statement, const char* what, const std::string& key) {
    // Once a write of a transaction failed (logged), the rest of it stays in memory.
    const bool tried = transaction_ != Transaction::Failed;
    if (tried && sqlite3_step(statement) != SQLITE_DONE) {
        const std::string failed = "PlayerPrefs: could not " + std::string(what) + " \"" + key + "\" in " +
                                   path_ + ": " + sqlite3_errmsg(db_.get());
        if (transaction_ == Transaction::Open) {
            Debug::LogError(
                failed +
                "; none of the changes made together with it is saved, they are kept for this run only");
            Abandon();
        } else {
            Debug::LogError(failed + "; the change is kept for this run only");
        }
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (tried && AfterWrite()) AfterWrite()();
}

void PrefsFile::Abandon() {
    transaction_ = Transaction::Failed;
    if (!sqlite3_get_autocommit(db_.get())) sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void PrefsFile::Begin() {
    transaction_ = Transaction::Open;
    if (sqlite3_exec(db_.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Debug::LogError("PlayerPrefs: could not start a change of several keys in " + path_ + ": " +
                    sqlite3_errmsg(db_.get()) + "; its changes are kept for this run only");
    Abandon();
}

void PrefsFile::Commit() {
    const bool failed = transaction_ == Transaction::Failed;
    transaction_ = Transaction::None;
    if (failed) return;
    if (sqlite3_exec(db_.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Debug::LogError("PlayerPrefs: could not save a change of several keys in " + path_ + ": " +
                        sqlite3_errmsg(db_.get()) + "; none of it is saved, it is kept for this run only");
        if (!sqlite3_get_autocommit(db_.get()))
            sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
    if (AfterWrite()) AfterWrite()();
}

void PrefsFile::SetAfterWriteHook(std::function<void()> hook) {
    AfterWrite() = std::move(hook);
}

void PrefsFile::PutInt(const std::string& key, int value) {
    sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(put_.get(), 2, value);
    Run(put_.get(), "store", key);
}

void PrefsFile::PutText(const std::string& key, const std::string& value) {
    sqlite3_bind_text(put_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(put_.get(), 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
    Run(put_.get(), "store", key);
}

void PrefsFile::Erase(const std::string& key) {
    sqlite3_bind_text(erase_.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    Run(erase_.get(), "delete", key);
}

void PrefsFile::Clear() {
    Run(clear_.get(), "delete", "all keys");
}

void PrefsFile::Checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        Debug::LogError("PlayerPrefs: could not flush " + path_ + ": " + sqlite3_errmsg(db_.get()));
}
