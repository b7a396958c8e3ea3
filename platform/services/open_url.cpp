/*
 * Checks a link's scheme, then either records it (headless) or starts xdg-open without waiting for
 * it to finish. A true result therefore means that the program started, not that a page appeared.
 */
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

#include "core/log.h"
#include "services/application.h"

extern char** environ;

namespace {

std::vector<std::string>& Recorded() {
    static std::vector<std::string> urls;
    return urls;
}

// Without a colon the scheme is empty, which IsOpenable refuses.
std::string LowerScheme(const std::string& url) {
    const std::size_t colon = url.find(':');
    std::string scheme = colon == std::string::npos ? std::string() : url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme;
}

// http and https need "//" and a host after the colon; mailto needs an address.
bool IsOpenable(const std::string& url) {
    const std::string scheme = LowerScheme(url);
    // Skips the scheme and its colon; the min keeps substr within range when the url is empty.
    const std::string rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
    return scheme == "mailto" && !rest.empty();
}

// The link goes to xdg-open as one argument: no shell ever sees it.
bool Spawn(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    // argv takes mutable char pointers, hence the local copies.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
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

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        Debug::LogWarning("OpenURL: refused \"" + url + "\": only http, https and mailto links are opened");
        return false;
    }
    Debug::Log("OpenURL: " + url);
    // Comes after the check, so refused links are never recorded.
    if (headless()) {
        Recorded().push_back(url);
        return true;
    }
    return Spawn(url);
}

std::vector<std::string> Application::TakeOpenedURLs() {
    std::vector<std::string> urls;
    // The swap hands the list over and leaves the record empty for the next call.
    urls.swap(Recorded());
    return urls;
}
