/*
 * Renames a damaged file to a free name beside it, then deals with the companions that share its
 * name plus a suffix. The main file goes first: if its rename fails, nothing has been touched and
 * the caller gets the reason, while later trouble with a companion does not change the result.
 */
#include "storage/damaged_file.h"

#include <ctime>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

fs::path FreeName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + Timestamp();
    fs::path candidate = base;
    std::error_code ec;
    // symlink_status does not follow links, so even a dangling link counts as taken; rename would
    // silently replace it.
    for (int n = 2; fs::exists(fs::symlink_status(candidate, ec)); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

}  // namespace

std::optional<fs::path> MoveDamagedAside(const fs::path& file, std::string& error) {
    const fs::path target = FreeName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    // A write-ahead log or journal holds the old file's latest writes: it goes with it, never to the fresh
    // one.
    for (const char* companion : {"-wal", "-journal"}) {
        const fs::path from = file.string() + companion;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        if (fs::file_size(from, ec) > 0) fs::rename(from, target.string() + companion, ec);
        // Whatever still has the old name, because it was empty or its move failed, is deleted, or
        // SQLite would pair it with the fresh database.
        if (ec || fs::exists(from)) fs::remove(from, ec);
    }
    fs::remove(file.string() + "-shm", ec);
    return target;
}
