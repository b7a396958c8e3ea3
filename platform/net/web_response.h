#pragma once
// What one web request came back with.
#include <string>

struct WebResponse {
    long status = 0;    // the HTTP status code; 0 when no answer arrived
    std::string body;   // the answer's body (possibly empty)
    std::string error;  // why the request failed (connection, protocol, time-out); empty when an answer came
    bool timedOut = false;
    bool tooLarge = false;  // the body outgrew the caller's limit; nothing of it is kept

    // An answer arrived with a 2xx status.
    bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};
