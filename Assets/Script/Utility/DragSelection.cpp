/*
 * Replaces the drag and release steps of Drag but inherits its press, so the grab offset works the
 * same way.
 */
#include "Script/Utility/DragSelection.h"

#include "core/game_object.h"
#include "core/reflection.h"
#include "ui/cursor.h"

BD_REGISTER_COMPONENT(DragSelection) {
    r.Inherits<Drag>();
}

void DragSelection::OnMouseDrag() {
    if (!Follow()) return;
    // Raised before the pan limits apply, so for "bg" handlers see the unclamped position.
    Raise(ActionMoveEvent);
    if (gameObject()->name() == "bg") {
        Transform* t = transform();
        // A local x of 3.1 becomes 2.49, for example.
        t->SetLocalPosition({Mathf::Clamp(t->localPosition().x, -kPanLimit, kPanLimit), kPanY, 0});
    }
}

void DragSelection::OnMouseUp() {
    Cursor::visible = true;
    Raise(ActionUpEvent);
}
