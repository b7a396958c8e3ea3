/*
 * Turns a batch of pointer actions into handler calls on UI nodes or, when a press hits no UI
 * node, on a world collider. Process takes the events in order: a press picks the targets and
 * stores them, later moves and the release act on those stored targets rather than on whatever is
 * under the pointer by then, and the release ends by clearing them. A scroll stands apart and
 * leaves the stored state alone. One press is tracked at a time.
 */
#include "ui/pointer_module.h"

#include "core/game_object.h"
#include "ui/collider_2d.h"
#include "ui/event_system.h"
#include "ui/mouse_handler.h"
#include "ui/selectable.h"

namespace {
// The nearest node upwards with an enabled Selectable, or null.
GameObject* SelectableNode(GameObject* go) {
    return ExecuteEvents::GetEventHandler<Selectable>(go);
}
}  // namespace

PointerEventData PointerModule::Data() const {
    PointerEventData d;
    d.position = position_;
    d.pressPosition = pressPosition_;
    d.pointerPress = press_.get();
    d.pointerDrag = drag_.get();
    d.pointerCurrentRaycast = over_.get();
    d.dragging = dragging_;
    return d;
}

void PointerModule::Process(const std::vector<PointerEvent>& events, float dragThreshold) {
    bool pressedNow = false;
    for (const PointerEvent& e : events) {
        switch (e.action) {
            case PointerAction::Down:
                Press(e.position);
                pressedNow = true;
                break;
            case PointerAction::Move:
                if (down_)
                    Move(e.position, dragThreshold);
                else
                    position_ = e.position;
                break;
            case PointerAction::Up:
                // A release with no press on record, for example after Reset, is dropped.
                if (!down_) break;
                // The pointer may have travelled since the last Move event, so this final stretch
                // counts as movement first. It can still start a drag, which may cancel the click.
                Move(e.position, dragThreshold);
                Release(e.position);
                break;
            case PointerAction::Scroll:
                Scroll(e.position, e.scrollDelta);
                break;
        }
    }
    // Runs once per call however many moves arrived, and not in a call that held a press. A
    // release in this batch has already cleared down_ through Reset.
    if (down_ && !pressedNow)
        ExecuteEvents::Execute<IMouseHandler>(collider_.get(), [](IMouseHandler& h) { h.OnMouseDrag(); });
}

void PointerModule::Press(Vector2 position) {
    down_ = true;
    dragging_ = false;
    position_ = pressPosition_ = lastDragPosition_ = position;
    press_ = drag_ = collider_ = nullptr;
    EventSystem* es = EventSystem::current();
    GameObject* over = EventSystem::Raycast(position);
    over_ = over;
    if (!over) {
        es->SetSelectedGameObject(nullptr);
        if (Collider2D* c = Collider2D::TopmostAtScreen(position)) {
            collider_ = c->gameObject();
            ExecuteEvents::Execute<IMouseHandler>(c->gameObject(), [](IMouseHandler& h) { h.OnMouseDown(); });
        }
        return;
    }
    // Must come before OnPointerDown: a Selectable selects itself there, and clearing afterwards
    // would undo that.
    if (SelectableNode(over) != es->currentSelectedGameObject()) es->SetSelectedGameObject(nullptr);
    PointerEventData data = Data();
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        over, [&data](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // Assigned only after OnPointerDown has run, so those handlers see a null pointerPress in
    // their data.
    press_ = pressed ? pressed : ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
    eligibleForClick_ = true;
    drag_ = ExecuteEvents::GetEventHandler<IDragHandler>(over);
}

void PointerModule::Move(Vector2 position, float dragThreshold) {
    position_ = position;
    GameObject* drag = drag_.get();
    if (!drag) return;
    // With a press at (100, 100) and a threshold of 10, a move to (106, 108) is exactly 10 away
    // and starts the drag. lastDragPosition_ is still the press point, so OnBeginDrag gets delta
    // (6, 8), and the block below sends OnDrag with the same delta in the same move.
    if (!dragging_ && Vector2::Distance(position, pressPosition_) >= dragThreshold) {
        dragging_ = true;
        PointerEventData data = Data();
        data.delta = position - lastDragPosition_;
        ExecuteEvents::Execute<IBeginDragHandler>(drag,
                                                  [&data](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        if (GameObject* press = press_.get(); press && press != drag) {
            PointerEventData up = Data();
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&up](IPointerUpHandler& h) { h.OnPointerUp(up); });
            // Forgetting the target keeps Release from sending it a second OnPointerUp.
            press_ = nullptr;
            eligibleForClick_ = false;
        }
    }
    if (dragging_ && position != lastDragPosition_) {
        PointerEventData data = Data();
        data.delta = position - lastDragPosition_;
        lastDragPosition_ = position;
        ExecuteEvents::Execute<IDragHandler>(drag_.get(), [&data](IDragHandler& h) { h.OnDrag(data); });
    }
}

void PointerModule::Release(Vector2 position) {
    position_ = position;
    over_ = EventSystem::Raycast(position);
    PointerEventData data = Data();
    if (GameObject* press = press_.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                  [&data](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // A node that is both press and drag target stays eligible, so it is clicked even after a
        // drag if released over itself.
        if (eligibleForClick_ && ExecuteEvents::GetEventHandler<IPointerClickHandler>(over_.get()) == press)
            ExecuteEvents::Execute<IPointerClickHandler>(
                press, [&data](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (dragging_)
        ExecuteEvents::Execute<IEndDragHandler>(drag_.get(),
                                                [&data](IEndDragHandler& h) { h.OnEndDrag(data); });
    ExecuteEvents::Execute<IMouseHandler>(collider_.get(), [](IMouseHandler& h) { h.OnMouseUp(); });
    Reset();
    // Reset zeroes the position too, so it is put back for later event data.
    position_ = position;
}

void PointerModule::Scroll(Vector2 position, Vector2 delta) {
    PointerEventData data = Data();
    // The wheel's point goes into this local copy only; position_ and over_ keep their values.
    data.position = position;
    data.pointerCurrentRaycast = EventSystem::Raycast(position);
    data.scrollDelta = delta;
    ExecuteEvents::ExecuteHierarchy<IScrollHandler>(data.pointerCurrentRaycast,
                                                    [&data](IScrollHandler& h) { h.OnScroll(data); });
}

// Drops a press under way silently: no OnPointerUp, OnEndDrag or OnMouseUp is sent.
void PointerModule::Reset() {
    *this = PointerModule{};
}
