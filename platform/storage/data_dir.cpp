#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "storage/player_prefs.h"

namespace {

// The home folder from $HOME, else from the user database.
std::string HomeDir() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    const passwd* entry = getpwuid(getuid());
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

}  // namespace

std::string PlayerPrefs::DefaultDataDir() {
    // The XDG rules ignore a relative $XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/bridal-duel";
    const std::string home = HomeDir();
    return home.empty() ? std::string() : home + "/.local/share/bridal-duel";
}
