#pragma once
// One HTTP transfer of the web client, made by the host's driver (desktop/: libcurl; web/: the
// browser's fetch): a GET, or a POST of the form body `postFields` when it is given. Only http and https
// addresses are followed. Blocks the calling thread for at most `timeout`; never throws. A body longer
// than `maxBody` bytes is refused: the response then has `tooLarge`, an error and no body.
#include <chrono>
#include <cstddef>
#include <string>

#include "net/web_response.h"

WebResponse PerformTransfer(const std::string& url, std::chrono::milliseconds timeout,
                            const std::string* postFields, size_t maxBody);
