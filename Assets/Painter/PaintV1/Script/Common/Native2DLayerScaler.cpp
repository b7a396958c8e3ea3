/*
 * Sets its object's scale once, at start, from the main camera's orthographic view, the screen
 * height and the canvas fit; later changes to these are not followed.
 */
#include "Painter/PaintV1/Script/Common/Native2DLayerScaler.h"

#include "core/game_object.h"
#include "core/log.h"
#include "core/reflection.h"
#include "render/camera.h"
#include "render/screen.h"
#include "ui/canvas_space.h"

BD_REGISTER_COMPONENT(Native2DLayerScaler) {
    r.Field("referenceCanvas", &Native2DLayerScaler::referenceCanvas);
}

float Native2DLayerScaler::CanvasLocalScale() {
    const Camera* camera = Camera::main();
    if (!camera) return 0;
    // The view is 2 × orthographicSize units high: size 5 on 1000 pixels gives 0.01 units per
    // pixel, a canvas scale of 2 makes it 0.02, and Start then sets scale 2.
    const float worldPerScreenPixel = 2 * camera->orthographicSize / static_cast<float>(Screen::height());
    return worldPerScreenPixel * CanvasSpace::scale();
}

void Native2DLayerScaler::Start() {
    if (!referenceCanvas) return;
    const float scale = CanvasLocalScale();
    if (scale <= 0) {
        Debug::LogWarning("Native2DLayerScaler on \"" + gameObject()->Path() +
                          "\": no camera; scale left as it is");
        return;
    }
    const float s = 100 * scale;
    transform()->SetLocalScale({s, s, s});
}
