#pragma once
// CanvasSpace: how the UI canvas lies on the screen. The canvas is 1080 × 1920 canvas pixels, scaled
// uniformly to fit the window and centred in it (letterboxed: bars left and right on a wide window,
// above and below on a tall one).
//
// Both spaces have their origin at the bottom-left: screen (0, 0) is the window's lower-left pixel
// corner, canvas (0, 0) the canvas's lower-left corner and (1080, 1920) its upper-right one. UI world
// positions (Transform::position() of nodes under a canvas) are canvas points.
#include "core/math.h"
#include "core/rect.h"

class CanvasSpace {
  public:
    static constexpr float kWidth = 1080.0f;
    static constexpr float kHeight = 1920.0f;

    // Screen pixels per canvas pixel for the current Screen size.
    static float scale();
    // The part of the screen the canvas covers, in screen pixels.
    static Rect screenRect();

    static Vector2 ScreenToCanvas(Vector2 screen);
    static Vector2 CanvasToScreen(Vector2 canvas);
};
