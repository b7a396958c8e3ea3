#pragma once
// Ref<T>: a reference to a scene object or component that reads as null once the target is destroyed,
// so a component may keep references to objects that another scene or a Destroy call takes away.
#include <memory>

// The liveness flag every object and component shares with the references to it.
struct Life {
    bool alive = true;
};

// Anything a Ref can point to exposes its Life (GameObject, Component, and resource-less helpers).
class Lifetime {
  public:
    Lifetime() : life_(std::make_shared<Life>()) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { life_->alive = false; }
    const std::shared_ptr<Life>& life() const { return life_; }
    bool alive() const { return life_->alive; }
    // Marks the object dead while its memory still exists (destruction in progress).
    void MarkDead() { life_->alive = false; }

  private:
    std::shared_ptr<Life> life_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o) : Ref(o.get()) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

  private:
    T* ptr_ = nullptr;
    std::shared_ptr<Life> life_;
};
