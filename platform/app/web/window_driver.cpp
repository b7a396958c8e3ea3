// The browser's window: SDL2's canvas, played from the page's animation frames. RunWindow opens it,
// starts the first scene and hands each later frame to the browser; it never blocks the page.
#include "app/window_driver.h"

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <memory>

#include "app/game_window.h"
#include "core/scene_manager.h"
#include "services/application.h"

namespace {
constexpr double kMaxFrameTime = 0.1;

// What the page's frames play; it lives until the game quits.
struct WebLoop {
    std::unique_ptr<GameWindow> window;
    std::optional<double> seconds;
    double last = 0;  // the page's clock at the last frame, in seconds
    double played = 0;
};

double Now() {
    return emscripten_get_now() / 1000.0;
}

void Step(void* data) {
    auto* loop = static_cast<WebLoop*>(data);
    const double now = Now();
    const auto dt = static_cast<float>(std::min(now - loop->last, kMaxFrameTime));
    loop->last = now;
    if (loop->window->HandleEvents()) {
        loop->window->PlayFrame(dt);
        loop->played += dt;
        if (!Application::quitRequested() && !(loop->seconds && loop->played >= *loop->seconds)) return;
    }
    emscripten_cancel_main_loop();
    delete loop;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
}  // namespace

int RunWindow(const WindowRun& run, bool& opened, std::string& error) {
    // In CSS pixels: SDL's canvas picture is as large as the window's units, so a canvas in device
    // pixels would show only a corner of it.
    std::unique_ptr<GameWindow> window = GameWindow::Open(false, run.title, error);
    opened = window != nullptr;
    if (!window) return 1;
    std::string why;
    if (run.scene.empty() || !SceneManager::LoadNow(run.scene, why)) {
        error = "cannot start the scene \"" + run.scene + "\": " + why;
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    auto* loop = new WebLoop{std::move(window), run.seconds, Now()};
    // The browser calls Step at each animation frame; this call does not return.
    emscripten_set_main_loop_arg(Step, loop, 0, true);
    return 0;
}
