#pragma once
// What the game asks of the platform about the app itself: open a link, its identity, quitting and
// whether the network can be reached.
#include <optional>
#include <string>
#include <vector>

#include "services/network_reachability.h"

class Application {
  public:
    // Opens an http, https or mailto link in the user's browser or mail program (xdg-open); any other
    // link is refused with a log line. Headless, the link is only logged ("OpenURL: <url>") and kept
    // for TakeOpenedURLs. Returns whether the link was opened (or recorded).
    static bool OpenURL(const std::string& url);
    // Links recorded while headless, oldest first, since the last call.
    static std::vector<std::string> TakeOpenedURLs();

    // Set by the app driver when no window is shown.
    static void SetHeadless(bool headless);
    static bool headless();

    // The package identifier (a build setting) and the build's version.
    static std::string identifier();
    static std::string version();

    // Asks the main loop to end after the current frame.
    static void Quit();
    static bool quitRequested();
    // Forgets a quit request (a new run in the same process: the scenario player's tests).
    static void CancelQuit();

    // The interface check, unless an override is set (tests, scenario scripts); nullopt clears it.
    static NetworkReachability internetReachability();
    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
};
