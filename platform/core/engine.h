#pragma once
// The engine: owns the scenes and their objects and runs the frame in its fixed order.
//
//   1. a requested scene load happens        2. pointer input (hook)
//   3. Start                                  4. FixedUpdate per elapsed 0.02 s
//   5. Update                                 6. routines and delayed calls that are due, then the
//   7. tweens (hook)                             SDK callbacks (hook)
//   8. LateUpdate, then the destroys of this frame
//   9. draw (hook)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ref.h"

class Component;
class GameObject;

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    std::vector<GameObject*> roots;
};

class Engine {
  public:
    static Engine& Instance();

    enum class Hook { Input, Tweens, Draw, SdkEvents };
    // Other engine folders plug their frame steps in here (input, tweens, drawing, SDK callbacks).
    void SetHook(Hook hook, std::function<void()> fn);

    // Runs one frame that advances time by dt seconds.
    void Frame(float dt);

    // Scenes.
    SceneData* activeScene() { return active_.get(); }
    SceneData* dontDestroyScene() { return &dontDestroy_; }
    // Builds a scene through `build` into a staging area; on success the old scene (minus objects that
    // survive loads) is destroyed and the new one is woken (Awake, OnEnable in hierarchy order).
    // On failure nothing changes and the error is returned.
    bool ReplaceScene(const std::string& name, int buildIndex, const std::function<bool(std::string&)>& build,
                      std::string& error);
    // Roots of the loaded scenes: the active scene's, then those that survive loads.
    std::vector<GameObject*> Roots() const;

    // Hierarchy order walk; `visit` returns false to stop.
    void ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) const;

    // Bookkeeping called by GameObject and Component.
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void OnComponentAttached(Component* c);
    void QueueStart(Component* c);
    void RequestDestroy(GameObject* go);
    void RequestDestroy(Component* c);
    bool building() const { return staging_ != nullptr; }
    // Changes whenever an object is created, destroyed, re-parented, activated or deactivated, or gets or
    // loses a component: per-frame passes that keep a copy of the tree's shape rebuild it then.
    uint64_t hierarchyVersion() const { return hierarchyVersion_; }
    void NoteHierarchyChange() { ++hierarchyVersion_; }
    SceneData* stagingScene() const { return staging_; }
    void MoveToDontDestroy(GameObject* root);
    // Awake (first time), OnEnable and the Start request for the components of one active object.
    void Wake(GameObject* go);
    // Sends the application pause or resume callback to every component.
    void SendApplicationPause(bool paused);

    // Destroys every object of every scene at once and clears the state other folders registered with
    // AddResetHook (tests, shutdown).
    void Reset();
    void AddResetHook(std::function<void()> hook);

    int updateListSize() const { return static_cast<int>(update_.size()); }

  private:
    Engine();
    void RunStarts();
    void RunList(std::vector<Component*>& list, void (Component::*fn)());
    void ProcessDestroys();
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void Compact(std::vector<Component*>& list);
    void WakeTree(GameObject* root);
    void RemoveFromLists(Component* c);
    SceneData* TargetScene();

    std::unique_ptr<SceneData> active_;
    SceneData dontDestroy_;
    SceneData* staging_ = nullptr;
    int nextHandle_ = 1;
    uint64_t hierarchyVersion_ = 0;

    std::vector<Component*> update_, fixedUpdate_, lateUpdate_;
    bool listsDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::function<void()> hooks_[4];
    std::vector<std::function<void()>> resetHooks_;
};
