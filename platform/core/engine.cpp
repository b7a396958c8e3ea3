/*
 * Runs the game frame by frame and owns the scenes, the callback lists and the queues for starts
 * and destroys. A scene is built aside, swapped in and then woken; waking calls Awake and OnEnable
 * and queues Start, and only started components receive per-frame calls. Destroy requests wait in
 * queues until late in the frame, after LateUpdate and before drawing. Callbacks may change
 * objects and lists while a loop runs, so several loops go by index, hold checked references or
 * meet nulled entries instead of erased ones.
 */
#include "core/engine.h"

#include <algorithm>
#include <exception>

#include "core/component.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/scene_manager.h"
#include "core/scheduler.h"
#include "core/time.h"

Engine& Engine::Instance() {
    static Engine engine;
    return engine;
}

Engine::Engine() {
    dontDestroy_.handle = -1;
    dontDestroy_.name = "DontDestroyOnLoad";
}

// An empty function switches a hook off, since Frame tests each one before calling.
void Engine::SetHook(Hook hook, std::function<void()> fn) {
    hooks_[static_cast<int>(hook)] = std::move(fn);
}

void Engine::Frame(float dt) {
    Time::deltaTime = dt;
    Time::timeAsDouble += dt;
    Time::time = static_cast<float>(Time::timeAsDouble);
    Time::frameCount++;

    SceneManager::ProcessPendingLoad();                                // 1
    if (auto& input = hooks_[static_cast<int>(Hook::Input)]) input();  // 2
    RunStarts();                                                       // 3
    static double fixedClock = 0;                                      // 4
    if (Time::timeAsDouble < fixedClock) fixedClock = 0;               // the clock was reset
    // Catches up in fixed steps: with a step of 0.02, a first frame of 0.05 runs steps at 0.02 and
    // 0.04 and leaves 0.01 for the next. The 1e-9 keeps rounding from delaying a step that is
    // exactly due.
    while (fixedClock + Time::fixedDeltaTime <= Time::timeAsDouble + 1e-9) {
        fixedClock += Time::fixedDeltaTime;
        Time::fixedTime = static_cast<float>(fixedClock);
        RunList(fixedUpdate_, &Component::FixedUpdate);
    }
    RunList(update_, &Component::Update);                                // 5
    Scheduler::Instance().RunDue(Time::timeAsDouble, Time::frameCount);  // 6
    if (auto& sdk = hooks_[static_cast<int>(Hook::SdkEvents)]) sdk();
    if (auto& tweens = hooks_[static_cast<int>(Hook::Tweens)]) tweens();  // 7
    RunList(lateUpdate_, &Component::LateUpdate);                         // 8
    ProcessDestroys();
    if (auto& draw = hooks_[static_cast<int>(Hook::Draw)]) draw();  // 9
}

void Engine::RunStarts() {
    // Components enabled by a Start get theirs in this same step.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        // Cleared before the checks, so a component skipped for being disabled can be queued again
        // when it is next enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->isActiveAndEnabled() || c->gameObject()->destroyRequested()) continue;
        c->started_ = true;
        c->Start();
    }
    startQueue_.clear();
}

void Engine::RunList(std::vector<Component*>& list, void (Component::*fn)()) {
    const size_t n = list.size();  // components added meanwhile start with the next frame
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        // Entries are null where a component was removed meanwhile, and one not yet started is
        // passed over.
        if (c && c->started_ && c->isActiveAndEnabled()) (c->*fn)();
    }
    if (listsDirty_) {
        Compact(update_);
        Compact(fixedUpdate_);
        Compact(lateUpdate_);
        listsDirty_ = false;
    }
}

void Engine::Compact(std::vector<Component*>& list) {
    std::erase(list, nullptr);
}

SceneData* Engine::TargetScene() {
    // While a scene is being built, new roots go to it and not to the active one.
    if (staging_) return staging_;
    if (!active_) {
        active_ = std::make_unique<SceneData>();
        active_->handle = nextHandle_++;
        active_->name = "Untitled";
    }
    return active_.get();
}

void Engine::AddRoot(GameObject* go) {
    NoteHierarchyChange();
    if (!go->scene_) go->scene_ = TargetScene();
    go->scene_->roots.push_back(go);
}

