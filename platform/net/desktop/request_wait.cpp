// The desktop's start-up waits for its request, up to the deadline.
#include "net/request_wait.h"

bool WaitOnCallingThread(const WebRequest& request, std::chrono::steady_clock::time_point deadline) {
    return request.WaitUntil(deadline);
}
