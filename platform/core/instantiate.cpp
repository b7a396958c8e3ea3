#include "core/instantiate.h"

#include <optional>
#include <utility>
#include <vector>

#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"

namespace {

struct Copied {
    const GameObject* original;
    GameObject* copy;
};

// Builds the copy of `original` and everything below it, each node inactive (so nothing wakes before
// the copy is complete) and its components without their field values; lists every pair, parents first.
GameObject* CopyTree(const GameObject* original, Transform* parent, CloneMap& map,
                     std::vector<Copied>& built) {
    GameObject* copy = GameObject::Create(original->name(), parent);
    copy->SetActive(false);
    const Transform* from = original->transform();
    copy->transform()->SetLocalPosition(from->localPosition());
    copy->transform()->SetLocalScale(from->localScale());
    copy->transform()->SetLocalRotationZ(from->localRotationZ());
    map.Add(original, copy);
    built.push_back({original, copy});
    for (const auto& c : original->components()) {
        if (!c->type()) {
            Debug::LogError("Instantiate: \"" + original->Path() +
                            "\" has a component of an unregistered type; the copy goes without it");
            continue;
        }
        if (Component* added = copy->AddComponent(c->type()->name)) map.Add(c.get(), added);
    }
    for (const Transform* child : from->children())
        CopyTree(child->gameObject(), copy->transform(), map, built);
    return copy;
}

// The whole copy; `place` (when given) moves the root before anything wakes.
GameObject* Copy(GameObject* original, Transform* parent,
                 const std::optional<std::pair<Vector3, float>>& place) {
    if (!original || !original->alive() || original->destroyRequested()) {
        Debug::LogError("Instantiate: the object to copy is missing or being destroyed");
        return nullptr;
    }
    CloneMap map;
    std::vector<Copied> built;
    GameObject* root = CopyTree(original, parent, map, built);
    for (const Copied& pair : built)
        for (const auto& c : pair.original->components()) {
            Component* to = map.Find(c.get());
            if (!to) continue;
            for (const FieldInfo* f : c->type()->AllFields()) f->copy(c.get(), to, map);
            to->SetEnabled(c->enabled());
        }
    if (place) {
        root->transform()->SetPosition(place->first);
        root->transform()->SetRotationZ(place->second);
    }
    // Deepest first, the root last: the copy wakes as a whole.
    for (auto it = built.rbegin(); it != built.rend(); ++it) it->copy->SetActive(it->original->activeSelf());
    return root;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    return Copy(original, parent, std::nullopt);
}

GameObject* Instantiate(GameObject* original, Vector3 worldPosition, float rotationZ, Transform* parent) {
    return Copy(original, parent, std::make_pair(worldPosition, rotationZ));
}
