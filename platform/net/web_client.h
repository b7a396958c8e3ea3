#pragma once
// A small web client: GET with a time-out and form POST, each reporting status, body and error text.
// Nothing here throws; every failure comes back in WebResponse::error.
//
//   WebResponse r = WebClient::Get(url, std::chrono::seconds(4));
//   if (r.succeeded()) use(r.body); else Debug::Log(r.error);
//
// Calls block the calling thread for at most the time-out; WebRequest runs one on a worker thread.
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/web_response.h"

using FormFields = std::vector<std::pair<std::string, std::string>>;

class WebClient {
  public:
    static constexpr size_t kUnlimited = std::numeric_limits<size_t>::max();

    // A body longer than `maxBody` bytes stops the download: the response then has `tooLarge` and an
    // error, and no body.
    static WebResponse Get(const std::string& url, std::chrono::milliseconds timeout,
                           size_t maxBody = kUnlimited);
    // POSTs the fields as application/x-www-form-urlencoded.
    static WebResponse PostForm(const std::string& url, const FormFields& fields,
                                std::chrono::milliseconds timeout);

    // Percent-encodes a query or form value (everything but letters, digits and "-._~").
    static std::string Escape(std::string_view value);
};
