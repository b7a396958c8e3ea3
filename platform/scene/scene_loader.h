#pragma once
// Builds the node trees of scene and prefab files (the format is described in docs/scene-files.md):
// nodes with their transforms and components, field values, prefab instances with their overrides and
// additions, repetition and variables. References between nodes are resolved once the whole tree exists.
// Every error of a build is collected, each naming its file and its place in the file.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/reflection.h"
#include "scene/scene_expand.h"

namespace scenefile {

// A scene or prefab name is a relative path below the scenes folder ("GamePlay", "Prefabs/Bride"):
// no empty, "." or ".." segments, no leading '/', no '\\'.
bool IsSafeName(std::string_view name);

class SceneLoader final : public LoadContext {
  public:
    // What one build may make of its files, far above what a real scene needs: nodes nested this deep
    // (a prefab instance counts as a level of its own), nodes in all, and components, field values,
    // variables and override entries in all (and the texts of TextBudget). A build that would go past
    // them stops with an error.
    static constexpr int kMaxNodeDepth = 256;
    static constexpr size_t kMaxNodes = 100000;
    static constexpr size_t kMaxValues = 1000000;

    explicit SceneLoader(std::filesystem::path scenesRoot);

    // Builds "<root>/<name>.scene.json" into the scene being created. False with the first errors.
    bool BuildScene(const std::string& name, std::string& error);
    // Builds an instance of the prefab under `parent` (a new root when null) with its root held inactive,
    // then gives the root its own active state, which wakes it. Null with the first errors on failure;
    // what was built is then destroyed without having woken.
    GameObject* InstantiatePrefab(const std::string& prefab, Transform* parent, std::string& error);

    void Error(std::string message) override;
    void ResolveNode(const std::string& path, std::function<std::string(GameObject*)> assign) override;

  private:
    struct Doc {
        std::string label;  // the file's name in messages: "GamePlay.scene.json"
        std::shared_ptr<const Json> json;
    };
    // What the texts of one part of a file refer to.
    struct Scope {
        const Doc* doc = nullptr;
        const SceneVars* vars = nullptr;
        GameObject* instanceRoot = nullptr;  // "~"; null outside prefab instances
        const std::string* via = nullptr;    // the instance this prefab file is being built for
    };
    // Where a value is read.
    struct Site {
        Scope scope;
        std::string place;
        GameObject* holder = nullptr;
    };
    struct Pending {
        Site site;
        std::string path;
        std::function<std::string(GameObject*)> assign;
        bool cancelled = false;
    };

    void BuildList(const Json& list, GameObject* parent, const Scope& scope, const std::string& place);
    GameObject* BuildNode(const Json& node, GameObject* parent, const Scope& scope, const std::string& place,
                          bool instanceRoot);
    GameObject* BuildInstance(const Json& node, GameObject* parent, const Scope& scope,
                              const std::string& place);
    GameObject* InstanceOf(const std::string& prefab, const Json& node, GameObject* parent,
                           const Scope& scope, const std::string& place);
    // Calls `apply` for each entry of the instance's "overrides" or "add" with the node its path names.
    void ForEachTarget(GameObject* root, const Json& node, const char* key, const Scope& scope,
                       const std::string& place,
                       const std::function<void(GameObject*, const Json&, const std::string&)>& apply);
    const Doc* LoadPrefab(const std::string& prefab, const Scope& scope, const std::string& place);
    GameObject* Create(std::string name, GameObject* parent);

    struct Copy {
        SceneVars vars;
        std::string label;
    };
    bool ReadRepeat(const Json& repeat, const Scope& scope, const std::string& place,
                    std::vector<Copy>& copies);
    void ReadVars(const Json& vars, const Scope& scope, const std::string& place, SceneVars& into);
    void CheckNodeKeys(const Json& node, bool instance, const Scope& scope, const std::string& place);
    void ApplyOverride(GameObject* target, const Json& keys, const Scope& scope, const std::string& place);
    void ApplyOverrideKeys(GameObject* target, const Json& keys, const Scope& scope,
                           const std::string& place);
    void ApplyPlacement(GameObject* go, const Json& node, const Scope& scope, const std::string& place);
    void SetActiveFlag(GameObject* go, bool active);

    void AddComponents(GameObject* go, const Json& node, const Scope& scope, const std::string& place);
    // `entryNamesType`: the entry's own "type" key names the component and is not one of its fields.
    void AddComponent(GameObject* go, const std::string& type, const Json& entry, const Scope& scope,
                      const std::string& place, bool entryNamesType);
    void ChangeComponent(GameObject* go, const std::string& type, const Json& fields, const Scope& scope,
                         const std::string& place);
    void ReadFields(Component* c, const TypeInfo& type, const Json& entry, const Scope& scope,
                    const std::string& place, bool entryNamesType);
    void ReadField(Component* c, const FieldInfo& field, const Json& value, const Scope& scope,
                   const std::string& place);
    bool ExpandField(const FieldInfo& field, const Json& value, const Scope& scope, Json& out,
                     std::string& error);

    // Counts `amount` more of what `used` counts; false (with an error, once) past `limit`.
    bool Spend(size_t& used, size_t amount, size_t limit, const char* what, const Scope& scope,
               const std::string& place);
    bool SpendValues(size_t amount, const Scope& scope, const std::string& place);

    bool Text(const Json& value, const Scope& scope, const std::string& place, std::string& out);
    bool Value(const Json& value, const Scope& scope, const std::string& place, Json& out);
    // `alwaysShown`: the message is spelled out even when the first errors already fill the report.
    void Fail(const Scope& scope, const std::string& place, const std::string& message,
              bool alwaysShown = false);

    void ResolveAll();
    bool Finish(std::string& error) const;

    std::filesystem::path root_;
    std::unordered_map<std::string, std::unique_ptr<Doc>> prefabs_;
    std::vector<std::string> prefabStack_;
    std::deque<std::string> vias_;
    std::vector<GameObject*> sceneRoots_;

    std::vector<Pending> pending_;
    std::map<std::pair<const Component*, const FieldInfo*>, std::vector<size_t>> pendingByField_;
    Site current_;
    std::pair<const Component*, const FieldInfo*> currentField_{nullptr, nullptr};

    std::vector<std::string> errors_;
    std::unordered_set<std::string> seen_;
    size_t failures_ = 0;

    int depth_ = 0;
    size_t nodes_ = 0;
    size_t values_ = 0;
    TextBudget texts_;
    bool exhausted_ = false;

    bool holdNextRoot_ = false;
    GameObject* heldRoot_ = nullptr;
    bool heldActive_ = true;
};

}  // namespace scenefile
