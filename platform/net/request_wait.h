#pragma once
// How long the calling thread may wait for a web request, the host's (desktop/: until the deadline, as
// the desktop's start-up always has; web/: not at all, as the page's thread must keep its frames).
// Returns request.done() afterwards.
#include <chrono>

#include "net/web_request.h"

bool WaitOnCallingThread(const WebRequest& request, std::chrono::steady_clock::time_point deadline);