void Engine::RemoveRoot(GameObject* go) {
    if (!go->scene_) return;
    // Searched from the back: a new child leaves the roots just after joining them, and scenes are torn
    // down from their last root, so both find it at once.
    std::vector<GameObject*>& roots = go->scene_->roots;
    // A reverse iterator's base lies one past its element, so for B in {A, B, C} the next
    // iterator's base is B itself.
    if (auto it = std::find(roots.rbegin(), roots.rend(), go); it != roots.rend())
        roots.erase(std::next(it).base());
}

void Engine::MoveToDontDestroy(GameObject* root) {
    if (root->scene_ == &dontDestroy_) return;
    RemoveRoot(root);
    root->scene_ = &dontDestroy_;
    dontDestroy_.roots.push_back(root);
}

std::vector<GameObject*> Engine::Roots() const {
    // Returned as a copy, so a visitor may add or remove roots without upsetting the caller's
    // loop; a scene still being built is left out.
    std::vector<GameObject*> roots;
    if (active_) roots = active_->roots;
    roots.insert(roots.end(), dontDestroy_.roots.begin(), dontDestroy_.roots.end());
    return roots;
}

namespace {
// Parents come before children, and false from a visit ends the whole walk. With inactive objects
// left out, an inactive one hides its whole subtree.
bool Walk(GameObject* go, bool includeInactive, const std::function<bool(GameObject*)>& visit) {
    if (!includeInactive && !go->activeInHierarchy()) return true;
    if (!visit(go)) return false;
    for (Transform* child : go->transform()->children())
        if (!Walk(child->gameObject(), includeInactive, visit)) return false;
    return true;
}
}  // namespace

void Engine::ForEachObject(bool includeInactive, const std::function<bool(GameObject*)>& visit) const {
    for (GameObject* root : Roots())
        if (!Walk(root, includeInactive, visit)) return;
}

void Engine::OnComponentAttached(Component* c) {
    NoteHierarchyChange();
    if (c->callbacks_ & Component::kUpdate) update_.push_back(c);
    if (c->callbacks_ & Component::kFixedUpdate) fixedUpdate_.push_back(c);
    if (c->callbacks_ & Component::kLateUpdate) lateUpdate_.push_back(c);
}

// Nulls the entry and leaves compaction to RunList, because erasing here would shift entries under
// a loop in progress.
void Engine::RemoveFromLists(Component* c) {
    auto drop = [&](std::vector<Component*>& list, uint8_t bit) {
        if (!(c->callbacks_ & bit)) return;
        auto it = std::find(list.begin(), list.end(), c);
        if (it != list.end()) {
            *it = nullptr;
            listsDirty_ = true;
        }
    };
    drop(update_, Component::kUpdate);
    drop(fixedUpdate_, Component::kFixedUpdate);
    drop(lateUpdate_, Component::kLateUpdate);
}

void Engine::QueueStart(Component* c) {
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
}

void Engine::Wake(GameObject* go) {
    // Awake and OnEnable can add components, deactivate the object or ask for its destruction, so
    // size and state are read anew each time.
    for (size_t i = 0; i < go->components_.size(); ++i) {
        if (!go->activeInHierarchy_ || go->destroyRequested_) return;
        Component* c = go->components_[i].get();
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        if (go->activeInHierarchy_ && c->enabled_ && !c->onEnableCalled_) {
            c->onEnableCalled_ = true;
            c->OnEnable();
            QueueStart(c);
        }
    }
}

void Engine::WakeTree(GameObject* root) {
    // Gathered first because callbacks may change the tree; each object is then checked again for
    // being alive and active.
    std::vector<Ref<GameObject>> order;
    Walk(root, false, [&](GameObject* go) {
        order.emplace_back(go);
        return true;
    });
    for (auto& ref : order)
        if (GameObject* go = ref.get(); go && go->activeInHierarchy_) Wake(go);
}

void Engine::RequestDestroy(GameObject* go) {
    if (go->destroyRequested_) return;
    go->destroyRequested_ = true;
    destroyObjects_.emplace_back(go);
}

void Engine::RequestDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
}

void Engine::ProcessDestroys() {
    // Destroy callbacks may ask for more destroys; those happen in this same step.
    for (int round = 0; round < 16 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
        // The queues are emptied before any callback runs, so new requests land in the next round.
        // Whatever remains after 16 rounds waits for the next frame, which keeps callbacks that go
        // on requesting from hanging this one.
        auto components = std::move(destroyComponents_);
        auto objects = std::move(destroyObjects_);
        destroyComponents_.clear();
        destroyObjects_.clear();
        for (auto& ref : components)
            if (Component* c = ref.get()) DestroyComponentNow(c);
        for (auto& ref : objects)
            if (GameObject* go = ref.get()) DestroyNow(go);
    }
}

