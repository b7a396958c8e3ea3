/*
 * Runs one GET on its own thread and publishes the response under a mutex.
 */
#include "net/web_request.h"

#include "net/web_client.h"

WebRequest::WebRequest(std::string url, std::chrono::milliseconds timeout, size_t maxBody) {
    worker_ = std::thread([this, url = std::move(url), timeout, maxBody] {
        // The transfer runs before the lock is taken, so done() and response() never wait for the
        // network.
        WebResponse r = WebClient::Get(url, timeout, maxBody);
        std::lock_guard lock(mutex_);
        response_ = std::move(r);
        done_ = true;
        doneChanged_.notify_all();
    });
}

WebRequest::~WebRequest() {
    // The worker uses this object's members, so it must end before they are destroyed.
    if (worker_.joinable()) worker_.join();
}

bool WebRequest::done() const {
    std::lock_guard lock(mutex_);
    return done_;
}

bool WebRequest::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    std::unique_lock lock(mutex_);
    return doneChanged_.wait_until(lock, deadline, [this] { return done_; });
}

WebResponse WebRequest::response() const {
    std::lock_guard lock(mutex_);
    return done_ ? response_ : WebResponse{};
}
