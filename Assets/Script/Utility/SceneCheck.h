#pragma once
// SceneCheck: the shape a front-end controller needs of its scene, checked once when the scene starts,
// so that a scene missing a node is reported by name instead of failing in the middle of a tap.
//
//   ready_ = SceneCheck("MainMenu")
//                .Need(profileObj, "profileObj", {1})            // profileObj and its child 1
//                .NeedComponent<Text>(profileObj, "profileObj", {1})
//                .Report();
//
// Child paths are lists of child indices from the node down.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/game_object.h"

class SceneCheck {
  public:
    explicit SceneCheck(std::string owner) : owner_(std::move(owner)) {}

    // The node found by following `path` (child indices) from `node`; null when `node` is null or a
    // child on the way is missing.
    static GameObject* Find(const GameObject* node, std::initializer_list<int> path);
    // The component C of that node; null when there is no such node or it has none.
    template <class C>
    static C* FindComponent(const GameObject* node, std::initializer_list<int> path) {
        GameObject* found = Find(node, path);
        return found ? found->GetComponent<C>() : nullptr;
    }

    // `node` (the field `what`) is set and has the children on `path`.
    SceneCheck& Need(const GameObject* node, const std::string& what, std::initializer_list<int> path = {});
    // ... and the node at the end of `path` has a component C (named `type` in the report).
    template <class C>
    SceneCheck& NeedComponent(const GameObject* node, const std::string& what,
                              std::initializer_list<int> path, const char* type) {
        const GameObject* found = Found(node, what, path);
        if (found && !found->GetComponent<C>()) problems_.push_back(Where(what, path) + " has no " + type);
        return *this;
    }
    // Logs every problem found as one error line; true when there is none.
    bool Report() const;

  private:
    const GameObject* Found(const GameObject* node, const std::string& what, std::initializer_list<int> path);
    static std::string Where(const std::string& what, std::initializer_list<int> path);

    std::string owner_;
    std::vector<std::string> problems_;
};
