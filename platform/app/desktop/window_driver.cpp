#include "app/window_driver.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "app/game_window.h"
#include "core/scene_manager.h"
#include "render/scene_warm_up.h"
#include "services/application.h"

namespace {
constexpr float kMaxFrameTime = 0.1f;
}  // namespace

int RunWindow(const WindowRun& run, bool& opened, std::string& error) {
    std::unique_ptr<GameWindow> window = GameWindow::Open(true, run.title, error);
    opened = window != nullptr;
    if (!window) return 1;
    window->SetFrameLog(run.frameLog);
    // A scene load waits while the new scene's pictures decode, the old one still shown. (The page
    // does not hold its loads: its scripts run their frames back to back within one call.)
    auto warmUp = std::make_unique<SceneWarmUp>(window->backend().textures());
    warmUp->Install();
    int status = 0;
    std::string why;
    if (run.scene.empty() || !SceneManager::LoadNow(run.scene, why)) {
        error = "cannot start the scene \"" + run.scene + "\": " + why;
        status = 1;
    } else {
        const bool vsync = window->backend().vsync();
        uint64_t last = SDL_GetPerformanceCounter();
        double played = 0;
        while (window->HandleEvents()) {
            const uint64_t now = SDL_GetPerformanceCounter();
            const float dt = std::min(static_cast<float>(GameWindow::Seconds(now - last)), kMaxFrameTime);
            last = now;
            const bool drawn = window->PlayFrame(dt);
            played += dt;
            if (Application::quitRequested() || (run.seconds && played >= *run.seconds)) break;
            // Vsync paces drawn frames. Otherwise the rest of the frame time is slept out: after a
            // frame that drew nothing an event wakes the loop at once.
            if (!drawn || !vsync) {
                const double rest =
                    window->FrameTime() - GameWindow::Seconds(SDL_GetPerformanceCounter() - now);
                const int ms = static_cast<int>(rest * 1000);
                if (ms > 0 && drawn)
                    SDL_Delay(static_cast<Uint32>(ms));
                else if (ms > 0)
                    SDL_WaitEventTimeout(nullptr, ms);
            }
        }
    }
    warmUp.reset();  // before the textures it waits on
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}
