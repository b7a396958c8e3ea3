#include "app/window_driver.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "app/frame_log.h"
#include "app/test_ad_overlay.h"
#include "core/engine.h"
#include "core/redraw.h"
#include "core/scene_manager.h"
#include "render/frame_drawer.h"
#include "render/render_backend.h"
#include "render/scene_warm_up.h"
#include "render/screen.h"
#include "render/screenshot.h"
#include "sdk/test_ads.h"
#include "services/application.h"
#include "ui/input.h"
#include "ui/input_field.h"

namespace {
// The longest step a frame may take: after a two-second stall the game moves on by 0.1 s and does
// not jump.
constexpr float kMaxFrameTime = 0.1f;
constexpr int kDefaultRefreshRate = 60;

class Window {
  public:
    Window(SDL_Window* window, std::unique_ptr<RenderBackend> backend)
        : window_(window), backend_(std::move(backend)) {}
    ~Window() {
        // The backend draws into the window, so it goes first. Left to the member's own
        // destructor, it would be released only after SDL_DestroyWindow.
        backend_.reset();
        SDL_DestroyWindow(window_);
    }

    RenderBackend& backend() { return *backend_; }

    // The Screen is the 9:16 view inside the window's output.
    void FitScreen() {
        const RenderView view = backend_->view();
        const Rect& vp = view.viewport();
        Screen::SetSize(static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height)));
    }

    // A point of the window (top-left origin, window units) as engine screen pixels (bottom-left origin
    // of the 9:16 view).
    Vector2 ToScreen(int x, int y) const {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const RenderView view = backend_->view();
        // Window units and output pixels differ on high-DPI displays, hence the scale; the lower
        // limit of 1 avoids dividing by zero.
        const float sx = static_cast<float>(view.outputWidth()) / static_cast<float>(std::max(ww, 1));
        const float sy = static_cast<float>(view.outputHeight()) / static_cast<float>(std::max(wh, 1));
        const Rect& vp = view.viewport();
        // For a 540 × 960 window with a 1080 × 1920 output and no bars, (270, 100) becomes (540,
        // 1920 - 200) = (540, 1720). Beside a bar 690 pixels wide, output x 700 becomes 10; points
        // on the bars fall outside the screen and are passed on unclamped.
        return {static_cast<float>(x) * sx - vp.x, vp.y + vp.height - static_cast<float>(y) * sy};
    }

    // False once the window is closed.
    bool HandleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    return false;
                case SDL_WINDOWEVENT:
                    HandleWindowEvent(e.window.event);
                    // What the window shows was lost or resized: draw it again.
                    Redraw::Request();
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    // A press on a test ad is the ad's; the game gets neither the press nor its release.
                    adPress_ = TestAdOverlay::Press(ToScreen(e.button.x, e.button.y));
                    if (!adPress_) Input::FeedPointer(PointerAction::Down, ToScreen(e.button.x, e.button.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button != SDL_BUTTON_LEFT) break;
                    if (!adPress_) Input::FeedPointer(PointerAction::Up, ToScreen(e.button.x, e.button.y));
                    adPress_ = false;
                    break;
                case SDL_MOUSEMOTION:
                    if (!adPress_ && !TestAds::fullScreenShowing())
                        Input::FeedPointer(PointerAction::Move, ToScreen(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEWHEEL:
                    if (!TestAds::fullScreenShowing()) FeedWheel(e.wheel);
                    break;
                case SDL_TEXTINPUT:
                    if (InputField* field = InputField::focused()) field->AppendText(e.text.text);
                    break;
                case SDL_KEYDOWN:
                    if (InputField* field = InputField::focused()) {
                        const SDL_Keycode key = e.key.keysym.sym;
                        if (key == SDLK_BACKSPACE) field->Backspace();
                        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) field->DeactivateInputField();
                    }
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    // The wheel scrolls the list under the mouse pointer; a "flipped" wheel (natural scrolling) reports
    // the other way round.
    void FeedWheel(const SDL_MouseWheelEvent& wheel) {
        const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        Input::FeedScroll(ToScreen(wheel.mouseX, wheel.mouseY),
                          {flip * wheel.preciseX, flip * wheel.preciseY});
    }

    // Minimised or out of focus is the application's pause; restored and focused again its resume. A
    // window exposed, restored or resized shows a whole frame next.
    void HandleWindowEvent(Uint8 event) {
        switch (event) {
            // SDL sends this for size changes made by the user and by the program alike. The
            // Screen size is updated here, before the next frame runs, so layout and pointer
            // positions agree with the new output.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                FitScreen();
                backend_->DrawWholeNext();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                backend_->DrawWholeNext();
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_FOCUS_LOST:
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                backend_->DrawWholeNext();
                [[fallthrough]];
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                // Focus can arrive while the window is still minimised; the game then stays paused
                // until it is restored.
                if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SetPaused(false);
                break;
            default:
                break;
        }
    }

    void SetPaused(bool paused) {
        // Minimising can bring both a minimised and a focus-lost event, and the engine should hear
        // of one pause only.
        if (paused == paused_) return;
        paused_ = paused;
        Engine::Instance().SendApplicationPause(paused);
    }

    // Text input (the on-screen keyboard on a phone) is on while an input field is focused.
    void FollowFocus() {
        const bool wanted = InputField::focused() != nullptr;
        // Compared with SDL's own state, so start and stop are called only on a change and not on
        // every frame.
        if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
            if (wanted)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        }
    }

    // One refresh of the display the window is on.
    double FrameTime() const {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        // Asked anew on each call, so a window moved to another display follows that one's rate. A
        // failed query or a rate of 0, which SDL uses for unknown, falls back to 60.
        const int rate =
            display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                ? mode.refresh_rate
                : kDefaultRefreshRate;
        return 1.0 / rate;
    }

  private:
    SDL_Window* window_;
    std::unique_ptr<RenderBackend> backend_;
    bool adPress_ = false;  // the left button went down on a test ad
    bool paused_ = false;
};

