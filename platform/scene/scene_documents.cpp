/*
 * Loads JSON files through a cache that lasts as long as the process and is keyed by path. A file
 * is parsed again only when its stamp of time and size differs from the kept one. Failed parses
 * are kept too, with their message. Callers share the parsed document, which stays alive for them
 * after the cache drops or replaces it.
 */
#include "scene/scene_documents.h"

#include "scene/json_reader.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <unordered_map>

namespace scenefile {

namespace {
// What tells that a file changed: its modification time as stat gives it (seconds, which hold any
// year, unlike the nanoseconds of std::filesystem's clock) and its size.
struct Stamp {
    int64_t seconds = 0;
    int64_t nanoseconds = 0;
    int64_t size = 0;
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const Json> json;  // null when the file did not parse
    std::string error;
};

std::unordered_map<std::string, Kept>& Cache() {
    static std::unordered_map<std::string, Kept> cache;
    return cache;
}
}  // namespace

std::shared_ptr<const Json> ReadDocument(const std::filesystem::path& file, const std::string& label,
                                         std::string& error) {
    struct stat st {};
    const bool found = stat(file.c_str(), &st) == 0;
    if (!found || !S_ISREG(st.st_mode)) {
        // Saved at once, because building the message may change errno.
        const int why = errno;
        error = label + ": the file cannot be read (" + file.string() +
                (found                             ? " is not a readable file"
                 : why == ENOENT || why == ENOTDIR ? " does not exist"
                                                   : ": " + std::string(std::strerror(why))) +
                ")";
        return nullptr;
    }
    // Taken before the file is read, so a later write that alters the stamp causes a new parse at
    // the next call.
    const Stamp stamp{st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_size};
    const std::string key = file.string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end() && it->second.stamp == stamp) {
        if (!it->second.json) error = it->second.error;
        return it->second.json;
    }
    // A failure to open is not kept, so the next call tries again.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = label + ": the file cannot be read (" + file.string() + ": " + std::strerror(errno) + ")";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Kept kept{stamp, nullptr, ""};
    Json json;
    std::string problem;
    if (ReadJsonText(text.str(), json, problem))
        kept.json = std::make_shared<const Json>(std::move(json));
    else
        kept.error = label + ": " + problem;
    error = kept.error;
    // Copied out first, since kept is moved from on the next line.
    auto parsed = kept.json;
    cache[key] = std::move(kept);
    return parsed;
}

void ForgetDocuments() {
    Cache().clear();
}

}  // namespace scenefile
