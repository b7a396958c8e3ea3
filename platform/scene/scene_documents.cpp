#include "scene/scene_documents.h"

#include "scene/json_reader.h"

#include <fstream>
#include <sstream>
#include <unordered_map>

namespace scenefile {

namespace {
struct Kept {
    std::filesystem::file_time_type time;
    std::uintmax_t size = 0;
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
    std::error_code ec;
    const auto time = std::filesystem::last_write_time(file, ec);
    const auto size = ec ? 0 : std::filesystem::file_size(file, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = label + ": the file cannot be read (" + file.string() + " " +
                (std::filesystem::exists(file, ec) ? "is not a readable file" : "does not exist") + ")";
        return nullptr;
    }
    const std::string key = file.string();
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end() && it->second.time == time && it->second.size == size) {
        if (!it->second.json) error = it->second.error;
        return it->second.json;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = label + ": the file cannot be read (" + file.string() + ")";
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    Kept kept{time, size, nullptr, ""};
    Json json;
    std::string problem;
    if (ReadJsonText(text.str(), json, problem))
        kept.json = std::make_shared<const Json>(std::move(json));
    else
        kept.error = label + ": " + problem;
    error = kept.error;
    auto parsed = kept.json;
    cache[key] = std::move(kept);
    return parsed;
}

void ForgetDocuments() {
    Cache().clear();
}

}  // namespace scenefile
