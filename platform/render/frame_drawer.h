#pragma once
// FrameDrawer: step 9 of the frame. It builds the frame's draw list — the world through the main
// camera, then the overlay (the UI, which registers itself here because render cannot depend on ui, and
// which may put canvases among the world items), then the top overlay (test ads) — and draws it on a
// backend.
#include "render/draw_list.h"
#include "render/render_backend.h"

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
