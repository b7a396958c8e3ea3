// The scene loader's prefab instances: a node that names a "prefab", with its "overrides" and "add".
#include "scene/scene_loader.h"

#include "core/game_object.h"
#include "core/json.h"
#include "scene/scene_documents.h"
#include "scene/scene_keys.h"
#include "scene/scene_paths.h"

namespace scenefile {

namespace {

// Checked for the entries of "overrides" only; the instance node's own keys reach
// ApplyOverrideKeys without passing this list.
const Keys kOverrideKeys = {"name", "active", "pos", "scale", "rot", "ui", "components"};

}  // namespace

// The prefab's name goes through Text with the instance's scope before it is looked up. If that
// fails, the result is null and nothing is built.
GameObject* SceneLoader::BuildInstance(const Json& node, GameObject* parent, const Scope& scope,
                                       const std::string& place) {
    std::string prefab;
    if (!Text(node["prefab"], scope, place + ".prefab", prefab)) return nullptr;
    return InstanceOf(prefab, node, parent, scope, place);
}

// Builds the prefab's root first, in the prefab's own scope, then changes it with what the
// instance node says, in the instance's scope. Returns the new root, or null when the prefab
// cannot be loaded or its root cannot be built; errors in overrides or additions do not undo the
// instance.
GameObject* SceneLoader::InstanceOf(const std::string& prefab, const Json& node, GameObject* parent,
                                    const Scope& scope, const std::string& place) {
    // prefabStack_ holds the prefabs being built, outermost first. If A contains B and B contains
    // A, the message reads "A → B → A". Two instances of A side by side are no cycle, because A is
    // popped once its node is built.
    if (std::find(prefabStack_.begin(), prefabStack_.end(), prefab) != prefabStack_.end()) {
        std::string chain;
        for (const std::string& p : prefabStack_) chain += p + " → ";
        Fail(scope, place, "prefab cycle: " + chain + prefab);
        return nullptr;
    }
    const Doc* doc = LoadPrefab(prefab, scope, place);
    if (!doc) return nullptr;
    // The scope keeps a pointer to this text, and nested instances push more texts while it is in
    // use, so vias_ must not move its elements when it grows.
    vias_.push_back(At(scope.doc->label, place) + (scope.via ? ", in the instance at " + *scope.via : ""));
    const Scope inner{doc, scope.vars, nullptr, &vias_.back()};
    prefabStack_.push_back(prefab);
    GameObject* go = BuildNode(doc->json->at("node"), parent, inner, "node", true);
    // Popped before the null check, so a failed build also leaves the stack as it was.
    prefabStack_.pop_back();
    if (!go) return nullptr;

    // Everything written on the instance belongs to the instance: "~" is its root.
    Scope outer = scope;
    outer.instanceRoot = go;
    // The order matters: paths are resolved when their step runs, so a path under "add" must use
    // the names that the instance's keys and "overrides" have already set.
    ApplyOverrideKeys(go, node, outer, place);
    ForEachTarget(go, node, "overrides", outer, place,
                  [&](GameObject* target, const Json& keys, const std::string& at) {
                      ApplyOverride(target, keys, outer, at);
                  });
    ForEachTarget(go, node, "add", outer, place,
                  [&](GameObject* target, const Json& nodes, const std::string& at) {
                      BuildList(nodes, target, outer, at);
                  });
    if (auto children = node.find("children"); children != node.end())
        BuildList(*children, go, outer, place + ".children");
    return go;
}

// Runs apply for each entry of the map under key, with the node its path leads to from root. An
// entry whose path fails is skipped and the remaining ones still run.
void SceneLoader::ForEachTarget(
    GameObject* root, const Json& node, const char* key, const Scope& scope, const std::string& place,
    const std::function<void(GameObject*, const Json&, const std::string&)>& apply) {
    auto map = node.find(key);
    if (map == node.end()) return;
    const std::string at = place + "." + key;
    if (!map->is_object()) {
        Fail(scope, at, "\"" + std::string(key) + "\" is an object {\"path/below/the/root\": ...}");
        return;
    }
    // The whole map is charged before its first entry; when that is refused, none of it is
    // applied.
    if (!SpendValues(map->size(), scope, at)) return;
    for (const auto& [text, value] : map->items()) {
        const std::string here = at + "[\"" + text + "\"]";
        std::string path, why;
        if (!Text(text, scope, here, path)) continue;
        if (GameObject* target = FindBelow(root, path, why))
            apply(target, value, here);
        else
            Fail(scope, here, "the path \"" + path + "\" resolves to nothing: " + why);
    }
}

// Returns the checked document of a prefab, reading it on first use. Documents that pass are kept
// in prefabs_ by unique_ptr, so the returned pointer survives growth of the map. Failures are not
// kept, so each further instance tries again and reports again.
const SceneLoader::Doc* SceneLoader::LoadPrefab(const std::string& prefab, const Scope& scope,
                                                const std::string& place) {
    if (auto it = prefabs_.find(prefab); it != prefabs_.end()) return it->second.get();
    if (!IsSafeName(prefab)) {
        Fail(scope, place,
             "\"" + prefab +
                 "\" is not a prefab name (a path such as \"Prefabs/Bride\", without \"..\" or a "
                 "leading \"/\")");
        return nullptr;
    }
    const std::string label = prefab + ".prefab.json";
    const std::filesystem::path file = root_ / label;
    std::error_code ec;
    // A file that cannot be reached (an unreadable folder) is reported by reading it, below.
    if (!std::filesystem::exists(file, ec) && !ec) {
        Fail(scope, place, "unknown prefab \"" + prefab + "\" (there is no " + label + ")");
        return nullptr;
    }
    std::string error;
    auto doc = std::make_unique<Doc>(Doc{label, ReadDocument(file, label, error)});
    if (!doc->json) {
        Fail(scope, place, "the prefab cannot be used: " + error);
        return nullptr;
    }
    const Json& json = *doc->json;
    // Mistakes inside the prefab file are reported against that file, not against the instance
    // that asked for it.
    const Scope own{doc.get(), scope.vars, nullptr, nullptr};
    bool ok = json.is_object() && json.contains("node") && json["node"].is_object();
    if (!ok) {
        Fail(own, "", "a prefab file is an object {\"node\": {...}}");
        return nullptr;
    }
    // The checks from here on only clear ok, so one load reports every unknown key as well as a
    // repeating root.
    for (const auto& [key, value] : json.items())
        if (key != "node") {
            Fail(own, "", "unknown key \"" + key + "\" (a prefab file has one \"node\")");
            ok = false;
        }
    // InstanceOf returns one root and resolves the instance's paths from it, so there can be only
    // one.
    if (json["node"].contains("repeat")) {
        Fail(own, "node", "a prefab's root node cannot repeat");
        ok = false;
    }
    if (!ok) return nullptr;
    return prefabs_.emplace(prefab, std::move(doc)).first->second.get();
}

// Unknown keys are reported but do not stop the known ones from being applied.
void SceneLoader::ApplyOverride(GameObject* target, const Json& keys, const Scope& scope,
                                const std::string& place) {
    if (!keys.is_object()) {
        Fail(scope, place, "an override is an object {\"pos\": ..., \"components\": {\"Type\": {...}}, ...}");
        return;
    }
    for (const auto& [key, value] : keys.items())
        if (!Among(key, kOverrideKeys))
            Fail(scope, place,
                 "unknown key \"" + key + "\" in an override (it may have: " + Join(kOverrideKeys) +
                     (key == "children" ? "; new children go in the instance's \"add\")" : ")"));
    ApplyOverrideKeys(target, keys, scope, place);
}

// Serves both the instance's root and the targets of "overrides". An absent "name", "ui" or
// "components" leaves what the prefab built, and so does a name that is not valid.
void SceneLoader::ApplyOverrideKeys(GameObject* target, const Json& keys, const Scope& scope,
                                    const std::string& place) {
    if (auto n = keys.find("name"); n != keys.end()) {
        std::string name;
        if (Text(*n, scope, place + ".name", name)) {
            if (IsNodeName(name))
                target->SetName(std::move(name));
            else
                Fail(scope, place + ".name", kNodeNameError);
        }
    }
    ApplyPlacement(target, keys, scope, place);
    // "ui" is a short form: it takes the same route as an entry under "components", with kUiType
    // as the type.
    if (auto ui = keys.find("ui"); ui != keys.end())
        ChangeComponent(target, kUiType, *ui, scope, place + ".ui");
    auto components = keys.find("components");
    if (components == keys.end()) return;
    if (!components->is_object()) {
        Fail(scope, place + ".components",
             "here \"components\" changes existing components: {\"Type\": {\"field\": value}}");
        return;
    }
    for (const auto& [type, fields] : components->items())
        ChangeComponent(target, type, fields, scope, place + ".components." + type);
}

}  // namespace scenefile
