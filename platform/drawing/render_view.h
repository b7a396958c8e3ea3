#pragma once
// RenderView: where a frame lands in its output (a window or an offscreen image). The game is drawn in
// the largest 9:16 rectangle that fits the output, centred (the viewport); the bars around it stay
// black. Both the world and the UI canvas fill the viewport: the camera's view height is the
// viewport's height, and the 1080 × 1920 canvas is scaled uniformly into it.
//
// Output pixels have their origin at the top-left corner of the output and grow downwards.
#include "core/math.h"
#include "core/rect.h"

// A map from a y-up plane (world units or canvas pixels) to output pixels: out = (ox + k·x, oy − k·y).
struct OutputMap {
    float ox = 0, oy = 0, k = 1;
    Vector2 Apply(Vector2 p) const { return {ox + k * p.x, oy - k * p.y}; }
};

class RenderView {
  public:
    static constexpr float kAspect = 9.0f / 16.0f;  // width over height

    RenderView() = default;
    RenderView(int outputWidth, int outputHeight);

    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }
    const Rect& viewport() const { return viewport_; }

    // World units to output pixels for a camera centred on `eye` showing `orthographicSize` world units
    // above and below its centre.
    OutputMap WorldMap(Vector2 eye, float orthographicSize) const;
    // Canvas pixels (1080 × 1920, bottom-left origin) to output pixels.
    OutputMap CanvasMap() const;

  private:
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    Rect viewport_;
};
