/*
 * Carries an object with the pointer: a press stores the grab offset and the rest position, each
 * drag frame goes through Follow, and release puts the rest position back. Follow gets the
 * pointer's world point from PointerWorld and adds the offset, so without a main camera the object
 * stays put.
 */
#include "Script/Utility/Drag.h"

#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"
#include "render/camera.h"
#include "ui/cursor.h"
#include "ui/input.h"

BD_REGISTER_COMPONENT(Drag) {
    r.Field("screenPoint", &Drag::screenPoint);
    r.Field("offset", &Drag::offset);
    r.Field("pos", &Drag::pos);
    r.Field("flag", &Drag::flag);
}

void Drag::Start() {
    Input::multiTouchEnabled = false;
}

void Drag::OnMouseDown() {
    Vector3 world;
    if (!PointerWorld(world)) return;
    // Keeps the object from jumping to the finger: grabbed at x 2.5 while standing at x 3, it gets
    // offset 0.5, and a pointer at x 4 puts it at 4.5.
    offset = transform()->position() - world;
    Cursor::visible = true;
    Raise(ActionDownEvent);
    // Read after the down action, so a handler that moves the object also changes where it returns
    // to.
    pos = transform()->position();
}

void Drag::OnMouseDrag() {
    // The move action is raised only after the object has been placed, so handlers read its new
    // position.
    if (Follow()) Raise(ActionMoveEvent);
}

void Drag::OnMouseUp() {
    Cursor::visible = true;
    // Raised before the return, so handlers still see where the object was dropped.
    Raise(ActionUpEvent);
    transform()->SetPosition(pos);
}

bool Drag::PointerWorld(Vector3& world) {
    Camera* camera = Camera::main();
    if (!camera) {
        if (!warnedNoCamera_)
            Debug::LogWarning("Drag on \"" + gameObject()->Path() +
                              "\": no camera sees the pointer; not dragged");
        warnedNoCamera_ = true;
        return false;
    }
    const Vector3 pointer = Input::mousePosition();
    world = camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
    return true;
}

bool Drag::Follow() {
    Vector3 world;
    if (!PointerWorld(world)) return false;
    transform()->SetPosition(world + offset);
    return true;
}

void Drag::Raise(const std::function<void()>& action) {
    // Calling an empty std::function throws, so an action nobody has set is skipped.
    if (action) action();
}
