#pragma once
// The blocking fetch of a start-up configuration: the GET is sent with its own request time-out, and
// the caller then waits until it is done or `waitLimit` has passed since sending, whichever is first.
// The calling thread is therefore blocked for at most about `waitLimit`. A body longer than `maxBody`
// bytes ends the request at once (WebClient::Get).
#include <chrono>
#include <cstddef>
#include <string>

#include "net/web_response.h"

struct FetchResult {
    bool waitExpired = false;  // the wait limit passed before the request was done
    WebResponse response;      // the request's outcome (default when the wait expired)
};

FetchResult FetchBlocking(const std::string& url, std::chrono::milliseconds requestTimeout,
                          std::chrono::milliseconds waitLimit, size_t maxBody);
