/*
 * Buffers pointer actions in one file-wide state, split into a waiting half and a half for the
 * current frame. The feed functions write only the waiting half, and BeginFrame moves it across,
 * so queries give steady answers until the next step. The waiting hold flag and position outlast
 * that move, which keeps a still, pressed pointer pressed.
 */
#include "ui/input.h"

#include <string>

#include "core/log.h"
#include "core/redraw.h"

namespace {
struct State {
    // Fed, waiting for the next frame.
    std::vector<PointerEvent> pending;
    bool pendingHeld = false;
    Vector2 pendingPosition{};
    // This frame.
    std::vector<PointerEvent> events;
    bool down = false, up = false, held = false;
    Vector2 position{}, previousPosition{};
};
State state;
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && state.down;
}

bool Input::GetMouseButton(int button) {
    return button == 0 && state.held;
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && state.up;
}

Vector3 Input::mousePosition() {
    return {state.position.x, state.position.y, 0};
}

int Input::touchCount() {
    return state.held || state.up ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount()) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " out of bounds (" +
                        std::to_string(touchCount()) + " touches)");
        return {};
    }
    Touch t;
    t.position = state.position;
    t.deltaPosition = state.position - state.previousPosition;
    // Began is tested first, so a press and release fed before the same frame report Began, and
    // that touch gets no Ended phase.
    t.phase = state.down                     ? TouchPhase::Began
              : !state.held                  ? TouchPhase::Ended
              : t.deltaPosition != Vector2{} ? TouchPhase::Moved
                                             : TouchPhase::Stationary;
    return t;
}

void Input::FeedPointer(PointerAction action, Vector2 screenPosition) {
    Redraw::Request();
    if (action == PointerAction::Down && state.pendingHeld) action = PointerAction::Move;
    if (action == PointerAction::Up && !state.pendingHeld) return;
    state.pendingPosition = screenPosition;
    // Only the newest entry can absorb a move: Move, Scroll, Move stays three events, so the
    // scroll keeps its place in the order.
    if (action == PointerAction::Move && !state.pending.empty() &&
        state.pending.back().action == PointerAction::Move)
        state.pending.back().position = screenPosition;
    else
        state.pending.push_back({action, screenPosition});
    if (action != PointerAction::Move) state.pendingHeld = action == PointerAction::Down;
}

void Input::FeedPointer(PointerAction action) {
    FeedPointer(action, state.pendingPosition);
}

void Input::FeedScroll(Vector2 screenPosition, Vector2 delta) {
    Redraw::Request();
    state.pending.push_back({PointerAction::Scroll, screenPosition, delta});
}

void Input::BeginFrame() {
    state.events = std::move(state.pending);
    state.pending.clear();
    state.down = state.up = false;
    for (const PointerEvent& e : state.events) {
        state.down = state.down || e.action == PointerAction::Down;
        state.up = state.up || e.action == PointerAction::Up;
    }
    // Taken from the running flag, not the events: a held pointer released and pressed again
    // before one frame gives down, up and held all true.
    state.held = state.pendingHeld;
    // Saved before the overwrite, or deltaPosition would be zero; x going from 100 to 130 gives
    // 30.
    state.previousPosition = state.position;
    state.position = state.pendingPosition;
}

const std::vector<PointerEvent>& Input::frameEvents() {
    return state.events;
}

void Input::Reset() {
    state = State{};
    multiTouchEnabled = true;
}
