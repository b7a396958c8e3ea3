#pragma once
// Input: the pointer (mouse or first finger) as the game reads it during a frame. The app driver and the
// scenario player feed pointer actions between frames with FeedPointer; what was fed before a frame's
// input step is that frame's state (EventSystem::Install arranges the step). A press and a release fed
// before one frame read as both GetMouseButtonDown and GetMouseButtonUp in that frame: a click.
//
// Positions are screen pixels with the origin at the bottom-left. There is one pointer: button 0 and
// touch 0; `multiTouchEnabled` is kept for the game to switch, and a second finger is never reported.
#include <vector>

#include "core/math.h"

enum class PointerAction { Down, Move, Up, Scroll };

struct PointerEvent {
    PointerAction action = PointerAction::Move;
    Vector2 position{};
    Vector2 scrollDelta{};  // Scroll: wheel notches, x to the right, y away from the user
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{};
    Vector2 deltaPosition{};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
  public:
    static bool GetMouseButtonDown(int button);  // pressed during this frame
    static bool GetMouseButton(int button);      // held at the end of this frame's input
    static bool GetMouseButtonUp(int button);    // released during this frame
    // The pointer's last position this frame (z is 0); it stays where it was last seen.
    static Vector3 mousePosition();

    // 1 while the pointer is held and in the frame it is released, else 0.
    static int touchCount();
    // Touch 0: Began in the frame of the press, Ended in the frame of the release, else Moved or
    // Stationary. Another index is logged and gives a default touch.
    static Touch GetTouch(int index);

    static inline bool multiTouchEnabled = true;

    // A pointer action for the next frame. A press while already pressed counts as a move and a
    // release while not pressed is dropped, so the actions always alternate; moves in a row are merged.
    static void FeedPointer(PointerAction action, Vector2 screenPosition);
    // The same at the last position fed.
    static void FeedPointer(PointerAction action);
    // A turn of the mouse wheel (or a touchpad's two-finger swipe) with the pointer at `screenPosition`:
    // `delta` in notches, x to the right and y away from the user. It goes to the scroll view under that
    // point in the next frame (see PointerModule) and neither presses nor moves the pointer.
    static void FeedScroll(Vector2 screenPosition, Vector2 delta);

    // The input step: the actions fed since the last step become this frame's state.
    static void BeginFrame();
    // This frame's actions in the order fed.
    static const std::vector<PointerEvent>& frameEvents();

    // Forgets everything (tests, new runs).
    static void Reset();
};
