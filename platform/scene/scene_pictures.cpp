/*
 * Walks a scene's JSON and the prefab documents it names, collecting texts shaped like resource
 * paths. PicturePaths reads the scene document and hands its root nodes to a Walk, where Nodes,
 * Node and Prefab call each other and Texts fills the shared paths list. A document that cannot be
 * read adds nothing, and its error text is dropped.
 */
#include "scene/scene_pictures.h"

#include <filesystem>
#include <unordered_set>

#include "scene/scene_documents.h"
#include "scene/scene_file.h"
#include "scene/scene_loader.h"

namespace scenefile {
namespace {
// Children and prefabs both add to the depth, so a prefab that contains itself stops here instead
// of recursing without end.
constexpr int kMaxDepth = 64;

class Walk {
  public:
    explicit Walk(std::filesystem::path root) : root_(std::move(root)) {}

    void Nodes(const Json& list, int depth) {
        if (!list.is_array()) return;
        for (const Json& node : list) Node(node, depth);
    }

    std::vector<std::string> paths;

  private:
    void Node(const Json& node, int depth) {
        if (!node.is_object() || depth > kMaxDepth) return;
        // Returning here skips the node's prefab and children too.
        if (auto active = node.find("active"); active != node.end() && *active == false) return;
        for (const char* key : {"components", "vars", "overrides", "add"})
            if (auto it = node.find(key); it != node.end()) Texts(*it);
        if (auto prefab = node.find("prefab"); prefab != node.end() && prefab->is_string())
            Prefab(prefab->get<std::string>(), depth);
        if (auto children = node.find("children"); children != node.end()) Nodes(*children, depth + 1);
    }

    void Prefab(const std::string& name, int depth) {
        if (!IsSafeName(name)) return;
        std::string error;
        const std::string label = name + ".prefab.json";
        const std::shared_ptr<const Json> doc = ReadDocument(root_ / label, label, error);
        if (!doc || !doc->is_object()) return;
        if (auto node = doc->find("node"); node != doc->end()) Node(*node, depth + 1);
    }

    // Keeps first-seen order without duplicates. The search for '/' comes first, so front() is not
    // reached for an empty text.
    void Texts(const Json& value) {
        if (value.is_string()) {
            const std::string& text = value.get_ref<const std::string&>();
            // A resource path: a folder and a name, no variable, no node path.
            if (text.find('/') != std::string::npos && text.find('{') == std::string::npos &&
                text.front() != '/' && text.front() != '@' && seen_.insert(text).second)
                paths.push_back(text);
        } else if (value.is_structured()) {
            // Iterating an object yields its values, so keys are not taken for paths.
            for (const Json& item : value) Texts(item);
        }
    }

    std::filesystem::path root_;
    std::unordered_set<std::string> seen_;
};
}  // namespace

std::vector<std::string> PicturePaths(const std::string& scene) {
    if (SceneFiles::root().empty() || !IsSafeName(scene)) return {};
    const std::filesystem::path root = SceneFiles::root();
    std::string error;
    const std::string label = scene + ".scene.json";
    const std::shared_ptr<const Json> doc = ReadDocument(root / label, label, error);
    if (!doc || !doc->is_object()) return {};
    Walk walk(root);
    if (auto nodes = doc->find("nodes"); nodes != doc->end()) walk.Nodes(*nodes, 0);
    // A member of a local is not moved implicitly; without the move the list would be copied.
    return std::move(walk.paths);
}

}  // namespace scenefile
