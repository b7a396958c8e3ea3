#pragma once
// AdServer: the studio's ad configuration server over an AppDataFolder.
//
//   GET  /api/fetch-app-data.php?b_id=<bundle id>&platform=<Google|Apple>
//        200 with the stored JSON, 404 when there is none, 400 for missing or unusable names;
//   POST /api/push-app-data.php  (form field "data": a JSON object naming "bundleIdentifier" and
//        "platform") stores it and answers with a short text; 400 when the data is unusable, 413 for
//        a body over kMaxUpload.
//
// Answers leave at once (TCP_NODELAY), and a connection that stays silent for the idle time-out,
// before or inside a request, is closed, so idle clients give their worker back. A client that
// trickles bytes faster than that still holds one: in front of the public, nginx takes the
// connections (packaging/nginx, serve.sh).
//
//   AdServer server(dataDir);
//   int port = server.Bind("127.0.0.1", 0);   // 0: any free port
//   std::thread t([&] { server.Listen(); });   ... server.Stop(); t.join();
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

struct AdServerTuning {
    // How long a connection may stay silent before it is closed.
    std::chrono::seconds idleTimeout{2};
    // Connections served at once; 0 keeps the library's count (one per core, at least 8).
    size_t workers = 0;
};

class AdServer {
  public:
    // The largest upload body.
    static constexpr size_t kMaxUpload = 1 << 20;

    explicit AdServer(std::filesystem::path dataDir, AdServerTuning tuning = {});
    ~AdServer();
    AdServer(const AdServer&) = delete;
    AdServer& operator=(const AdServer&) = delete;

    // Binds to host:port (port 0 picks a free one); returns the port, or -1 when it cannot bind.
    int Bind(const std::string& host, int port);
    // Serves until Stop (blocking); false when not bound.
    bool Listen();
    void Stop();
    // Writes one line per request to stderr ("GET /api/... 200").
    void SetRequestLog(bool on);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
