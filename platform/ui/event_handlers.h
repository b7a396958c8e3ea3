#pragma once
// Pointer event handlers: a component that implements one of these interfaces receives that event when
// the pointer acts on its node or on a node below it that does not handle the event itself (the event
// goes to the nearest node upwards with an enabled handler).
//
// Positions and deltas are screen pixels (bottom-left origin); CanvasSpace converts them.
#include <vector>

#include "core/component.h"
#include "core/component_cast.h"
#include "core/game_object.h"
#include "core/math.h"

struct PointerEventData {
    Vector2 position{};       // where the pointer is now
    Vector2 delta{};          // movement since the previous drag event (since the press for the first)
    Vector2 pressPosition{};  // where it went down
    GameObject* pointerPress = nullptr;           // the node that took the press (its press or click handler)
    GameObject* pointerDrag = nullptr;            // the node that takes the drag
    GameObject* pointerCurrentRaycast = nullptr;  // the topmost UI node under the pointer, or null
    bool dragging = false;
    Vector2 scrollDelta{};  // a wheel turn: notches, x to the right, y away from the user
};

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A press and a release on the same handler, with no drag taken by another node in between.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent once the pointer has moved EventSystem::pixelDragThreshold from the press.
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
// Sent with each movement while dragging; the deltas add up to the whole movement since the press.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
// A turn of the mouse wheel with the pointer over the node.
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};

namespace ExecuteEvents {
// The enabled components of a node that implement handler H.
template <class H>
std::vector<H*> HandlersOn(const GameObject* go) {
    std::vector<H*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (const auto& c : go->components())
        if (auto* h = ComponentAs<H>(c.get()); h && c->enabled()) out.push_back(h);
    return out;
}

// The nearest node at or above `go` with an enabled handler H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<H>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

// Calls `call` on each handler H of the node (checking between calls that the node still lives);
// false when it has none.
template <class H, class Call>
bool Execute(GameObject* go, Call call) {
    const std::vector<H*> handlers = HandlersOn<H>(go);
    if (handlers.empty()) return false;
    const Ref<GameObject> alive(go);
    for (H* h : handlers) {
        if (!alive) break;
        call(*h);
    }
    return true;
}

// Execute on the nearest node upwards with a handler; returns that node or null.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* go, Call call) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute<H>(target, call);
    return target;
}
}  // namespace ExecuteEvents
