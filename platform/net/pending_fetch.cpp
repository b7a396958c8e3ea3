/*
 * Sends a GET at construction and reports it settled on completion or at a fixed deadline.
 */
#include "net/pending_fetch.h"

#include "net/request_wait.h"

PendingFetch::PendingFetch(const std::string& url, std::chrono::milliseconds requestTimeout,
                           std::chrono::milliseconds waitLimit, size_t maxBody)
    : deadline_(std::chrono::steady_clock::now() + waitLimit), request_(url, requestTimeout, maxBody) {}

bool PendingFetch::Settled() const {
    return WaitOnCallingThread(request_, deadline_) || std::chrono::steady_clock::now() >= deadline_;
}

// A request that finishes after the deadline but before this call still yields its response.
FetchResult PendingFetch::result() const {
    FetchResult result;
    if (request_.done())
        result.response = request_.response();
    else
        result.waitExpired = true;
    return result;
}
