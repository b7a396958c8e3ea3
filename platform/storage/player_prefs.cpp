/*
 * Puts one process-wide store behind the static PlayerPrefs calls. Open locks the folder, lets
 * PrefsFile check and read the file, and fills the slot with a store backed by that file or,
 * failing that, by memory alone. The getters and setters reach the store through Current(), which
 * makes an in-memory one when the slot is empty, so they work before Open and after Close too.
 */
#include "storage/player_prefs.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "core/log.h"
#include "storage/damaged_file.h"
#include "storage/folder_lock.h"
#include "storage/prefs_store.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<PrefsStore>& Slot() {
    static std::unique_ptr<PrefsStore> store;
    return store;
}

FolderLock& Lock() {
    static FolderLock lock;
    return lock;
}

bool& HeldElsewhere() {
    static bool held = false;
    return held;
}

PrefsStore& Current() {
    std::unique_ptr<PrefsStore>& store = Slot();
    if (!store) {
        Debug::LogWarning("PlayerPrefs: no store was opened; keeping prefs in memory for this run only");
        store = std::make_unique<PrefsStore>();
    }
    return *store;
}

// Returns false so that Open can log, fall back and report failure in one statement.
bool UseMemory(const std::string& why) {
    Debug::LogError("PlayerPrefs: " + why + "; keeping prefs in memory for this run only");
    Slot() = std::make_unique<PrefsStore>();
    return false;
}

// Moves the file and the rows out of opening, which must not be used for them afterwards. For a
// read-only store the file is null, and the store starts from the rows alone.
bool Use(PrefsFileOpening& opening) {
    Slot() = std::make_unique<PrefsStore>(std::move(opening.file), std::move(opening.rows));
    return true;
}

}  // namespace

bool PlayerPrefs::Open(const std::string& dataDir) {
    // The old lock must go first: flock counts each open of a folder separately, so reopening the
    // same folder would otherwise find it held by this very process.
    Close();
    if (dataDir.empty()) return UseMemory("no data folder was given");
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return UseMemory("cannot create the data folder " + dataDir + ": " + ec.message());
    // Two copies of the game on one folder would each write their own balance over the other's.
    std::string lockError;
    switch (Lock().Take(dataDir, lockError)) {
        case FolderLock::Outcome::Locked:
            break;
        case FolderLock::Outcome::HeldElsewhere:
            // Set after Close() above has cleared it, so the flag speaks for this Open alone.
            HeldElsewhere() = true;
            return UseMemory("the data folder " + dataDir + " is in use by another running copy of the game");
        case FolderLock::Outcome::Unsupported:
            Debug::LogWarning(
                "PlayerPrefs: cannot lock the data folder " + dataDir + " (" + lockError +
                "); a second copy of the game started on it could overwrite this one's progress");
            break;
    }

    // Absolute, so that SQLite never reads a folder named "file:..." as a URI.
    const fs::path file = fs::absolute(dataDir, ec) / "prefs.sqlite3";
    PrefsFileOpening opening = PrefsFile::Open(file.string());
    if (opening.problem == PrefsFileOpening::Problem::None) return Use(opening);
    if (opening.problem == PrefsFileOpening::Problem::ReadOnly) {
        Debug::LogError("PlayerPrefs: " + file.string() + " " + opening.reason +
                        "; its stored values are read, but changes made in this run are kept in memory "
                        "only and will not be saved");
        // The rows are loaded, yet the result is false because nothing will be saved.
        Use(opening);
        return false;
    }
    if (opening.problem == PrefsFileOpening::Problem::Unavailable)
        return UseMemory("cannot use " + file.string() + " (" + opening.reason + ")");

    std::string error;
    // Just the damaged case gets this far; an unavailable file has returned above and stays where
    // it is.
    std::optional<fs::path> aside = MoveDamagedAside(file, error);
    if (!aside)
        return UseMemory(file.string() + " is damaged (" + opening.reason +
                         ") and could not be moved aside: " + error);
    Debug::LogError("PlayerPrefs: " + file.string() + " is not a valid store (" + opening.reason +
                    "); moved it to " + aside->string() + " and started a fresh store");
    // Tried once more, not in a loop: if the fresh file fails as well, the run goes on in memory.
    opening = PrefsFile::Open(file.string());
    if (opening.problem == PrefsFileOpening::Problem::None) return Use(opening);
    return UseMemory("cannot start a fresh store at " + file.string() + " (" + opening.reason + ")");
}

void PlayerPrefs::Close() {
    // The store goes before the lock, so the file is closed while other copies are still kept out.
    Slot().reset();
    Lock() = FolderLock();
    HeldElsewhere() = false;
}

bool PlayerPrefs::HeldByAnotherCopy() {
    return HeldElsewhere();
}

PlayerPrefs::Transaction::Transaction() {
    Current().Begin();
}

PlayerPrefs::Transaction::~Transaction() {
    // Asks the slot, not Current(): if the store was closed within the scope, there is nothing to
    // commit and no new store should appear.
    if (Slot()) Slot()->Commit();
}

std::string PlayerPrefs::StoreFile() {
    // Reads the slot directly, so that asking for the name does not create a store.
    return Slot() ? Slot()->file() : std::string();
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const PrefValue* value = Current().Find(key);
    // get_if gives null when the key holds a text, so a stored "5" yields the default and is not
    // converted.
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const PrefValue* value = Current().Find(key);
    // Likewise a key holding a whole number yields the default here.
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Current().SetInt(key, value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Current().SetString(key, value);
}

bool PlayerPrefs::HasKey(const std::string& key) {
    // True for a key of either type, even where GetInt or GetString would return its default.
    return Current().Find(key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Current().Delete(key);
}

void PlayerPrefs::DeleteAll() {
    Current().DeleteAll();
}

PrefValue PlayerPrefs::Lookup(const std::string& key) {
    const PrefValue* value = Current().Find(key);
    return value ? *value : PrefValue{};
}

void PlayerPrefs::Save() {
    Current().Save();
}
