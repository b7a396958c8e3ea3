#pragma once
// Native2DLayerScaler: sizes a layer of world objects drawn at 100 pixels per unit so that one of their
// pixels covers one pixel of a reference UI canvas, as the painting samples lay a painter over their
// toolbar's layout. When the scene starts, the object's scale becomes 100 × the canvas's local scale.
//
// This engine's canvases are not scaled through their transform: CanvasSpace fits the canvas to the
// screen. The canvas's local scale is therefore the size of one canvas pixel in world units, as the
// main camera shows the world beside the canvas. With no reference canvas (or no camera) the scale is
// left as it is.
#include "core/component.h"
#include "core/ref.h"
#include "ui/canvas.h"

class Native2DLayerScaler : public Component {
  public:
    Ref<Canvas> referenceCanvas;  // scene

    void Start() override;

    // World units per canvas pixel through the main camera; 0 without a camera.
    static float CanvasLocalScale();
};
