/*
 * Ties an SDL window and its render backend to the engine. The driver's loop calls HandleEvents,
 * which turns SDL events into pointer, wheel, text and pause input, then PlayFrame, which runs the
 * engine's frame, draws and presents if anything was drawn. Mouse positions go through ToScreen,
 * which uses the same viewport that FitScreen gives the Screen, so the two agree after a resize.
 * The ad press, the pause state and the unshown work time carry over between calls.
 */
#include "app/game_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/app.h"
#include "app/frame_log.h"
#include "app/test_ad_overlay.h"
#include "app/window_driver.h"
#include "core/engine.h"
#include "core/redraw.h"
#include "render/screen.h"
#include "render/screenshot.h"
#include "sdk/test_ads.h"
#include "ui/input_field.h"

namespace {
constexpr int kDefaultRefreshRate = 60;
}  // namespace

double GameWindow::Seconds(uint64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// Both hosts' windows are SDL's (window_driver.h).
bool WindowAvailable(std::string& whyNot) {
#ifdef __linux__
    // Answers before SDL is started when no display is named. A set SDL_VIDEODRIVER skips this, as
    // the driver it picks may need neither variable.
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        whyNot = std::string("no display: ") + SDL_GetError();
        return false;
    }
    // Undoes the probe's own start; Open starts video again for itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

void ShowStartFailure(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Bridal Duel", message.c_str(), nullptr);
}

std::unique_ptr<GameWindow> GameWindow::Open(bool highDensity, const std::string& title, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video does not start: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* sdlWindow = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screenshot::kWidth,
        Screenshot::kHeight, SDL_WINDOW_RESIZABLE | (highDensity ? SDL_WINDOW_ALLOW_HIGHDPI : 0));
    // Two failures meet below: without a window the reason comes from SDL, and without a backend
    // ForWindow has been given `error` to fill.
    std::unique_ptr<RenderBackend> backend = sdlWindow ? RenderBackend::ForWindow(sdlWindow, error) : nullptr;
    if (!backend) {
        if (sdlWindow) {
            SDL_DestroyWindow(sdlWindow);
        } else {
            error = std::string("cannot open the window: ") + SDL_GetError();
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto window = std::make_unique<GameWindow>(sdlWindow, std::move(backend));
    window->FitScreen();
    // SDL may switch text input on when video starts; FollowFocus turns it on again once a field
    // has the focus.
    SDL_StopTextInput();
    TestAds::SetAutoClose(std::nullopt);  // the player closes the test ads
    return window;
}

GameWindow::GameWindow(SDL_Window* window, std::unique_ptr<RenderBackend> backend)
    : window_(window), backend_(std::move(backend)), opened_(SDL_GetPerformanceCounter()) {}

GameWindow::~GameWindow() {
    // The backend draws into the window, so it has to go first. Left to the member's own
    // destructor it would go after this body, when the window is already destroyed.
    backend_.reset();
    SDL_DestroyWindow(window_);
}

void GameWindow::FitScreen() {
    const RenderView view = backend_->view();
    const Rect& vp = view.viewport();
    Screen::SetSize(static_cast<int>(std::lround(vp.width)), static_cast<int>(std::lround(vp.height)));
}

// Scales window units to output pixels, then measures from the viewport's left and lower edges,
// turning y upwards. With a 540 × 960 window, a 1080 × 1920 output and a viewport filling it, the
// scale is 2 and (100, 200) becomes (200, 1520). Points outside the view are not clamped.
Vector2 GameWindow::ToScreen(int x, int y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const RenderView view = backend_->view();
    // The lower bound of 1 avoids a division by zero for a window without size.
    const float sx = static_cast<float>(view.outputWidth()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(view.outputHeight()) / static_cast<float>(std::max(wh, 1));
    const Rect& vp = view.viewport();
    return {static_cast<float>(x) * sx - vp.x, vp.y + vp.height - static_cast<float>(y) * sy};
}

void GameWindow::FeedWheel(const SDL_MouseWheelEvent& wheel) {
    const float flip = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
    Input::FeedScroll(ToScreen(wheel.mouseX, wheel.mouseY), {flip * wheel.preciseX, flip * wheel.preciseY});
}

// Empties the whole event queue before the frame, except that a quit returns at once and leaves
// the rest unread.
bool GameWindow::HandleEvents() {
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
                // What counts is where the press began, not where the button came up: a press that
                // began on the game gets its release even over an ad, so the pointer does not stay
                // down.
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
                // Backspace and Enter do not arrive as text input, so they are handled as keys.
                // SDL repeats key-down events, so holding Backspace goes on deleting.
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

void GameWindow::HandleWindowEvent(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The new output size changes the viewport, so the Screen is updated before the next
            // frame runs.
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
            // Focus can come while the window is still minimised; the pause then stays until it is
            // restored.
            if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)) SetPaused(false);
            break;
        default:
            break;
    }
}

// Minimising can bring both a minimised and a focus-lost event. Only a change of state is passed
// on, so the engine hears one pause.
void GameWindow::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    Engine::Instance().SendApplicationPause(paused);
}

// Compares with SDL's own state, so text input is started or stopped only on a change. PlayFrame
// calls it after the engine's frame, so a focus set in that frame takes effect at once.
void GameWindow::FollowFocus() {
    const bool wanted = InputField::focused() != nullptr;
    if (wanted != static_cast<bool>(SDL_IsTextInputActive())) {
        if (wanted)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }
}

double GameWindow::FrameTime() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // The display index can be negative and the refresh rate 0 when unknown; both fall back to 60,
    // which also keeps the division below valid.
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0
                         ? mode.refresh_rate
                         : kDefaultRefreshRate;
    return 1.0 / rate;
}

bool GameWindow::PlayFrame(float dt) {
    const uint64_t begin = SDL_GetPerformanceCounter();
    RunFrame(dt);
    FollowFocus();
    const bool drawn = drawer_.Draw(*backend_);
    // Taken before Present, so a wait for vsync counts as presenting, not building.
    const uint64_t built = SDL_GetPerformanceCounter();
    // Adds up over undrawn frames: two of 2 ms and then a drawn one of 5 ms log 9 ms of building.
    work_ += Seconds(built - begin);
    if (drawn) {
        backend_->Present();
        const uint64_t shown = SDL_GetPerformanceCounter();
        // Frames that showed nothing count towards the next one shown.
        if (frameLog_)
            frameLog_->Add(Seconds(shown - opened_) * 1000, work_ * 1000, Seconds(shown - built) * 1000);
        // Cleared with or without a log, so one set later does not start with old work.
        work_ = 0;
    }
    return drawn;
}