void Engine::DestroyComponentNow(Component* c) {
    NoteHierarchyChange();
    GameObject* go = c->gameObject();
    if (c->onEnableCalled_) {
        // Cleared first, so an OnDisable that disables the component again does not run twice.
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    c->StopAllCoroutines();
    c->CancelInvoke();
    if (c->awoken_) c->OnDestroy();
    c->MarkDead();
    RemoveFromLists(c);
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void Engine::DestroyNow(GameObject* go) {
    NoteHierarchyChange();
    std::vector<GameObject*> all;
    Walk(go, true, [&](GameObject* g) {
        all.push_back(g);
        return true;
    });
    // Marks the whole subtree first, so a callback's destroy request for any of these objects is
    // ignored and no coroutine can start on them.
    for (GameObject* g : all) g->destroyRequested_ = true;
    for (GameObject* g : all) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
            }
            c->StopAllCoroutines();
            c->CancelInvoke();
        }
        g->activeInHierarchy_ = false;
    }
    // A separate pass: each pending OnDisable in the subtree has run before the first OnDestroy,
    // and no object of it has been deleted yet.
    for (GameObject* g : all)
        for (size_t i = 0; i < g->components_.size(); ++i)
            if (g->components_[i]->awoken_) g->components_[i]->OnDestroy();
    for (GameObject* g : all) {
        for (auto& c : g->components_) {
            c->MarkDead();
            RemoveFromLists(c.get());
        }
        g->MarkDead();
    }
    go->transform_.DetachFromParent();
    // The walk listed parents first, so going backwards deletes children before their parents.
    for (auto it = all.rbegin(); it != all.rend(); ++it) delete *it;
}

// Builds the new scene beside the old one, so a build that fails or throws leaves the active scene
// in place. Only after success is the old scene destroyed, the new one made active and its roots
// woken, so Awake already finds the new scene through Roots.
bool Engine::ReplaceScene(const std::string& name, int buildIndex,
                          const std::function<bool(std::string&)>& build, std::string& error) {
    auto staged = std::make_unique<SceneData>();
    staged->handle = nextHandle_++;
    staged->name = name;
    staged->buildIndex = buildIndex;
    staging_ = staged.get();
    bool ok = false;
    try {
        ok = build(error);
    } catch (const std::exception& e) {
        error = std::string("building the scene failed: ") + e.what();
    }
    staging_ = nullptr;
    if (!ok) {
        // Never woken: no callbacks run for these objects.
        while (!staged->roots.empty()) DestroyNow(staged->roots.back());
        return false;
    }
    if (active_) {
        while (!active_->roots.empty()) DestroyNow(active_->roots.back());
    }
    active_ = std::move(staged);
    // A copy, since waking can add or remove roots.
    const std::vector<GameObject*> roots = active_->roots;
    for (GameObject* root : roots) WakeTree(root);
    return true;
}

void Engine::SendApplicationPause(bool paused) {
    // References are gathered first, so a component destroyed by an earlier callback is skipped.
    std::vector<Ref<Component>> all;
    ForEachObject(true, [&](GameObject* go) {
        for (const auto& c : go->components()) all.emplace_back(c.get());
        return true;
    });
    for (auto& ref : all)
        if (Component* c = ref.get(); c && c->awoken_) c->OnApplicationPause(paused);
}

void Engine::AddResetHook(std::function<void()> hook) {
    resetHooks_.push_back(std::move(hook));
}

void Engine::Reset() {
    if (active_)
        while (!active_->roots.empty()) DestroyNow(active_->roots.back());
    while (!dontDestroy_.roots.empty()) DestroyNow(dontDestroy_.roots.back());
    active_.reset();
    // Emptied after the teardown, because its callbacks can still queue work.
    startQueue_.clear();
    destroyObjects_.clear();
    destroyComponents_.clear();
    Compact(update_);
    Compact(fixedUpdate_);
    Compact(lateUpdate_);
    Time::time = 0;
    Time::timeAsDouble = 0;
    Time::deltaTime = 0;
    Time::frameCount = 0;
    Time::fixedTime = 0;
    // Hooks run last and find the scenes torn down and the clock at zero.
    for (auto& hook : resetHooks_) hook();
}
