/*
 * Lets a link through only when its scheme and the text after it pass IsOpenable, then hands it to
 * OpenLink. A headless run records the link instead, until TakeOpenedURLs collects it.
 */
#include <algorithm>
#include <cctype>

#include "core/log.h"
#include "services/application.h"
#include "services/open_link.h"

namespace {

std::vector<std::string>& Recorded() {
    static std::vector<std::string> urls;
    return urls;
}

// Empty when there is no colon, which IsOpenable then refuses.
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
    // The min keeps substr from throwing on an empty link, where the scheme's size plus 1 is past
    // the end.
    const std::string rest = url.substr(std::min(url.size(), scheme.size() + 1));
    if (scheme == "http" || scheme == "https") return rest.size() > 2 && rest.starts_with("//");
    return scheme == "mailto" && !rest.empty();
}

}  // namespace

bool Application::OpenURL(const std::string& url) {
    if (!IsOpenable(url)) {
        Debug::LogWarning("OpenURL: refused \"" + url + "\": only http, https and mailto links are opened");
        return false;
    }
    Debug::Log("OpenURL: " + url);
    if (headless()) {
        Recorded().push_back(url);
        return true;
    }
    return OpenLink(url);
}

std::vector<std::string> Application::TakeOpenedURLs() {
    std::vector<std::string> urls;
    // The swap also empties the record, so each link is handed out once.
    urls.swap(Recorded());
    return urls;
}
