/*
 * Follows child indices through the scene tree and gathers what is missing as text. Each check
 * adds to the list and the chain goes on, so that Report can put all the problems in one line.
 */
#include "Script/Utility/SceneCheck.h"

#include "core/log.h"

GameObject* SceneCheck::Find(const GameObject* node, std::initializer_list<int> path) {
    GameObject* at = const_cast<GameObject*>(node);
    for (int index : path) {
        // Tested before every step, so a short branch ends in null instead of an out-of-range
        // access. An empty path returns the node itself.
        if (!at || index < 0 || index >= at->transform()->childCount()) return nullptr;
        at = at->transform()->children()[static_cast<size_t>(index)]->gameObject();
    }
    return at;
}

std::string SceneCheck::Where(const std::string& what, std::initializer_list<int> path) {
    std::string where = what;
    // Builds a readable path: "profileObj" with {1, 0} becomes "profileObj/#1/#0".
    for (int index : path) where += "/#" + std::to_string(index);
    return where;
}

const GameObject* SceneCheck::Found(const GameObject* node, const std::string& what,
                                    std::initializer_list<int> path) {
    // An unset field is told apart from a missing child, since the first is mended in the
    // component's settings and the second in the scene tree.
    if (!node) {
        problems_.push_back(what + " is not set");
        return nullptr;
    }
    const GameObject* found = Find(node, path);
    if (!found) problems_.push_back(Where(what, path) + " is missing");
    return found;
}

SceneCheck& SceneCheck::Need(const GameObject* node, const std::string& what,
                             std::initializer_list<int> path) {
    Found(node, what, path);
    return *this;
}

bool SceneCheck::Report() const {
    if (problems_.empty()) return true;
    std::string line = owner_ + ": the scene lacks what this controller needs; it does nothing:";
    for (const std::string& p : problems_) line += " " + p + ";";
    // Drops the semicolon that follows the last problem.
    line.pop_back();
    Debug::LogError(line);
    return false;
}
