#pragma once
// Camera: the orthographic view of the world. It looks down its z axis, centred on its transform's
// world position; `orthographicSize` is half the height of the view in world units and the width
// follows from the screen's aspect.
//
// Screen points are in pixels with the origin at the bottom-left corner of the screen; their z is the
// distance from the camera along its view axis.
#include "core/component.h"
#include "core/math.h"

class Camera : public Component {
  public:
    float orthographicSize = 5.0f;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 0.0f};
    // Marks the camera the game means by Camera::main() when a scene holds more than one.
    bool mainCamera = false;

    // The enabled camera on an active object marked `mainCamera`, else the first enabled one in
    // hierarchy order; null when there is none.
    static Camera* main();

    Camera();
    ~Camera() override;

    // Width over height of the screen.
    float aspect() const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
};
