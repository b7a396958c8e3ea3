#pragma once
// The game's SDL window, the same in every host: its events fed to the engine (the left mouse button,
// or the first finger, as the single pointer; the mouse wheel to the list under the pointer; typed text
// to the focused InputField), the 9:16 view as
// the Screen, focus and minimising as the application's pause. The host's window driver runs the loop.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/render_backend.h"
#include "render/frame_drawer.h"
#include "ui/input.h"

class FrameLog;

class GameWindow {
  public:
    // Starts SDL's video and opens the window, 540 × 960 at first and resizable, with the player closing
    // the test ads; `highDensity`: in the display's own pixels where they are finer than its units. Null
    // (with `error`) when there is no window; SDL's video is then stopped again. `title` is the window's.
    static std::unique_ptr<GameWindow> Open(bool highDensity, const std::string& title, std::string& error);

    GameWindow(SDL_Window* window, std::unique_ptr<RenderBackend> backend);
    // Closes the window; SDL's video stays started.
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    RenderBackend& backend() { return *backend_; }

    // The Screen is the 9:16 view inside the window's output.
    void FitScreen();
    // A point of the window (top-left origin, window units) as engine screen pixels (bottom-left origin
    // of the 9:16 view).
    Vector2 ToScreen(int x, int y) const;
    // False once the window is closed.
    bool HandleEvents();
    // Text input (the on-screen keyboard on a phone) is on while an input field is focused.
    void FollowFocus();
    // SDL's performance-counter ticks as seconds.
    static double Seconds(uint64_t ticks);
    // One refresh of the display the window is on.
    double FrameTime() const;
    // After the window's events: one frame of `dt` seconds, then the picture drawn and shown when it
    // can have changed. Returns whether it was drawn.
    bool PlayFrame(float dt);
    // Each frame shown from now on adds a line to `log` (app/frame_log.h); null stops it.
    void SetFrameLog(FrameLog* log) { frameLog_ = log; }

  private:
    // Minimised or out of focus is the application's pause; restored and focused again its resume. A
    // window exposed, restored or resized shows a whole frame next.
    void HandleWindowEvent(Uint8 event);
    void SetPaused(bool paused);
    // The wheel scrolls the list under the mouse pointer; a "flipped" wheel (natural scrolling) reports
    // the other way round.
    void FeedWheel(const SDL_MouseWheelEvent& wheel);

    SDL_Window* window_;
    std::unique_ptr<RenderBackend> backend_;
    ChangedFrameDrawer drawer_;
    FrameLog* frameLog_ = nullptr;
    uint64_t opened_;       // the performance counter when the window opened
    double work_ = 0;       // seconds spent on frames since the last one shown
    bool adPress_ = false;  // the left button went down on a test ad
    bool paused_ = false;
};
