/*
 * Connects scene files on disk with the engine. Install checks the scenes folder and its build
 * list, then records the root and gives SceneManager the scene names and a builder. Instantiate
 * depends on that root and so fails until an Install has succeeded. Scene builds and prefab
 * instances each use a new SceneLoader, so its counts do not carry over from one to the next.
 */
#include "scene/scene_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "core/json.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "scene/scene_documents.h"
#include "scene/scene_loader.h"

namespace {
std::string& Root() {
    static std::string root;
    return root;
}

bool ReadBuildList(const std::filesystem::path& root, std::vector<std::string>& names, std::string& error) {
    const std::string label = "build.json";
    auto json = scenefile::ReadDocument(root / label, label, error);
    if (!json) return false;
    const char* shape = "build.json: expected {\"scenes\": [\"FirstScene\", ...]}";
    // "scenes" must be the only key, so a misspelt or extra one is refused and not ignored.
    if (!json->is_object() || !json->contains("scenes") || !(*json)["scenes"].is_array() ||
        json->size() != 1) {
        error = shape;
        return false;
    }
    const Json& scenes = (*json)["scenes"];
    for (size_t i = 0; i < scenes.size(); ++i) {
        const std::string at = "build.json: scenes[" + std::to_string(i) + "]: ";
        // Checked before the name becomes part of a path below.
        if (!scenes[i].is_string() || !scenefile::IsSafeName(scenes[i].get<std::string>())) {
            error = at + "expected a scene name such as \"MainMenu\"";
            return false;
        }
        const std::string name = scenes[i].get<std::string>();
        if (std::find(names.begin(), names.end(), name) != names.end()) {
            error = at + "\"" + name + "\" is listed twice";
            return false;
        }
        // With an error_code the file test returns false on a file system error and does not
        // throw.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(root / (name + ".scene.json"), ec)) {
            error = at + "\"" + name + "\" names no scene file (there is no " + name + ".scene.json)";
            return false;
        }
        names.push_back(name);
    }
    return true;
}
}  // namespace

bool SceneFiles::Install(const std::string& scenesRoot, std::string& error) {
    // Makes the build list be read from disk again, even when its stamp has not changed.
    scenefile::ForgetDocuments();
    // A folder that is there but cannot be read is named as such, not as a build list that is missing.
    if (std::error_code ec;
        std::filesystem::is_directory(scenesRoot, ec) && access(scenesRoot.c_str(), R_OK | X_OK) != 0) {
        error = "the scenes folder " + scenesRoot + " cannot be read (" + std::strerror(errno) + ")";
        return false;
    }
    // The list is filled locally and handed on only when all of it is valid, so a failed Install
    // keeps the previous root, names and builder.
    std::vector<std::string> names;
    if (!ReadBuildList(scenesRoot, names, error)) return false;
    Root() = scenesRoot;
    SceneManager::SetBuildList(std::move(names));
    // The builder holds its own copy of the root, since it runs after Install has returned.
    SceneManager::SetBuilder([root = scenesRoot](const std::string& scene, std::string& e) {
        return scenefile::SceneLoader(root).BuildScene(scene, e);
    });
    return true;
}

const std::string& SceneFiles::root() {
    return Root();
}

GameObject* SceneFiles::Instantiate(const std::string& prefab, Transform* parent) {
    if (Root().empty()) {
        Debug::LogError("Instantiate(\"" + prefab + "\"): scene files are not installed");
        return nullptr;
    }
    std::string error;
    GameObject* go = scenefile::SceneLoader(Root()).InstantiatePrefab(prefab, parent, error);
    if (!go) Debug::LogError("Instantiate(\"" + prefab + "\") failed:\n" + error);
    return go;
}
