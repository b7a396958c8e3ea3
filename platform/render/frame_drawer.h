#pragma once
// FrameDrawer: step 9 of the frame. It builds the frame's draw list — the world through the main
// camera, then the overlay (the UI, which registers itself here because render cannot depend on ui, and
// which may put canvases among the world items), then the top overlay (test ads) — and draws it on a
// backend.
#include "drawing/draw_list.h"
#include "drawing/render_backend.h"

class FrameDrawer {
  public:
    using Overlay = void (*)(DrawList& list);
    static void SetOverlay(Overlay overlay);
    // Drawn after the overlay, over everything (the test ads of the ad SDK stand-ins).
    static void SetTopOverlay(Overlay overlay);

    // Fills `list` with the current frame as it looks in `view`.
    static void Build(DrawList& list, const RenderView& view);
    // The world alone (sprites and particles through the main camera), without the UI or the top overlay.
    static void BuildWorld(DrawList& list, const RenderView& view);
    // Builds the frame for the backend's output and draws it (the list keeps its storage across frames).
    static void Draw(RenderBackend& backend, DrawList& list);
};

// Draws a frame only when it can differ from the last one it drew (core/redraw.h): something raised
// Redraw::Request since, or the draw list's fingerprint changed. The window presents only what it drew.
class ChangedFrameDrawer {
  public:
    // Builds the frame for `backend`; draws it and returns true when it can have changed.
    bool Draw(RenderBackend& backend);

  private:
    DrawList list_;
    bool drawn_ = false;
    uint64_t requests_ = 0, fingerprint_ = 0;
};
