#pragma once
// Node paths in scene files:
//
//   "/A/B"            from the roots of the scene being loaded
//   "~/A/B", "~"      from the root of the prefab instance the text belongs to (outside prefab instances,
//                     "~/" is the same as "/")
//   "./A", "../A", ".", ".."   from the node that holds the value
//
// A segment is a child name (the first child of that name), "#i" (child i, from 0), "name[k]" (the k-th
// child of that name, from 0), "." or ".." (core/path_segment.h).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class GameObject;

namespace scenefile {

// Where the forms of a path start.
struct PathOrigin {
    const std::vector<GameObject*>* sceneRoots = nullptr;
    GameObject* instanceRoot = nullptr;  // null outside prefab instances
    GameObject* holder = nullptr;        // the node holding the value
};

// Children by name, indexed per parent on first use. Valid while the tree does not change.
class ChildIndex {
  public:
    explicit ChildIndex(const std::vector<GameObject*>* sceneRoots) : sceneRoots_(sceneRoots) {}
    // The k-th child called `name` of `parent` (of the scene's roots when parent is null), or null.
    GameObject* Find(const GameObject* parent, const std::string& name, size_t k);

  private:
    using ByName = std::unordered_map<std::string, std::vector<GameObject*>>;
    const std::vector<GameObject*>* sceneRoots_;
    std::unordered_map<const GameObject*, ByName> byParent_;
};

// The node `path` names, or null with `error` saying where it stops. `index` may be null (plain search,
// for trees still being built).
GameObject* ResolveScenePath(std::string_view path, const PathOrigin& origin, ChildIndex* index,
                             std::string& error);

// The node below `from` at the relative `path` ("Body/#4", "Body/Lehenga[1]"); "" and "." are `from`.
GameObject* FindBelow(GameObject* from, std::string_view path, std::string& error);

}  // namespace scenefile
