#pragma once
// The UI hit test: which UI elements lie under a screen point, topmost first.
//
// Order: root canvases from the highest sortingOrder down (equal orders: the later in hierarchy order
// first); within a canvas the drawing order reversed, so later siblings come before earlier ones and
// children before their parents. A node is hit when it is active, has an enabled Graphic with
// `raycastTarget` whose rectangle contains the point, is not under an enabled CanvasGroup that does not
// block raycasts, not under a disabled nested Canvas, and inside every enabled RectMask2D above it.
#include <vector>

#include "core/math.h"

class Canvas;
class GameObject;
class Graphic;

struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the root canvas
};

class GraphicRaycaster {
  public:
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
};
