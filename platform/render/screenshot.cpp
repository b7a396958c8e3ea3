/*
 * Draws the frame into an offscreen backend and saves it as a PNG, both public calls going through
 * Save, which keeps one backend and draw list for later screenshots.
 */
#include "render/screenshot.h"

#include <memory>

#include "drawing/render_backend.h"
#include "render/frame_drawer.h"

namespace {
struct Offscreen {
    std::unique_ptr<RenderBackend> backend;
    DrawList list;
};
Offscreen& Target() {
    static Offscreen target;
    return target;
}
}  // namespace

bool Screenshot::Write(const std::string& path, std::string& error) {
    return Save(path, false, error);
}

bool Screenshot::WriteWorld(const std::string& path, std::string& error) {
    return Save(path, true, error);
}

bool Screenshot::Save(const std::string& path, bool worldOnly, std::string& error) {
    Offscreen& target = Target();
    std::string why;
    // A failed creation leaves the backend null, so the next screenshot tries again.
    if (!target.backend) target.backend = RenderBackend::Offscreen(kWidth, kHeight, why);
    if (!target.backend) {
        error = "cannot draw the screenshot " + path + ": " + why;
        return false;
    }
    if (worldOnly) {
        FrameDrawer::BuildWorld(target.list, target.backend->view());
        target.backend->Draw(target.list);
    } else {
        FrameDrawer::Draw(*target.backend, target.list);
    }
    if (!target.backend->SavePng(path, why)) {
        // The caller's error is written only on failure; on success it keeps whatever it held.
        error = "cannot write the screenshot " + path + ": " + why;
        return false;
    }
    return true;
}
