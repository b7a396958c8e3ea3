// ad-server --data DIR [--host HOST] [--port N]
//
// Serves the studio's ad configurations from DIR (see ad_server.h and the README). Prints
// "listening on http://HOST:PORT" once bound; --port 0 picks a free port. Ends on SIGINT/SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ad_server.h"

namespace {
AdServer* g_server = nullptr;
void OnSignal(int) {
    if (g_server) g_server->Stop();
}
int Usage() {
    std::fprintf(stderr, "usage: ad-server --data DIR [--host HOST] [--port N]\n");
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    std::string data, host = "127.0.0.1";
    int port = 8080;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return Usage();
        const std::string value = argv[++i];
        if (arg == "--data") {
            data = value;
        } else if (arg == "--host") {
            host = value;
        } else if (arg == "--port") {
            char* end = nullptr;
            const long n = std::strtol(value.c_str(), &end, 10);
            if (*end || n < 0 || n > 65535) return Usage();
            port = static_cast<int>(n);
        } else {
            return Usage();
        }
    }
    if (data.empty()) return Usage();
    if (!std::filesystem::is_directory(data)) {
        std::fprintf(stderr, "ad-server: %s is not a folder\n", data.c_str());
        return 1;
    }
    AdServer server(data);
    server.SetRequestLog(true);
    const int bound = server.Bind(host, port);
    if (bound < 0) {
        std::fprintf(stderr, "ad-server: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    g_server = &server;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("listening on http://%s:%d\n", host.c_str(), bound);
    std::fflush(stdout);
    return server.Listen() ? 0 : 1;
}
