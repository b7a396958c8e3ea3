/*
 * Carries out a component's enabling, its coroutines and its calls by method name. The engine and
 * SetEnabled share the flag that pairs each OnEnable with one OnDisable, and the component owns
 * its routine records while the scheduler resumes them. Named calls are looked up here and then
 * kept by the scheduler.
 */
#include "core/component.h"

#include <cxxabi.h>
#include <algorithm>

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"
#include "core/routine.h"
#include "core/scheduler.h"
#include "core/time.h"

namespace {
uint64_t g_nextRoutineId = 1;
}

Component::Component() = default;

Component::~Component() {
    // Frames still held here belong to a component that is going away.
    for (auto& r : routines_)
        if (r->top) r->top.destroy();
}

Transform* Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake, or on an inactive object, only the flag changes; the engine reads it when it
    // wakes the object.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_) return;
    if (enabled && !onEnableCalled_) {
        // Set before the callback, so an OnEnable that disables its own component still gets the
        // matching OnDisable.
        onEnableCalled_ = true;
        OnEnable();
        Engine::Instance().QueueStart(this);
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
    }
}

std::string Component::TypeName() const {
    if (type_) return type_->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(*this).name();
    // The demangler allocates with malloc, so the name is copied and the buffer freed; free
    // accepts null.
    std::free(demangled);
    return name;
}

Coroutine Component::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy() || gameObject_->destroyRequested()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    auto record = std::make_unique<RoutineRecord>();
    record->id = g_nextRoutineId++;
    record->owner = this;
    record->top = routine.release();
    record->top.promise().record = record.get();
    RoutineRecord* raw = record.get();
    // Read before the resume, after which raw may be dangling.
    const uint64_t id = raw->id;
    routines_.push_back(std::move(record));
    Scheduler::Resume(raw, raw->top);  // runs to the first wait; may end (and free) the record
    return {id};
}

void Component::EraseRoutine(RoutineRecord* record) {
    auto it =
        std::find_if(routines_.begin(), routines_.end(), [&](const auto& r) { return r.get() == record; });
    if (it == routines_.end()) return;
    // Ownership leaves the list before the frame is destroyed, so destructors of the routine's
    // locals meet a list without this record.
    std::unique_ptr<RoutineRecord> owned = std::move(*it);
    routines_.erase(it);
    if (owned->top) owned->top.destroy();
}

void Component::StopCoroutine(Coroutine coroutine) {
    auto it = std::find_if(routines_.begin(), routines_.end(),
                           [&](const auto& r) { return r->id == coroutine.id; });
    if (it == routines_.end()) return;
    if ((*it)->running) {
        (*it)->stopRequested = true;  // freed when its current step returns
        return;
    }
    EraseRoutine(it->get());
}

void Component::StopAllCoroutines() {
    // A running routine can't have its frame destroyed under it, so it is only flagged; the others
    // leave the list before any frame is destroyed.
    std::vector<std::unique_ptr<RoutineRecord>> stopped;
    for (auto& r : routines_) {
        if (r->running)
            r->stopRequested = true;
        else
            stopped.push_back(std::move(r));
    }
    std::erase_if(routines_, [](const auto& r) { return !r; });
    for (auto& r : stopped)
        if (r->top) r->top.destroy();
}

void Component::Invoke(std::string_view method, float delay) {
    // A rate of 0 stands for a single call.
    InvokeRepeating(method, delay, 0.0f);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    const MethodInfo* info = type_ ? type_->FindMethod(method) : nullptr;
    if (!info || !info->callable()) {
        Debug::LogError("Trying to Invoke method: " + TypeName() + "." + std::string(method) +
                        " couldn't be called.");
        return;
    }
    // The due time is absolute: a delay of 0.5 asked for at time 10 is due at 10.5.
    Scheduler::Instance().InvokeAt(Time::timeAsDouble + delay, this, std::string(method), rate);
}

void Component::CancelInvoke() {
    Scheduler::Instance().CancelInvokes(this, nullptr);
}

void Component::CancelInvoke(std::string_view method) {
    const std::string name(method);
    Scheduler::Instance().CancelInvokes(this, &name);
}

bool Component::IsInvoking(std::string_view method) const {
    return Scheduler::Instance().HasInvoke(this, method);
}
