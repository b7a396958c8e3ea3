#pragma once
// PendingFetch: the fetch of a start-up configuration. The GET is sent at construction with its own
// request time-out, on a worker thread; the fetch is settled once the request is done or `waitLimit`
// has passed since sending, whichever is first. A body longer than `maxBody` bytes ends the request at
// once (WebClient::Get).
//
//   PendingFetch fetch(url, 4s, 4s, 1 << 20);
//   if (fetch.Settled()) use(fetch.result());   // else ask again next frame
//
// How long Settled() may wait on the calling thread is the host's (net/request_wait.h): the desktop
// waits there until the fetch is settled, so its start-up goes on in the same frame; the web build only
// looks, as the page's thread must never wait, and its caller asks again on later frames.
#include <chrono>
#include <cstddef>
#include <string>

#include "net/web_request.h"
#include "net/web_response.h"

struct FetchResult {
    bool waitExpired = false;  // the wait limit passed before the request was done
    WebResponse response;      // the request's outcome (default when the wait expired)
};

class PendingFetch {
  public:
    PendingFetch(const std::string& url, std::chrono::milliseconds requestTimeout,
                 std::chrono::milliseconds waitLimit, size_t maxBody);

    bool Settled() const;
    // The outcome once Settled() has returned true.
    FetchResult result() const;

  private:
    std::chrono::steady_clock::time_point deadline_;
    WebRequest request_;
};
