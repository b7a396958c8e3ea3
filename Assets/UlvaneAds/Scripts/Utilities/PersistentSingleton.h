#pragma once
// PersistentSingleton<T>: the base of scene components that exist once and survive scene loads.
//
//   class MaxMediationManager : public PersistentSingleton<MaxMediationManager> { ... };
//
// The first T to wake takes the slot and keeps its object across scene loads; a T that wakes while
// another holds the slot destroys its whole object. Instance() finds the T of the loaded scenes, or
// makes one on a new object when there is none. A subclass that overrides Awake calls this Awake first.
//
// A duplicate's object is destroyed at the end of the frame it woke in, so its OnEnable and Start still
// run: a subclass subscribes to static events only while IsSingletonInstance(), and unsubscribes in
// OnDisable, so no event ever reaches a destroyed object.
#include "core/component.h"
#include "core/game_object.h"
#include "core/ref.h"

template <class T>
class PersistentSingleton : public Component {
  public:
    static T* Instance() {
        if (!instance_) {
            instance_ = FindObjectOfType<T>();
            if (!instance_) instance_ = GameObject::Create()->AddComponent<T>();
        }
        return instance_.get();
    }

    void Awake() override {
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            DontDestroyOnLoad(gameObject());
        } else if (instance_.get() != this) {
            Destroy(gameObject());
        }
    }

  protected:
    // True while this component holds the slot.
    bool IsSingletonInstance() const { return instance_.get() == this; }

  private:
    static inline Ref<T> instance_;
};
