#pragma once
// The desktop window: SDL2, 540 × 960 at first and resizable, the game letterboxed to 9:16 inside it
// (black bars), drawn with vsync where the system offers it, and only when the picture can have
// changed (core/redraw.h): a frame that would look like the last one shown presents nothing.
//
// Each loop: window events are fed to the engine — the left mouse button is the single finger
// (Input::FeedPointer in the engine's bottom-left screen pixels of the 9:16 view, whose size is the
// Screen size), the mouse wheel scrolls the list under the pointer (Input::FeedScroll), typed text and
// Backspace go to the focused InputField, Return ends its edit — then one frame runs with the real time since
// the last one (at most 0.1 s), then the frame is drawn (directly after the frame, step 9) and shown when it
// differs. Between frames the loop sleeps until the next event or the display's next frame time. The window
// closes on the window's close button or when the game quits (Application::Quit).
#include <optional>
#include <string>

class FrameLog;

// Whether a window can be opened here: a display is named (DISPLAY or WAYLAND_DISPLAY; a driver chosen
// by SDL_VIDEODRIVER counts) and SDL's video starts. `whyNot` says what is missing.
bool WindowAvailable(std::string& whyNot);

struct WindowRun {
    std::string scene;              // loaded once the window is open
    std::optional<double> seconds;  // close after this much play (at least one frame is drawn)
    std::string title = "Bridal Duel";
    FrameLog* frameLog = nullptr;  // given a line for each frame shown
};

// A message box for a player who started the game from the desktop and sees no terminal (nothing
// when no display can show one).
void ShowStartFailure(const std::string& message);

// Opens the window and plays until it closes. `opened` is false (with `error`) when no window could be
// opened: nothing has run then. Returns the exit status.
int RunWindow(const WindowRun& run, bool& opened, std::string& error);
