#pragma once
// The persistent key-value store of the game: whole numbers and texts under text keys.
//
// Open() binds the store to "<dataDir>/prefs.sqlite3". Every Set/Delete is committed to disk before it
// returns, so a crash loses nothing that was stored; the changes made while a Transaction lives are
// committed together when it ends. When nothing was opened, the first use keeps the values in memory
// for this run only (unit tests of other folders rely on it). Main thread only.
//
//   {
//       PlayerPrefs::Transaction purchase;  // both keys are stored, or neither
//       PlayerPrefs::SetInt("GemsTotal", balance - cost);
//       PlayerPrefs::SetInt(item + "_purchased", 1);
//   }
#include <string>

#include "storage/pref_value.h"

class PlayerPrefs {
  public:
    // Opens or creates <dataDir>/prefs.sqlite3 (creating the folders) and locks the folder for this
    // process until Close. A damaged file is moved aside and a fresh store started; one that cannot be
    // read (permissions, a lock, an I/O error) is left as it is. Returns false when the folder or file
    // cannot be written or read, or another running process holds the folder (HeldByAnotherCopy); the
    // store then lives in memory for this run, starting from the stored values when the file could be
    // read.
    static bool Open(const std::string& dataDir);
    // Whether the last Open found its folder locked by another running copy of the game.
    static bool HeldByAnotherCopy();
    // $XDG_DATA_HOME/bridal-duel, else $HOME/.local/share/bridal-duel.
    static std::string DefaultDataDir();
    static void Close();
    // The file behind the store, or empty while it lives in memory (or nothing is open).
    static std::string StoreFile();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // What the key holds: std::monostate when absent.
    static PrefValue Lookup(const std::string& key);
    // The game's one explicit flush: folds the write-ahead log into the database file.
    static void Save();

    // A scope whose changes reach the file at once when it ends, or not at all: a process killed, or a
    // write failing, before then leaves every key of it as it was on disk (values read in the scope
    // are the new ones). Scopes may nest; the outermost commits.
    class Transaction {
      public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };
};
