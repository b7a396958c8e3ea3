// The store opened on any bytes in place of its file: it opens (a damaged file moved aside, a fresh
// store started), reads, writes and closes without a crash, and a written value reads back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/log.h"
#include "fuzz_files.h"
#include "storage/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (Debug::SetEcho(false), true);
    (void)quiet;
    const std::filesystem::path& dir = FuzzFolder("store");
    std::filesystem::remove_all(dir);
    WriteFile(dir / "prefs.sqlite3", {reinterpret_cast<const char*>(data), size});
    const bool opened = PlayerPrefs::Open(dir.string());
    PlayerPrefs::GetInt("GemsTotal");
    PlayerPrefs::GetString("PlayerName");
    PlayerPrefs::SetInt("GemsTotal", 42);
    if (PlayerPrefs::GetInt("GemsTotal") != 42) std::abort();
    if (opened) {
        PlayerPrefs::Close();
        if (!PlayerPrefs::Open(dir.string()) || PlayerPrefs::GetInt("GemsTotal") != 42) std::abort();
    }
    PlayerPrefs::Close();
    Debug::TakeLines();
    return 0;
}
