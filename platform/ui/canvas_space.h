#pragma once
// CanvasSpace: how the UI canvas lies on the screen. The canvas is 1080 × 1920 canvas pixels, scaled
// uniformly to fit the window and centred in it (letterboxed: bars left and right on a wide window,
// above and below on a tall one).
//
// Both spaces have their origin at the bottom-left: screen (0, 0) is the window's lower-left pixel
// corner, canvas (0, 0) the canvas's lower-left corner and (1080, 1920) its upper-right one. UI world
// positions (Transform::position() of nodes under a canvas) are canvas points.
// The world is seen through a camera; the conversions below meet the two.
#include <optional>

#include "core/math.h"
#include "core/rect.h"

class Camera;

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

    // Between canvas points and the world through a camera (null: the main camera), for world things
    // that meet UI elements (particles flying to a counter): the world point on the plane z = `worldZ`
    // that shows at `canvas`, and the canvas point where `world` shows. Nothing without a camera.
    static std::optional<Vector3> CanvasToWorld(Vector2 canvas, float worldZ = 0,
                                                const Camera* camera = nullptr);
    static std::optional<Vector2> WorldToCanvas(Vector3 world, const Camera* camera = nullptr);
};
