#include "render/screenshot.h"

#include <memory>

#include "render/frame_drawer.h"
#include "render/render_backend.h"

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
    Offscreen& target = Target();
    std::string why;
    if (!target.backend) target.backend = RenderBackend::Offscreen(kWidth, kHeight, why);
    if (!target.backend) {
        error = "cannot draw the screenshot " + path + ": " + why;
        return false;
    }
    FrameDrawer::Draw(*target.backend, target.list);
    if (!target.backend->SavePng(path, why)) {
        error = "cannot write the screenshot " + path + ": " + why;
        return false;
    }
    return true;
}
