// The page's thread never waits: it only looks whether the request is done, and
// asks again next frame.
#include "net/request_wait.h"

bool WaitOnCallingThread(const WebRequest &request,
                         std::chrono::steady_clock::time_point) {
  return request.done();
}
