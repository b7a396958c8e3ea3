#pragma once
// PointerModule: turns the frame's pointer actions into events, Unity-style.
//
// Press: the topmost UI node under the pointer (if any) is found. The selection is cleared unless the
// press is on the selected control; the press goes to the nearest IPointerDownHandler upwards (a
// Selectable selects itself there), which becomes the press target (or, without one, the nearest
// IPointerClickHandler); the nearest IDragHandler upwards becomes the drag target. With no UI node
// under the pointer, the press goes to the topmost world collider instead (IMouseHandler::OnMouseDown).
// Move: once the pointer is EventSystem::pixelDragThreshold from the press, the drag target gets
// OnBeginDrag; if it is not the press target, the press target gets OnPointerUp and will not be clicked.
// While dragging, every movement gives OnDrag with the delta since the previous one.
// Release: OnPointerUp to the press target; OnPointerClick when the nearest click handler under the
// pointer is still the press target; OnEndDrag when dragging; OnMouseUp to a pressed collider.
// In every frame after the press while the pointer stays down, a pressed collider gets OnMouseDrag.
// Scroll (a wheel turn): OnScroll to the nearest IScrollHandler upwards from the topmost UI node under
// the wheel's point; it changes nothing of a press or drag under way.
#include <vector>

#include "core/math.h"
#include "core/ref.h"
#include "ui/event_handlers.h"
#include "ui/input.h"

class GameObject;

class PointerModule {
  public:
    void Process(const std::vector<PointerEvent>& events, float dragThreshold);
    void Reset();

  private:
    void Press(Vector2 position);
    void Move(Vector2 position, float dragThreshold);
    void Release(Vector2 position);
    void Scroll(Vector2 position, Vector2 delta);
    PointerEventData Data() const;

    bool down_ = false;
    bool dragging_ = false;
    bool eligibleForClick_ = false;
    Vector2 position_{}, pressPosition_{}, lastDragPosition_{};
    Ref<GameObject> over_;      // topmost UI node under the pointer at the last press or release
    Ref<GameObject> press_;     // press target
    Ref<GameObject> drag_;      // drag target
    Ref<GameObject> collider_;  // pressed world collider's node
};
