// Every sprite the scene files name is drawn by the art pack (or lies under Assets/Resources): a name
// the pack lacks loads as nothing and shows as a blank square.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "catalogue.h"

namespace artgen {
namespace {

namespace fs = std::filesystem;

std::string FirstSegment(const std::string& path) {
    return path.substr(0, path.find('/'));
}

// Texts that look like sprite paths: they start with a folder of the pack, hold no placeholder and are
// not bindings.
void Collect(const nlohmann::json& j, const std::set<std::string>& folders, std::set<std::string>& out) {
    if (j.is_string()) {
        const std::string& t = j.get_ref<const std::string&>();
        if (t.find('/') != std::string::npos && t.find_first_of("{:") == std::string::npos &&
            folders.count(FirstSegment(t)))
            out.insert(t);
    } else if (j.is_structured()) {
        for (const auto& item : j) Collect(item, folders, out);
    }
}

TEST(SceneSprites, EverySpriteASceneNamesIsInThePack) {
    std::set<std::string> pack, folders;
    for (const SpriteJob& job : BuildCatalogue()) {
        pack.insert(job.path);
        folders.insert(FirstSegment(job.path));
    }
    std::set<std::string> named;
    const fs::path scenes = fs::path(BD_SOURCE_DIR) / "Assets" / "Scenes";
    for (const auto& entry : fs::recursive_directory_iterator(scenes)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false, true);
        ASSERT_FALSE(j.is_discarded()) << entry.path();
        Collect(j, folders, named);
    }
    EXPECT_GT(named.size(), 20u);  // the scan found the scenes' sprites
    const fs::path resources = fs::path(BD_SOURCE_DIR) / "Assets" / "Resources";
    for (const std::string& p : named)
        EXPECT_TRUE(pack.count(p) || fs::exists(resources / (p + ".png"))) << "no sprite \"" << p << "\"";
}

}  // namespace
}  // namespace artgen
