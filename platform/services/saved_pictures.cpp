/*
 * Finds the user's pictures folder and claims a fresh PNG name in the game's folder inside it.
 * NewFile calls PicturesFolder, which asks an external command and falls back to $HOME, then makes
 * the folder and tries names until it has created a file itself. Both hand back an empty optional
 * on failure, with the reason in error.
 */
#include "services/saved_pictures.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// What `xdg-user-dir PICTURES` prints (a fixed command, no input from outside), without its newline;
// empty when the tool is missing or fails.
std::string AskXdgUserDir() {
    FILE* out = popen("xdg-user-dir PICTURES 2>/dev/null", "r");
    if (!out) return {};
    std::string text;
    char buffer[4096];
    while (fgets(buffer, sizeof buffer, out)) text += buffer;
    // popen starts a shell, so a missing tool still yields a stream; the failure shows only here,
    // as a non-zero exit status.
    if (pclose(out) != 0) return {};
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

// Resolves to one second, so two saves within the same second get the same text and rely on
// NewFile's counter to differ.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

}  // namespace

std::optional<fs::path> SavedPictures::PicturesFolder(std::string& error) {
    const char* home = std::getenv("HOME");
    const std::string named = AskXdgUserDir();
    // The tool answers the home folder itself when no pictures folder is configured.
    if (!named.empty() && fs::path(named).is_absolute() && (!home || fs::path(named) != fs::path(home)))
        return fs::path(named);
    if (!home || !*home) {
        error = "no pictures folder: xdg-user-dir names none and HOME is not set";
        return std::nullopt;
    }
    return fs::path(home) / "Pictures";
}

std::optional<fs::path> SavedPictures::NewFile(const std::string& stem, std::string& error) {
    const std::optional<fs::path> pictures = PicturesFolder(error);
    if (!pictures) return std::nullopt;
    const fs::path folder = *pictures / kFolder;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = "cannot create the folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    const std::string base = stem + " " + Stamp();
    for (int n = 1; n < 10000; ++n) {
        const fs::path file = folder / (base + (n == 1 ? "" : " (" + std::to_string(n) + ")") + ".png");
        // O_EXCL makes the test for an existing name and the creation one step, so two running
        // copies cannot both get the same file.
        const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            close(fd);
            return file;
        }
        // Only a taken name is worth the next number; an error such as a refused permission ends
        // the search at once.
        if (errno != EEXIST) {
            error = "cannot create " + file.string() + ": " + std::generic_category().message(errno);
            return std::nullopt;
        }
    }
    error = "no free file name for " + base + " in " + folder.string();
    return std::nullopt;
}
