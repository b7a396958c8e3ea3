#pragma once
// The SQLite database file behind the store: one table of keys and values, every write its own
// committed transaction (write-ahead log, full sync), or the writes between Begin and Commit one
// transaction together.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "storage/pref_value.h"
#include "storage/sqlite_handles.h"

using PrefsMap = std::unordered_map<std::string, PrefValue>;

class PrefsFile;

// The outcome of opening a file: the file and its rows, or why it could not be used. ReadOnly: the rows
// of a file that cannot be written, without the file.
struct PrefsFileOpening {
    enum class Problem { None, Damaged, Unavailable, ReadOnly };
    std::unique_ptr<PrefsFile> file;
    PrefsMap rows;
    Problem problem = Problem::None;
    std::string reason;
};

class PrefsFile {
  public:
    // Opens or creates the database at path and reads all its rows. A file that is not a database,
    // is corrupt or holds another layout is reported as Damaged; one that can be read but not written
    // (or lies in a folder that cannot be written, or has a format SQLite only reads) as ReadOnly, with
    // its rows, and so is one that reads but fails to take a write (a full disk); one that cannot be
    // opened or read at all (its permissions, an I/O error, a lock another program holds), or cannot be
    // created, as Unavailable.
    static PrefsFileOpening Open(const std::string& path);

    // Each write logs an error when it fails; the caller's copy of the value then lives on for this run.
    void PutInt(const std::string& key, int value);
    void PutText(const std::string& key, const std::string& value);
    void Erase(const std::string& key);
    void Clear();
    void Checkpoint();
    // The writes from Begin to Commit reach the file together or not at all: a kill before the commit
    // leaves none of them. A failed write in between abandons them all (logged); the writes after it
    // are not tried.
    void Begin();
    void Commit();

    // For tests: runs after every statement that changes the file (a write, or a commit), so that a
    // test can end the process at each point between two of them.
    static void SetAfterWriteHook(std::function<void()> hook);

    const std::string& path() const { return path_; }

  private:
    PrefsFile(std::string path, SqliteDb db) : path_(std::move(path)), db_(std::move(db)) {}
    bool Prepare();
    void Run(sqlite3_stmt* statement, const char* what, const std::string& key);
    void Abandon();

    enum class Transaction { None, Open, Failed };
    Transaction transaction_ = Transaction::None;

    std::string path_;
    SqliteDb db_;  // declared before the statements: they are finalized first
    SqliteStatement put_;
    SqliteStatement erase_;
    SqliteStatement clear_;
};
