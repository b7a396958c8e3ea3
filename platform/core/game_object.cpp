/*
 * Creates scene objects, attaches their components and keeps the active state in step with the
 * tree. Each object has its own flag and a cached one that also takes in its ancestors; SetActive
 * sets the first, and RefreshActive carries the change down the tree before it runs callbacks.
 * Roots, waking, queued starts and destruction are handed to the engine.
 */
#include "core/game_object.h"

#include "core/engine.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/type_identity.h"

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    auto* go = new GameObject(std::move(name));  // owned by the engine, freed by Engine::DestroyNow
    Engine::Instance().AddRoot(go);
    if (parent) go->transform_.SetParent(parent, false);
    return go;
}

SceneData* GameObject::scene() const {
    const Transform* t = &transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

bool GameObject::awake() const {
    const SceneData* s = scene();
    // False only while the engine is building and this object's root is in the staging scene;
    // objects of other scenes still get their callbacks during a build.
    return !Engine::Instance().building() || s != Engine::Instance().stagingScene();
}

std::string GameObject::Path() const {
    std::string path;
    // Names are put in front on the way up: "/C", then "/B/C", then "/A/B/C".
    for (const Transform* t = &transform_; t; t = t->parent()) path = "/" + t->gameObject()->name() + path;
    return path;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

namespace {
void CollectChanged(GameObject* go, bool parentActive, std::vector<Ref<GameObject>>& changed) {
    // The cached flag is still the old one here. When a parent is switched off, a child whose own
    // flag was already off compares false with false, and its whole subtree is skipped.
    const bool now = parentActive && go->activeSelf();
    if (now == go->activeInHierarchy()) return;  // nothing below changes either
    // Parents are listed before their children, which is also the order of the callbacks.
    changed.emplace_back(go);
    for (Transform* child : go->transform()->children()) CollectChanged(child->gameObject(), now, changed);
}
}  // namespace

void GameObject::RefreshActive() {
    const Transform* p = transform_.parent();
    const bool parentActive = !p || p->gameObject()->activeInHierarchy_;
    std::vector<Ref<GameObject>> changed;
    CollectChanged(this, parentActive, changed);
    if (!changed.empty()) Engine::Instance().NoteHierarchyChange();
    // The list holds only objects whose cached flag is out of date, so flipping it sets it right.
    // All flags change before the first callback, which therefore sees the finished state.
    for (auto& ref : changed) ref->activeInHierarchy_ = !ref->activeInHierarchy_;
    if (!awake()) return;
    // Callbacks may change the tree again: each object is checked against its state when its turn comes.
    for (auto& ref : changed) {
        GameObject* go = ref.get();
        if (!go || go->destroyRequested_) continue;
        if (go->activeInHierarchy_) {
            Engine::Instance().Wake(go);
        } else {
            // An index is used because OnDisable may add a component, and growing the vector would
            // invalidate iterators.
            for (size_t i = 0; i < go->components_.size(); ++i) {
                Component* c = go->components_[i].get();
                if (c->onEnableCalled_) {
                    // Cleared before the call, so that switching the object off again from within
                    // OnDisable does not call it twice.
                    c->onEnableCalled_ = false;
                    c->OnDisable();
                }
            }
            // A separate pass after all the OnDisable calls also stops coroutines that one of them
            // started on a sibling component.
            for (size_t i = 0; i < go->components_.size(); ++i) {
                go->components_[i]->StopAllCoroutines();
            }
        }
    }
}

Component* GameObject::Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t callbacks) {
    Component* c = component.get();
    c->gameObject_ = this;
    c->type_ = type;
    // The component is fully constructed by now, so typeid gives its most derived type.
    c->concreteType_ = IdentityOf(typeid(*c)).number;
    c->callbacks_ = callbacks;
    components_.push_back(std::move(component));
    Engine::Instance().OnComponentAttached(c);
    if (activeInHierarchy_ && awake()) {
        c->awoken_ = true;
        c->Awake();
        // Awake may have switched the object off, disabled the component or already led to
        // OnEnable, so each condition is tested after it.
        if (activeInHierarchy_ && c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
            Engine::Instance().QueueStart(c);
        }
    }
    return c;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* info = Registry::Instance().Find(typeName);
    if (!info) {
        Debug::LogError("AddComponent: no component type named '" + std::string(typeName) + "'");
        return nullptr;
    }
    return Attach(info->create(), info, info->callbacks);
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->TypeName() == typeName) return c.get();
    return nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject* go) {
        if (go->name_ == name) found = go;
        // Returning false ends the walk, which keeps the first match.
        return found == nullptr;
    });
    return found;
}

const TypeInfo* TypeInfoFor(const std::type_info& type) {
    return Registry::Instance().Find(std::type_index(type));
}

void ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    Engine::Instance().ForEachObject(includeInactive, visit);
}

void Destroy(GameObject* object) {
    if (object) Engine::Instance().RequestDestroy(object);
}

void Destroy(Component* component) {
    if (component) Engine::Instance().RequestDestroy(component);
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform()->parent()) {
        Debug::LogWarning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    Engine::Instance().MoveToDontDestroy(object);
}
