#pragma once
// The sound singletons answer even when no loaded scene has one: Get gives the loaded component, or else
// a silent stand-in (a component on no object, whose calls do nothing), warning once until one is
// loaded again.
#include "core/log.h"
#include "core/ref.h"

template <class T>
class SilentStandIn {
  public:
    constexpr explicit SilentStandIn(const char* warning) : warning_(warning) {}

    T* Get(const Ref<T>& loaded) {
        if (loaded) return loaded.get();
        if (!warned_) {
            warned_ = true;
            Debug::LogWarning(warning_);
        }
        static T silent;
        return &silent;
    }
    // One is loaded: its absence is warned about again once it has gone.
    void Loaded() { warned_ = false; }

  private:
    const char* warning_;
    bool warned_ = false;
};
