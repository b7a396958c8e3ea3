// The desktop opens links with the desktop's own handler.
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "core/log.h"
#include "services/open_link.h"

extern char** environ;

// The link goes to xdg-open as one argument: no shell ever sees it.
bool OpenLink(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Debug::LogError("OpenURL: could not start xdg-open for " + url + ": " + std::strerror(error));
        return false;
    }
    // xdg-open may wait for the browser; reap it off the main thread.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}
