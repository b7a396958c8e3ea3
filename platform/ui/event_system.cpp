/*
 * Drives pointer input from the engine's input hook and holds the selection. A static initialiser
 * installs the hooks at load, and the engine's reset clears the selection, the pointer state and
 * Input together.
 */
#include "ui/event_system.h"

#include "core/engine.h"
#include "core/game_object.h"
#include "core/log.h"
#include "ui/canvas_update.h"
#include "ui/input.h"
#include "ui/selectable.h"

namespace {
// The input step of every frame, installed when the library loads.
[[maybe_unused]] const bool kInstalled = (EventSystem::Install(), true);
}  // namespace

EventSystem* EventSystem::current() {
    // Built on first use, so it does not depend on the order of static initialisers.
    static EventSystem system;
    return &system;
}

void EventSystem::Install() {
    Engine::Instance().SetHook(Engine::Hook::Input, [] { current()->Process(); });
    Engine::Instance().AddResetHook([] {
        current()->Reset();
        Input::Reset();
    });
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (go == selected_.get()) return;
    if (selecting_) {
        Debug::LogWarning("EventSystem: a selection was asked for while another one was being made; ignored");
        return;
    }
    selecting_ = true;
    GameObject* previous = selected_.get();
    // Changed before the callbacks, so OnDeselect already sees the new selection. While they run,
    // selecting_ makes a request for yet another node end in a warning instead of recursion.
    selected_ = go;
    if (previous)
        for (Selectable* s : previous->GetComponents<Selectable>()) s->OnDeselect();
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

GameObject* EventSystem::Raycast(Vector2 screenPoint) {
    const std::vector<RaycastResult> hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

void EventSystem::Process() {
    Input::BeginFrame();
    // Has to come before the pointer step, so that hit tests use this frame's rectangles.
    CanvasUpdate::Run();
    pointer_.Process(Input::frameEvents(), pixelDragThreshold);
}

void EventSystem::Reset() {
    selected_ = nullptr;
    pointer_.Reset();
}
