#pragma once
// Drag: lets the finger carry a world object (one with a collider) and drops it back where it was
// picked up. The object keeps the distance from the finger at which it was grabbed; when the finger
// lifts it jumps back to its rest position.
//
// The pointer is converted into the world by the main camera at the depth `screenPoint.z`. The three
// actions are raised on press, on every frame of the drag and on release, for code that wants to know
// (nothing in the game subscribes). Only the first finger counts: the component switches multi-touch
// off when its scene starts.
#include <functional>

#include "core/component.h"
#include "core/math.h"
#include "ui/mouse_handler.h"

class Drag : public Component, public IMouseHandler {
  public:
    Vector3 screenPoint{};  // only z is read: the depth of the screen-to-world conversion
    Vector3 offset{};       // object position − pointer's world point, taken on press
    std::function<void()> ActionDownEvent;
    std::function<void()> ActionMoveEvent;
    std::function<void()> ActionUpEvent;
    Vector3 pos{};      // the position at pick-up
    bool flag = false;  // kept for the scenes; nothing reads it

    void Start() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

  protected:
    // The pointer's world point at the depth screenPoint.z; nothing without a camera (logged once).
    bool PointerWorld(Vector3& world);
    // Moves the object to the pointer plus the grab offset; false when there is no camera.
    bool Follow();
    static void Raise(const std::function<void()>& action);

  private:
    bool warnedNoCamera_ = false;
};
