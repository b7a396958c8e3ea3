/*
 * Fits a centred 9:16 viewport into the output and derives from it the maps that take world and
 * canvas points to output pixels.
 */
#include "drawing/render_view.h"

#include <algorithm>

namespace {
constexpr float kCanvasWidth = 1080.0f;
constexpr float kCanvasHeight = 1920.0f;
}  // namespace

RenderView::RenderView(int outputWidth, int outputHeight)
    : outputWidth_(std::max(outputWidth, 1)), outputHeight_(std::max(outputHeight, 1)) {
    const float w = static_cast<float>(outputWidth_), h = static_cast<float>(outputHeight_);
    // A 1920 × 1080 output gives vw = 607.5 and vh = 1080, so the viewport starts at x = 656.25.
    const float vw = std::min(w, h * kAspect), vh = std::min(h, w / kAspect);
    viewport_ = {(w - vw) * 0.5f, (h - vh) * 0.5f, vw, vh};
}

OutputMap RenderView::WorldMap(Vector2 eye, float orthographicSize) const {
    const float k = viewport_.height / (2.0f * std::max(orthographicSize, 1e-4f));
    // Solved so that eye lands on the viewport's centre; eye.y is added because y flips.
    return {viewport_.x + viewport_.width * 0.5f - k * eye.x,
            viewport_.y + viewport_.height * 0.5f + k * eye.y, k};
}

OutputMap RenderView::CanvasMap() const {
    const float k = std::min(viewport_.width / kCanvasWidth, viewport_.height / kCanvasHeight);
    const float bottom = viewport_.y + (viewport_.height + kCanvasHeight * k) * 0.5f;
    return {viewport_.x + (viewport_.width - kCanvasWidth * k) * 0.5f, bottom, k};
}
