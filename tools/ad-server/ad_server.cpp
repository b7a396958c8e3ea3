/*
 * Answers two HTTP routes over the data folder: a fetch returns a stored configuration and a push
 * stores an uploaded one. The constructor wires the routes, then Bind and Listen have to be called
 * in that order, and Listen blocks until Stop. A push passes through a size-limited body read,
 * form decoding, a JSON check and a name check before anything is written. Both routes check names
 * before using them, because they become parts of a file path.
 */
#include "ad_server.h"

#include <httplib.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app_data_folder.h"
#include "form_body.h"

// The route handlers and the logger keep a reference to this object, so it must stay at one
// address for as long as the server runs.
struct AdServer::Impl {
    explicit Impl(std::filesystem::path dataDir) : folder(std::move(dataDir)) {}
    AppDataFolder folder;
    httplib::Server http;
    // Worker threads read this without a lock, so set it before Listen.
    bool requestLog = false;
};

namespace {

void Answer(httplib::Response& res, int status, const std::string& text) {
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

void Fetch(const AppDataFolder& folder, const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("b_id") || !req.has_param("platform")) {
        Answer(res, 400, "missing query parameter b_id or platform");
        return;
    }
    const std::string bundleId = req.get_param_value("b_id");
    const std::string platform = req.get_param_value("platform");
    if (!AppDataFolder::IsSafeName(bundleId) || !AppDataFolder::IsSafeName(platform)) {
        Answer(res, 400, "unusable b_id or platform");
        return;
    }
    std::optional<std::string> text = folder.ReadConfiguration(bundleId, platform);
    // The names were checked above, so nullopt here comes from the read itself and is answered
    // with 404, not 400.
    if (!text) {
        Answer(res, 404, "no configuration for " + bundleId + " on " + platform);
        return;
    }
    res.status = 200;
    res.set_content(*text, "application/json");
}

// The upload's body, through the library's content reader: the packaged library's own form parsing
// refuses form bodies over 8 KiB (a limit fixed when it was built), and it bounds no chunked body. Whatever
// lies past the limit, and a multipart body, is read to its end and dropped, so that the connection stays
// usable. False, with the answer set, when there is no body to use.
bool ReadUploadBody(const httplib::Request& req, const httplib::ContentReader& reader, httplib::Response& res,
                    std::string& body) {
    size_t total = 0;
    // `total` counts every byte, but a chunk that would pass the limit is dropped whole, as are
    // all later ones, so `body` never exceeds kMaxUpload. Returning true keeps the library
    // reading; false would abort the read.
    const auto take = [&](const char* data, size_t n) {
        total += n;
        if (total <= AdServer::kMaxUpload) body.append(data, n);
        return true;
    };
    const bool read = req.is_multipart_form_data()
                          ? reader([](const httplib::MultipartFormData&) { return true; }, take)
                          : reader(take);
    // Tested before `read`, because the library also fails the read when the declared length is
    // over its limit and sets 413 itself. The other order would answer 400.
    if (total > AdServer::kMaxUpload || res.status == 413) {
        Answer(res, 413, "the upload is larger than " + std::to_string(AdServer::kMaxUpload) + " bytes");
        return false;
    }
    if (!read) {
        Answer(res, 400, "the upload's body could not be read");
        return false;
    }
    return true;
}

void Push(const AppDataFolder& folder, const httplib::Request& req, const httplib::ContentReader& reader,
          httplib::Response& res) {
    std::string body;
    if (!ReadUploadBody(req, reader, res, body)) return;
    // A prefix test, so a type followed by "; charset=utf-8" is accepted too.
    const bool isForm =
        req.get_header_value("Content-Type").rfind("application/x-www-form-urlencoded", 0) == 0;
    const std::optional<std::string> data = isForm ? FormField(body, "data") : std::nullopt;
    if (!data) {
        Answer(res, 400, "missing form field data");
        return;
    }
    const nlohmann::json j = nlohmann::json::parse(*data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Answer(res, 400, "data is not a JSON object");
        return;
    }
    // A missing key and a value that is not a string both give an empty string; calling get on
    // another type would throw.
    const auto text = [&](const char* key) {
        auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string bundleId = text("bundleIdentifier"), platform = text("platform");
    if (!AppDataFolder::IsSafeName(bundleId) || !AppDataFolder::IsSafeName(platform)) {
        Answer(res, 400, "data needs a usable \"bundleIdentifier\" and \"platform\"");
        return;
    }
    std::string error;
    // Stores the decoded text as it was sent, not a new dump of `j`, so its formatting and key
    // order are kept.
    if (!folder.WriteUpload(bundleId, platform, *data, error)) {
        Answer(res, 500, "could not store the configuration: " + error);
        return;
    }
    Answer(res, 200, "Saved configuration of " + bundleId + " on " + platform);
}

}  // namespace

AdServer::AdServer(std::filesystem::path dataDir, AdServerTuning tuning)
    : impl_(std::make_unique<Impl>(std::move(dataDir))) {
    Impl& s = *impl_;
    // The library applies this to declared lengths; ReadUploadBody's own count covers chunked
    // bodies, which declare none.
    s.http.set_payload_max_length(kMaxUpload);
    // Without it every answer after the first on a kept-alive connection waits for the client's
    // delayed acknowledgement (about 40 ms), as its head and body leave in two writes.
    s.http.set_tcp_nodelay(true);
    s.http.set_read_timeout(tuning.idleTimeout);
    // This covers the silence between requests, the read time-out above the silence inside one.
    s.http.set_keep_alive_timeout(tuning.idleTimeout.count());
    // The library takes ownership of the pool returned here.
    if (tuning.workers > 0)
        s.http.new_task_queue = [n = tuning.workers] { return new httplib::ThreadPool(n); };
    s.http.Get("/api/fetch-app-data.php",
               [&s](const httplib::Request& req, httplib::Response& res) { Fetch(s.folder, req, res); });
    // Taking a ContentReader makes the library hand over the body unread, which ReadUploadBody
    // depends on.
    s.http.Post("/api/push-app-data.php",
                [&s](const httplib::Request& req, httplib::Response& res,
                     const httplib::ContentReader& reader) { Push(s.folder, req, reader, res); });
    s.http.set_logger([&s](const httplib::Request& req, const httplib::Response& res) {
        if (s.requestLog)
            std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
}

// Defined here because unique_ptr needs the complete Impl to delete it.
AdServer::~AdServer() = default;

// Both branches return the bound port or -1, although bind_to_port itself only reports success.
int AdServer::Bind(const std::string& host, int port) {
    if (port == 0) return impl_->http.bind_to_any_port(host.c_str());
    return impl_->http.bind_to_port(host.c_str(), port) ? port : -1;
}

bool AdServer::Listen() {
    return impl_->http.listen_after_bind();
}

void AdServer::Stop() {
    impl_->http.stop();
}

void AdServer::SetRequestLog(bool on) {
    impl_->requestLog = on;
}
