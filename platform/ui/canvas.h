#pragma once
// Canvas: the root of a UI tree. A root canvas (one with no canvas above it) covers the whole reference
// area: its RectTransform is 1080 × 1920 with its pivot at the centre, so its node sits at canvas point
// (540, 960) and every node below it has its world position in canvas pixels (see CanvasSpace).
// Root canvases belong at the root of their scene. A canvas below another canvas is laid out like any
// other node of its parent's tree and is hit-tested with it.
//
// Canvases are hit-tested from the highest sortingOrder down; with equal orders the later one in
// hierarchy order is on top. How a canvas is drawn against the world is its renderMode.
#include <cstdint>
#include <string>
#include <vector>

#include "core/component.h"
#include "ui/canvas_tree.h"

class GameObject;
class RectTransform;

class Canvas : public Component {
  public:
    // ScreenSpaceOverlay: drawn over the whole world. ScreenSpaceCamera: sorted with the world's
    // renderers by sortingLayerName and sortingOrder (the canvas keeps its canvas-pixel layout).
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    // The canvas at or above this node that has no canvas above it, or null.
    static Canvas* RootOf(const GameObject* go);
    bool isRootCanvas() const;
    // The canvases on root objects of the loaded scenes (root canvases are scene roots), in hierarchy order.
    static std::vector<Canvas*> RootCanvases(bool includeInactive);

    // Fits a root canvas to the reference area (nothing for a nested canvas).
    void Place();
    RectTransform* rectTransform() const;

    // The active part of a root canvas's tree as the UI's per-frame pass walks it.
    CanvasTree tree;

    void Awake() override;
    // Brings its tree up to date after the frame's updates and tweens (see CanvasUpdate).
    void LateUpdate() override;
};
