/*
 * Reads sprite pivots and scales from JSON files. ArtManifest::Load and ReadSidecar both parse
 * through ReadJsonFile and hand entries to ReadPlacement, which falls back to defaults field by
 * field. Problems travel up as text in `problem`, and the two callers add the file name and log
 * them. An absent file passes silently.
 */
#include "resources/sprite_placement.h"

#include <filesystem>
#include <fstream>

#include "core/log.h"
#include "core/reflection.h"

namespace {
// Parses a JSON file; null when it does not exist, with `problem` set when it exists but is unreadable.
std::optional<nlohmann::json> ReadJsonFile(const std::string& file, std::string& problem) {
    std::error_code ec;
    // With `ec` the check does not throw; a folder or an unreachable path counts as absent.
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    // The last argument turns exceptions off: bad text gives a discarded value instead.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded()) {
        problem = "not valid JSON";
        return std::nullopt;
    }
    return j;
}
}  // namespace

SpritePlacement ReadPlacement(const nlohmann::json& entry, std::string& problem) {
    SpritePlacement p;
    if (!entry.is_object()) {
        problem = "expected an object with \"pivot\" and \"ppu\"";
        return p;
    }
    if (auto it = entry.find("pivot"); it != entry.end()) {
        // Both numbers go through temporaries, so a pair with one bad number does not leave half a
        // pivot behind.
        float x = 0, y = 0;
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
            DoubleToFloat((*it)[0].get<double>(), x) && DoubleToFloat((*it)[1].get<double>(), y))
            p.pivot = {x, y};
        else
            problem = "\"pivot\" must be [px, py]";
    }
    // `ppu` is judged apart from the pivot: {"pivot": [0, 1], "ppu": 0} keeps pivot (0, 1) with
    // 100 pixels per unit. Its message is appended, so a bad pivot is still reported beside it.
    if (auto it = entry.find("ppu"); it != entry.end()) {
        float ppu = 0;
        if (it->is_number() && DoubleToFloat(it->get<double>(), ppu) && ppu > 0)
            p.pixelsPerUnit = ppu;
        else
            problem += std::string(problem.empty() ? "" : "; ") + "\"ppu\" must be a number above 0";
    }
    return p;
}

ArtManifest ArtManifest::Load(const std::string& root) {
    ArtManifest manifest;
    const std::string file = root + "manifest.json";
    std::string problem;
    std::optional<nlohmann::json> j = ReadJsonFile(file, problem);
    if (!problem.empty()) {
        Debug::LogError("art manifest \"" + file + "\" is " + problem +
                        "; its sprites use the centre pivot and 100 pixels per unit");
        return manifest;
    }
    if (!j) return manifest;
    // find() on a value that is not an object returns end(), so a top-level array is reported here
    // too.
    auto sprites = j->find("sprites");
    if (sprites == j->end() || !sprites->is_object()) {
        Debug::LogError("art manifest \"" + file + "\" has no \"sprites\" object" +
                        "; its sprites use the centre pivot and 100 pixels per unit");
        return manifest;
    }
    for (auto it = sprites->begin(); it != sprites->end(); ++it) {
        std::string entryProblem;
        // The entry is stored even with unusable fields, so Find succeeds for it and the sidecar
        // is not consulted.
        manifest.entries_[it.key()] = ReadPlacement(it.value(), entryProblem);
        if (!entryProblem.empty())
            Debug::LogError("art manifest \"" + file + "\", sprite \"" + it.key() + "\": " + entryProblem);
    }
    return manifest;
}

std::optional<SpritePlacement> ArtManifest::Find(const std::string& path) const {
    auto it = entries_.find(path);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

std::optional<SpritePlacement> ReadSidecar(const std::string& file) {
    std::string problem;
    std::optional<nlohmann::json> j = ReadJsonFile(file, problem);
    if (!problem.empty()) {
        Debug::LogError("sprite settings \"" + file + "\" are " + problem + "; ignored");
        return std::nullopt;
    }
    if (!j) return std::nullopt;
    SpritePlacement p = ReadPlacement(*j, problem);
    if (!problem.empty()) Debug::LogError("sprite settings \"" + file + "\": " + problem);
    return p;
}
