/*
 * Sends a GET through a WebRequest and sleeps until it finishes or the wait limit passes,
 * returning either its response or only the expired flag.
 */
#include "net/blocking_fetch.h"

#include "net/web_request.h"

FetchResult FetchBlocking(const std::string& url, std::chrono::milliseconds requestTimeout,
                          std::chrono::milliseconds waitLimit, size_t maxBody) {
    const auto sent = std::chrono::steady_clock::now();
    WebRequest request(url, requestTimeout, maxBody);
    FetchResult result;
    if (request.WaitUntil(sent + waitLimit))
        result.response = request.response();
    else
        result.waitExpired = true;
    return result;
}
