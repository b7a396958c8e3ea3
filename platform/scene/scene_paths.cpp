/*
 * Turns node paths into game objects. ResolveScenePath picks the start from the path's prefix and
 * FindBelow starts at a given node; both leave the rest to Walker, which moves `at` one segment at
 * a time. A null `at` is no failure but the level of the scene's roots, so both check it after the
 * walk. With a ChildIndex, names are looked up in cached lists; without one, Walker scans the
 * children.
 */
#include "scene/scene_paths.h"

#include "core/game_object.h"
#include "core/path_segment.h"

namespace scenefile {

// The first question about a parent lists its children by name, and later ones use that list, so
// nodes added or renamed since are not noticed. `k` counts among equal names from 0: below
// "Chair", "Table", "Chair", asking for "Chair" with k = 1 gives the third child.
GameObject* ChildIndex::Find(const GameObject* parent, const std::string& name, size_t k) {
    auto [it, added] = byParent_.try_emplace(parent);
    if (added) {
        if (parent) {
            for (Transform* c : parent->transform()->children())
                it->second[c->gameObject()->name()].push_back(c->gameObject());
        } else if (sceneRoots_) {
            for (GameObject* root : *sceneRoots_) it->second[root->name()].push_back(root);
        }
    }
    auto named = it->second.find(name);
    return named != it->second.end() && k < named->second.size() ? named->second[k] : nullptr;
}

namespace {

// Where a walk stands: a node, or the level of the scene's roots (node null).
struct Walker {
    const std::vector<GameObject*>* sceneRoots;
    ChildIndex* index;
    GameObject* at = nullptr;
    std::string walked;  // the part of the path taken so far, for messages

    bool Step(const PathSegment& seg, std::string& error) {
        switch (seg.kind) {
            case PathSegment::Self:
                return true;
            case PathSegment::Parent:
                if (!at) {
                    error = "\"..\" goes above the scene's roots";
                    return false;
                }
                // Above a root lies the roots' level, so "../Other" from a root finds another
                // root; a second ".." is the error above.
                at = at->transform()->parent() ? at->transform()->parent()->gameObject() : nullptr;
                return true;
            case PathSegment::Index: {
                // The number counts all children whatever their names, unlike the `k` of a Name
                // segment.
                const size_t count = at ? at->transform()->children().size() : Roots().size();
                if (seg.k >= count) {
                    error = (at ? "\"" + walked + "\" has " : "the scene has ") + std::to_string(count) +
                            (at ? (count == 1 ? " child" : " children") : (count == 1 ? " root" : " roots")) +
                            ", so there is no #" + std::to_string(seg.k);
                    return false;
                }
                at = at ? at->transform()->children()[seg.k]->gameObject() : Roots()[seg.k];
                return true;
            }
            case PathSegment::Name: {
                GameObject* next = index ? index->Find(at, seg.name, seg.k) : Named(seg.name, seg.k);
                if (!next) {
                    const std::string what =
                        "\"" + seg.name + "\"" + (seg.k ? " [" + std::to_string(seg.k) + "]" : "");
                    error = at ? "\"" + walked + "\" has no child " + what : "the scene has no root " + what;
                    return false;
                }
                at = next;
                return true;
            }
        }
        return false;
    }

    // The static empty list lets this return a reference when no roots were given, as in
    // FindBelow.
    const std::vector<GameObject*>& Roots() const {
        static const std::vector<GameObject*> none;
        return sceneRoots ? *sceneRoots : none;
    }

    // `k` is only lowered on a matching name: with k = 1 the first match brings it to 0 and the
    // second is returned.
    GameObject* Named(const std::string& name, size_t k) const {
        if (at) {
            for (Transform* c : at->transform()->children())
                if (c->gameObject()->name() == name && k-- == 0) return c->gameObject();
            return nullptr;
        }
        for (GameObject* root : Roots())
            if (root->name() == name && k-- == 0) return root;
        return nullptr;
    }

    // Walks the '/'-separated segments of `rest`.
    bool Walk(std::string_view rest, std::string& error) {
        // An empty rest succeeds without moving, so "~" alone stays at its start.
        while (!rest.empty()) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            PathSegment seg;
            if (!ParsePathSegment(part, seg, error) || !Step(seg, error)) return false;
            // Extended only after a successful step, so a message names the node where the walk
            // stopped. The test avoids a double slash after the initial "/".
            if (!walked.empty() && walked.back() != '/') walked += '/';
            walked += part;
            if (slash == std::string_view::npos) break;
            rest.remove_prefix(slash + 1);
            // Without this, "A/" would leave an empty rest and pass as "A".
            if (rest.empty()) {
                error = "it ends with \"/\"";
                return false;
            }
        }
        return true;
    }
};

}  // namespace

GameObject* ResolveScenePath(std::string_view path, const PathOrigin& origin, ChildIndex* index,
                             std::string& error) {
    Walker w{origin.sceneRoots, index, nullptr, ""};
    std::string_view rest = path;
    if (path.starts_with("/")) {
        w.walked = "/";
        rest.remove_prefix(1);
    } else if (path == "~" || path.starts_with("~/")) {
        w.at = origin.instanceRoot;
        w.walked = "~";
        rest.remove_prefix(path == "~" ? 1 : 2);
    } else if (path == "." || path == ".." || path.starts_with("./") || path.starts_with("../")) {
        // The prefix stays in `rest`: Walk takes "." and ".." as ordinary segments.
        w.at = origin.holder;
        w.walked = ".";
        if (!w.at) {
            error = "a relative path needs a node to start from";
            return nullptr;
        }
    } else {
        error = "a node path starts with \"/\", \"~/\", \"./\" or \"../\"";
        return nullptr;
    }
    if (!w.Walk(rest, error)) return nullptr;
    // Reached by "/" alone, or by ".." from a root.
    if (!w.at) {
        error = "it names the scene's roots, not one node";
        return nullptr;
    }
    return w.at;
}

GameObject* FindBelow(GameObject* from, std::string_view path, std::string& error) {
    Walker w{nullptr, nullptr, from, from->name()};
    if (!w.Walk(path, error)) return nullptr;
    // Only the end of the walk is judged, so a path may climb out with ".." and come back in.
    if (!w.at || !w.at->transform()->IsChildOf(from->transform())) {
        error = "it leaves the prefab instance";
        return nullptr;
    }
    return w.at;
}

}  // namespace scenefile
