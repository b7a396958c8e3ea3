#pragma once
// GameObject: a named node of the scene tree holding a transform and components.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/component.h"
#include "core/component_cast.h"
#include "core/ref.h"
#include "core/transform.h"

struct SceneData;

class GameObject : public Lifetime {
  public:
    // A new root object in the active scene (or in the scene being built), active, with no components.
    static GameObject* Create(std::string name = "New Game Object", Transform* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() { return &transform_; }
    const Transform* transform() const { return &transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    template <class T>
    T* AddComponent();
    // Adds a component of a registered type by name (null when the name is unknown).
    Component* AddComponent(std::string_view typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    Component* GetComponentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneData* scene() const;
    bool destroyRequested() const { return destroyRequested_; }

    // Path from the root of its scene, "/A/B/C".
    std::string Path() const;

    // The first active object with this name (in hierarchy order), or null.
    static GameObject* Find(std::string_view name);

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);
    ~GameObject();
    Component* Attach(std::unique_ptr<Component> component, const TypeInfo* type, uint8_t callbacks);
    // Recomputes activeInHierarchy below this node from its parent and runs the callbacks it implies.
    void RefreshActive();
    bool awake() const;  // lifecycle callbacks run for this object (false while its scene is being built)

    std::string name_;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
    SceneData* scene_ = nullptr;  // meaningful on roots; children use their root's
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
};

// Deferred to the end of the frame (after LateUpdate).
void Destroy(GameObject* object);
void Destroy(Component* component);
// Marks a root object to survive scene loads (a child is refused with a log line).
void DontDestroyOnLoad(GameObject* object);

// The first component of type T on an object active in the hierarchy, in hierarchy order, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false);
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false);

// ---- templates ----

const TypeInfo* TypeInfoFor(const std::type_info& type);
void ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit);

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(
        Attach(std::make_unique<T>(), TypeInfoFor(typeid(T)), Component::CallbacksOf<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (T* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject()->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T* FindObjectOfType(bool includeInactive) {
    T* found = nullptr;
    ForEachObject(includeInactive, [&](GameObject* go) {
        found = go->GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(includeInactive, [&](GameObject* go) {
        for (T* c : go->GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

inline bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}