// Pass a difference of two counter values; the counter's starting point has no meaning of its own.
double Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}
}  // namespace

bool WindowAvailable(std::string& whyNot) {
#ifdef __linux__
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // SDL counts subsystem starts, so this undoes just the start above and leaves any earlier user
    // of video running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

void ShowStartFailure(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bridal Duel", message.c_str(), nullptr);
}

int RunWindow(const WindowRun& run, bool& opened, std::string& error) {
    opened = false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video does not start: ") + SDL_GetError();
        return 1;
    }
    SDL_Window* sdlWindow = SDL_CreateWindow(run.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, Screenshot::kWidth, Screenshot::kHeight,
                                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    std::unique_ptr<RenderBackend> backend = sdlWindow ? RenderBackend::ForWindow(sdlWindow, error) : nullptr;
    if (!backend) {
        if (sdlWindow) {
            SDL_DestroyWindow(sdlWindow);
        } else {
            error = std::string("cannot open the window: ") + SDL_GetError();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return 1;
    }
    opened = true;
    int status = 0;
    {
        Window window(sdlWindow, std::move(backend));
        window.FitScreen();
        SDL_StopTextInput();
        TestAds::SetAutoClose(std::nullopt);  // the player closes the test ads
        std::string why;
        if (run.scene.empty() || !SceneManager::LoadNow(run.scene, why)) {
            error = "cannot start the scene \"" + run.scene + "\": " + why;
            status = 1;
        } else {
            ChangedFrameDrawer drawer;
            SceneWarmUp warmUp(window.backend().textures());
            warmUp.Install();
            const bool vsync = window.backend().vsync();
            const uint64_t opening = SDL_GetPerformanceCounter();
            uint64_t last = opening;
            double played = 0;
            double work = 0;  // seconds spent on frames since the last one shown, waits left out
            for (;;) {
                const uint64_t begin = SDL_GetPerformanceCounter();
                if (!window.HandleEvents()) break;
                const uint64_t now = SDL_GetPerformanceCounter();
                const float dt = std::min(static_cast<float>(Seconds(now - last)), kMaxFrameTime);
                last = now;
                RunFrame(dt);
                window.FollowFocus();
                const bool drawn = drawer.Draw(window.backend());
                const uint64_t built = SDL_GetPerformanceCounter();
                work += Seconds(built - begin);
                if (drawn) {
                    window.backend().Present();
                    const uint64_t shown = SDL_GetPerformanceCounter();
                    // Frames that showed nothing count towards the next one shown.
                    if (run.frameLog)
                        run.frameLog->Add(Seconds(shown - opening) * 1000, work * 1000,
                                          Seconds(shown - built) * 1000);
                    work = 0;
                }
                played += dt;
                if (Application::quitRequested() || (run.seconds && played >= *run.seconds)) break;
                // Vsync paces drawn frames. Otherwise the rest of the frame time is slept out: after a
                // frame that drew nothing an event wakes the loop at once.
                if (!drawn || !vsync) {
                    const double rest = window.FrameTime() - Seconds(SDL_GetPerformanceCounter() - now);
                    const int ms = static_cast<int>(rest * 1000);
                    if (ms > 0 && drawn)
                        SDL_Delay(static_cast<Uint32>(ms));
                    else if (ms > 0)
                        SDL_WaitEventTimeout(nullptr, ms);
                }
            }
        }
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return status;
}
