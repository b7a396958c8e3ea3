#include "render/frame_drawer.h"

#include "core/redraw.h"
#include "render/camera.h"
#include "render/world_drawing.h"

namespace {
FrameDrawer::Overlay overlay = nullptr;
FrameDrawer::Overlay topOverlay = nullptr;
}  // namespace

void FrameDrawer::SetOverlay(Overlay fn) {
    overlay = fn;
}

void FrameDrawer::SetTopOverlay(Overlay fn) {
    topOverlay = fn;
}

void FrameDrawer::Build(DrawList& list, const RenderView& view) {
    const Camera* camera = Camera::main();
    list.Begin(view, WorldDrawing::Background(camera));
    WorldDrawing::Collect(list, camera);
    // The overlay may add world items too (canvases sorted with the world): sort after it.
    if (overlay) overlay(list);
    list.Sort();
    if (topOverlay) topOverlay(list);
}

void FrameDrawer::BuildWorld(DrawList& list, const RenderView& view) {
    const Camera* camera = Camera::main();
    list.Begin(view, WorldDrawing::Background(camera));
    WorldDrawing::Collect(list, camera);
    list.Sort();
}

void FrameDrawer::Draw(RenderBackend& backend, DrawList& list) {
    Build(list, backend.view());
    backend.Draw(list);
}

bool ChangedFrameDrawer::Draw(RenderBackend& backend) {
    // Requests raised while the frame is drawn (a decode finishing) draw the next one too.
    const uint64_t requests = Redraw::requests();
    FrameDrawer::Build(list_, backend.view());
    const uint64_t fingerprint = list_.Fingerprint();
    if (drawn_ && requests == requests_ && fingerprint == fingerprint_) return false;
    backend.DrawChanged(list_);
    drawn_ = true;
    requests_ = requests;
    fingerprint_ = fingerprint;
    return true;
}
