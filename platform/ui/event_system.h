#pragma once
// EventSystem: the UI's selected object and the delivery of pointer input.
//
// Install() (done when the library loads) makes the engine's input step (step 2 of the frame) do, in order:
// take the pointer actions fed to Input since the last frame, bring every canvas tree up to date
// (CanvasUpdate), then deliver the actions one by one (see PointerModule): UI presses, releases, clicks and
// drags to handler components, and presses that no UI element takes to world colliders.
//
// The selected object is the node of the last interactable Button or InputField pressed (a press
// elsewhere clears it). A Button's click selects its node before onClick runs.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "ui/graphic_raycaster.h"
#include "ui/pointer_module.h"

class GameObject;

class EventSystem {
  public:
    // Always there; the selection lives across scene loads (it reads as null once its node is gone).
    static EventSystem* current();
    // Sets the engine's input hook to Process.
    static void Install();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    // Selects a node (or nothing); the Selectables of the node that loses the selection are told.
    void SetSelectedGameObject(GameObject* go);

    // Pointer travel in screen pixels from the press before a drag begins.
    float pixelDragThreshold = 10.0f;

    // The UI hit test (see graphic_raycaster.h): every receiver under the point, topmost first, or the
    // topmost one (null when none).
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    static GameObject* Raycast(Vector2 screenPoint);

    // The frame's input step.
    void Process();
    // Forgets the selection and the pointer's press and drag (tests, new runs).
    void Reset();

  private:
    Ref<GameObject> selected_;
    bool selecting_ = false;
    PointerModule pointer_;
};
