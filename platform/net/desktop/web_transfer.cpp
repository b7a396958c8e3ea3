// The desktop's web transfers: libcurl.
#include "net/web_transfer.h"

#include "net/web_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace {

// curl's global set-up must run once before the first handle is made; call_once makes transfers
// starting together on several threads wait for it.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The body as it arrives, up to its limit.
struct Body {
    std::string& text;
    size_t limit;
    bool over = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
    Body& body = *static_cast<Body*>(user);
    const size_t n = size * count;
    // Subtracting from the limit cannot wrap, as the text never grows past it, whereas adding n to
    // the size could when there is no limit. With a limit of 10 and 8 bytes held, 2 more fit and 3
    // are refused.
    if (n > body.limit - body.text.size()) {
        body.over = true;
        return 0;  // curl stops the transfer
    }
    body.text.append(data, n);
    return n;
}

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

}  // namespace

WebResponse PerformTransfer(const std::string& url, std::chrono::milliseconds timeout,
                            const std::string* postFields, size_t maxBody) {
    GlobalInit();
    WebResponse response;
    std::unique_ptr<CURL, EasyDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "could not start a web request";
        return response;
    }
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals: safe on worker threads
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendBody);
    // Pieces go straight into the response, so a transfer that fails midway can leave part of a
    // body there.
    Body body{response.body, maxBody};
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    // An answer that announces its length is refused before it is sent.
    if (maxBody != WebClient::kUnlimited)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBody));
    if (postFields) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(postFields->size()));
        // curl keeps only this pointer, so the caller's string must stay unchanged until the
        // transfer ends.
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, postFields->c_str());
    }
    const CURLcode code = curl_easy_perform(c);
    // An HTTP error status such as 404 still counts as CURLE_OK here; only a transfer that failed
    // takes this branch.
    if (code != CURLE_OK) {
        response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // A refusal by AppendBody surfaces as a plain write error, so the flag tells it apart; an
        // announced length over the limit has its own code.
        response.tooLarge = body.over || code == CURLE_FILESIZE_EXCEEDED;
        response.error = response.tooLarge ? "the answer is larger than " + std::to_string(maxBody) + " bytes"
                         : errorText[0]    ? errorText
                                           : curl_easy_strerror(code);
        std::string().swap(response.body);
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}
