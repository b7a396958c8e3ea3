#pragma once
// WebRequest: one GET running on a worker thread, so the caller can wait for it with a limit of its own.
//
//   WebRequest request(url, std::chrono::seconds(4), 1 << 20);
//   if (request.WaitUntil(deadline)) use(request.response());
//
// Destroying a request that is still running waits for it to end, which its own time-out bounds.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>

#include "net/web_response.h"

class WebRequest {
  public:
    // `maxBody` as for WebClient::Get.
    WebRequest(std::string url, std::chrono::milliseconds timeout, size_t maxBody);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool done() const;
    // Waits until the request is done or the deadline has passed; returns done().
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;
    // The answer once done() (a default response before).
    WebResponse response() const;

  private:
    mutable std::mutex mutex_;
    mutable std::condition_variable doneChanged_;
    bool done_ = false;
    WebResponse response_;
    std::thread worker_;
};
