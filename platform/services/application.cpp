/*
 * Keeps the headless and quit flags in one process-wide state object behind static accessors. Quit
 * only raises a flag, which stays up until CancelQuit lowers it; the identity texts come from
 * build-time macros.
 */
#include "services/application.h"

#include "services/app_info.h"

namespace {

struct AppState {
    bool headless = false;
    bool quitRequested = false;
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

void Application::SetHeadless(bool headless) {
    State().headless = headless;
}
bool Application::headless() {
    return State().headless;
}

std::string Application::identifier() {
    return BD_APP_IDENTIFIER;
}
std::string Application::version() {
    return BD_APP_VERSION;
}

void Application::Quit() {
    State().quitRequested = true;
}
bool Application::quitRequested() {
    return State().quitRequested;
}
void Application::CancelQuit() {
    State().quitRequested = false;
}
