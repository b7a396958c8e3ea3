/*
 * Serves stored ad configurations over HTTP and takes in uploaded ones. The constructor ties two
 * routes to Fetch and Push, which check the request, leave file access to AppDataFolder and turn
 * its result into a status. An upload goes to a different file from the one served for that
 * platform, so pushing does not change what a fetch of it returns. Bind has to succeed before
 * Listen, which blocks until Stop is called from another thread.
 */
#include "ad_server.h"

#include <httplib.h>

#include <cstdio>

#include <nlohmann/json.hpp>

#include "app_data_folder.h"

struct AdServer::Impl {
    explicit Impl(std::filesystem::path dataDir) : folder(std::move(dataDir)) {}
    AppDataFolder folder;
    httplib::Server http;
    bool requestLog = false;
};

namespace {

// 1 << 20 is 1,048,576 bytes, the largest request body accepted.
constexpr size_t kMaxUpload = 1 << 20;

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
    if (!text) {
        Answer(res, 404, "no configuration for " + bundleId + " on " + platform);
        return;
    }
    res.status = 200;
    res.set_content(*text, "application/json");
}

void Push(const AppDataFolder& folder, const httplib::Request& req, httplib::Response& res) {
    if (!req.has_param("data")) {
        Answer(res, 400, "missing form field data");
        return;
    }
    const std::string data = req.get_param_value("data");
    // Exceptions are off, so malformed text gives a discarded value and ends in a 400.
    const nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Answer(res, 400, "data is not a JSON object");
        return;
    }
    // A key that is absent or not a string gives an empty name, which IsSafeName refuses, so both
    // cases end in the 400 below.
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
    // The text is stored exactly as received, not written out again from the parsed value.
    if (!folder.WriteUpload(bundleId, platform, data, error)) {
        Answer(res, 500, "could not store the configuration: " + error);
        return;
    }
    Answer(res, 200, "Saved configuration of " + bundleId + " on " + platform);
}

}  // namespace

AdServer::AdServer(std::filesystem::path dataDir) : impl_(std::make_unique<Impl>(std::move(dataDir))) {
    // The handlers keep this reference. It stays valid because Impl lives on the heap, owned by a
    // server that cannot be copied.
    Impl& s = *impl_;
    s.http.set_payload_max_length(kMaxUpload);
    s.http.Get("/api/fetch-app-data.php",
               [&s](const httplib::Request& req, httplib::Response& res) { Fetch(s.folder, req, res); });
    s.http.Post("/api/push-app-data.php",
                [&s](const httplib::Request& req, httplib::Response& res) { Push(s.folder, req, res); });
    s.http.set_logger([&s](const httplib::Request& req, const httplib::Response& res) {
        if (s.requestLog)
            std::fprintf(stderr, "%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
    });
}

// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares it.
AdServer::~AdServer() = default;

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
