// The browser's store file: the database lives in the page's file system, whose folder of saved data is
// IndexedDB (the page mounts it, see the web shell). This SQLite file system wraps the default one: each
// time SQLite makes a write durable (the sync of every committed transaction), the page is asked to copy
// the folder to IndexedDB, so a write the game made outlives the tab. The page coalesces requests that
// arrive while a copy is running into one more copy.
#include <emscripten.h>
#include <sqlite3.h>

#include <cstddef>

namespace {

struct SyncedFile {
    sqlite3_file base;  // the wrapped file's methods come first, as SQLite expects
    // The wrapped file system's file follows (szOsFile bytes).
};

sqlite3_vfs* wrapped = nullptr;
sqlite3_io_methods syncedMethods;
const sqlite3_io_methods* wrappedMethods = nullptr;

sqlite3_file* Inner(sqlite3_file* file) {
    return reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(SyncedFile));
}

int Sync(sqlite3_file* file, int flags) {
    sqlite3_file* inner = Inner(file);
    const int rc = inner->pMethods->xSync(inner, flags);
    if (rc == SQLITE_OK)
        MAIN_THREAD_ASYNC_EM_ASM({
            if (Module.bdStoreWritten) Module.bdStoreWritten();
        });
    return rc;
}

// Every other method passes the inner file on.
template <auto Member, typename... Args>
int Forward(sqlite3_file* file, Args... args) {
    sqlite3_file* inner = Inner(file);
    return (inner->pMethods->*Member)(inner, args...);
}

int Close(sqlite3_file* file) {
    sqlite3_file* inner = Inner(file);
    const int rc = inner->pMethods ? inner->pMethods->xClose(inner) : SQLITE_OK;
    file->pMethods = nullptr;
    return rc;
}

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    sqlite3_file* inner = Inner(file);
    const int rc = wrapped->xOpen(wrapped, name, inner, flags, outFlags);
    if (!inner->pMethods) {
        file->pMethods = nullptr;
        return rc;
    }
    if (!wrappedMethods) {
        wrappedMethods = inner->pMethods;
        syncedMethods = *inner->pMethods;
        syncedMethods.xClose = Close;
        syncedMethods.xSync = Sync;
        syncedMethods.xRead = Forward<&sqlite3_io_methods::xRead, void*, int, sqlite3_int64>;
        syncedMethods.xWrite = Forward<&sqlite3_io_methods::xWrite, const void*, int, sqlite3_int64>;
        syncedMethods.xTruncate = Forward<&sqlite3_io_methods::xTruncate, sqlite3_int64>;
        syncedMethods.xFileSize = Forward<&sqlite3_io_methods::xFileSize, sqlite3_int64*>;
        syncedMethods.xLock = Forward<&sqlite3_io_methods::xLock, int>;
        syncedMethods.xUnlock = Forward<&sqlite3_io_methods::xUnlock, int>;
        syncedMethods.xCheckReservedLock = Forward<&sqlite3_io_methods::xCheckReservedLock, int*>;
        syncedMethods.xFileControl = Forward<&sqlite3_io_methods::xFileControl, int, void*>;
        syncedMethods.xSectorSize = Forward<&sqlite3_io_methods::xSectorSize>;
        syncedMethods.xDeviceCharacteristics = Forward<&sqlite3_io_methods::xDeviceCharacteristics>;
        // Shared memory (the write-ahead log's index) and memory maps are not offered: SQLite then keeps
        // a rollback journal, which the page's file system serves.
        syncedMethods.iVersion = 1;
        syncedMethods.xShmMap = nullptr;
        syncedMethods.xShmLock = nullptr;
        syncedMethods.xShmBarrier = nullptr;
        syncedMethods.xShmUnmap = nullptr;
        syncedMethods.xFetch = nullptr;
        syncedMethods.xUnfetch = nullptr;
    }
    (void)vfs;
    file->pMethods = &syncedMethods;
    return rc;
}

sqlite3_vfs syncedVfs;

// Registered as the default before the store opens (a static initialiser of this file).
const bool registered = [] {
    wrapped = sqlite3_vfs_find(nullptr);
    if (!wrapped) return false;
    syncedVfs = *wrapped;
    syncedVfs.zName = "bd-synced";
    syncedVfs.szOsFile = static_cast<int>(sizeof(SyncedFile)) + wrapped->szOsFile;
    syncedVfs.xOpen = Open;
    return sqlite3_vfs_register(&syncedVfs, 1) == SQLITE_OK;
}();

}  // namespace
