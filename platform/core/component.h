#pragma once
// Component: the behaviour attached to a GameObject, with the engine's lifecycle callbacks, routines
// and delayed calls by method name.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/ref.h"

class GameObject;
class Transform;
class Routine;
class TypeInfo;
struct RoutineRecord;

// Handle of a started routine, for StopCoroutine.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Component : public Lifetime {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // The registered type of this component (null for types never registered, such as test fixtures).
    const TypeInfo* type() const { return type_; }
    std::string TypeName() const;
    // The dense number of this component's concrete type (see type_identity.h).
    uint32_t concreteType() const { return concreteType_; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle, in the order the engine calls them. Overrides must be public.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Runs the routine at once up to its first wait; it then belongs to this component and ends with
    // it, with its object's deactivation, or by StopCoroutine/StopAllCoroutines.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();
    int runningRoutineCount() const { return static_cast<int>(routines_.size()); }

    // Calls a registered parameterless method by name after `delay` seconds (and then every `rate`).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Which per-frame callbacks the concrete type overrides (the engine lists only those).
    enum Callback : uint8_t { kUpdate = 1, kFixedUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t CallbacksOf();

  private:
    friend class GameObject;
    friend class Engine;
    friend class Scheduler;
    friend struct RoutineRunner;

    void EraseRoutine(RoutineRecord* record);

    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    uint32_t concreteType_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not
    uint8_t callbacks_ = kUpdate | kFixedUpdate | kLateUpdate;
    int pendingInvokes_ = 0;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
};

template <class T>
constexpr uint8_t Component::CallbacksOf() {
    uint8_t mask = 0;
    if constexpr (requires { &T::Update; }) {
        if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
    } else {
        mask |= kUpdate;
    }
    if constexpr (requires { &T::FixedUpdate; }) {
        if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
    } else {
        mask |= kFixedUpdate;
    }
    if constexpr (requires { &T::LateUpdate; }) {
        if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
    } else {
        mask |= kLateUpdate;
    }
    return mask;
}
