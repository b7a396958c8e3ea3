// The browser's web transfers: emscripten's fetch, waited for on the calling worker thread (the page's
// own thread never waits: a transfer asked for there fails at once).
#include "net/web_transfer.h"

#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {

bool IsWebAddress(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

WebResponse PerformTransfer(const std::string& url, std::chrono::milliseconds timeout,
                            const std::string* postFields, size_t maxBody) {
    WebResponse response;
    if (!IsWebAddress(url)) {
        response.error = "not an http or https address: " + url;
        return response;
    }
    if (emscripten_is_main_browser_thread()) {
        response.error = "a web request cannot wait on the page's thread";
        return response;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, postFields ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
    attr.timeoutMSecs = static_cast<unsigned long>(timeout.count());
    const char* formHeaders[] = {"Content-Type", "application/x-www-form-urlencoded", nullptr};
    if (postFields) {
        attr.requestHeaders = formHeaders;
        attr.requestData = postFields->data();
        attr.requestDataSize = postFields->size();
    }
    const auto sent = std::chrono::steady_clock::now();
    emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
    if (!fetch) {
        response.error = "could not start a web request";
        return response;
    }
    // The browser reports no answer (refused, unreachable, timed out, blocked) as status 0.
    if (fetch->status == 0) {
        response.timedOut = std::chrono::steady_clock::now() - sent >= timeout;
        response.error = response.timedOut ? "the request to " + url + " timed out" : "no answer from " + url;
    } else if (static_cast<uint64_t>(fetch->numBytes) > maxBody) {
        // The browser has the whole answer by now; it is let go with the fetch.
        response.tooLarge = true;
        response.error = "the answer is larger than " + std::to_string(maxBody) + " bytes";
    } else {
        response.status = fetch->status;
        response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    }
    emscripten_fetch_close(fetch);
    return response;
}
