#include "storage/prefs_file.h"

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
};

Failure FromCode(sqlite3* db, int rc, const std::string& doing) {
    int primary = rc & 0xff;
    Problem problem =
        (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? Problem::Damaged : Problem::Unavailable;
    return {problem, doing + ": " + sqlite3_errmsg(db)};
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

// Our table, or an empty database (which gets the table once the journal mode is set); anything else
// is someone else's file.
std::optional<Failure> CheckLayout(sqlite3* db, bool& empty) {
    int objects = 0;
    std::optional<std::string> prefsSql;
    auto failure = Query(db, "SELECT type, name, sql FROM sqlite_master", [&](sqlite3_stmt* s) {
        ++objects;
        if (ColumnText(s, 0) == "table" && ColumnText(s, 1) == "prefs") prefsSql = ColumnText(s, 2);
    });
    if (failure) return failure;
    empty = objects == 0;
    if (empty) return std::nullopt;
    if (!prefsSql) return Failure{Problem::Damaged, "it holds no prefs table"};
    if (*prefsSql != kCreateTable) return Failure{Problem::Damaged, "its prefs table has another layout"};
    return std::nullopt;
}

std::optional<Failure> ReadRows(sqlite3* db, PrefsMap& rows) {
    return Query(db, "SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
        if (sqlite3_column_type(s, 1) == SQLITE_INTEGER)
            rows[ColumnText(s, 0)] = sqlite3_column_int(s, 1);
        else
            rows[ColumnText(s, 0)] = ColumnText(s, 1);
    });
}

// The checks come first and only read, so that a file found damaged is moved aside exactly as it was.
std::optional<Failure> CheckAndRead(sqlite3* db, PrefsMap& rows) {
    if (sqlite3_db_readonly(db, "main") == 1) return Failure{Problem::Unavailable, "the file is read-only"};
    bool empty = false;
    if (auto failure = CheckIntegrity(db)) return failure;
    if (auto failure = CheckLayout(db, empty)) return failure;
    // WAL with full sync: one sync per commit, and a killed process loses no committed write.
    if (auto failure = Exec(db, "PRAGMA journal_mode=WAL")) return failure;
    if (auto failure = Exec(db, "PRAGMA synchronous=FULL")) return failure;
    if (empty) return Exec(db, kCreateTable);
    return ReadRows(db, rows);
}

}  // namespace

PrefsFileOpening PrefsFile::Open(const std::string& path) {
    PrefsFileOpening opening;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) {
        opening.problem = Problem::Unavailable;
        opening.reason = raw ? sqlite3_errmsg(raw) : "out of memory";
        return opening;
    }
    sqlite3_busy_timeout(raw, 2000);  // another running copy of the game may hold the write lock briefly
    // Closing would fold a leftover log into the file; a file found damaged must be moved aside untouched.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (auto failure = CheckAndRead(raw, opening.rows)) {
        opening.rows.clear();
        opening.problem = failure->problem;
        opening.reason = failure->reason;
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
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        Debug::LogError("PlayerPrefs: could not " + std::string(what) + " \"" + key + "\" in " + path_ +
                        ": " + sqlite3_errmsg(db_.get()) + "; the change is kept for this run only");
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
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
