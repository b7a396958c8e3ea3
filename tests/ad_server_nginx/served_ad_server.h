#pragma once
// The whole ad server (tools/ad-server/serve.sh: nginx in front of the tool) over a fresh data folder,
// on a free loopback port, for the life of the object.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "refused_port.h"

extern char** environ;

namespace served {

// Starts argv[0] with standard output on `out` (-1: the file `log`) and standard error in `log`.
inline pid_t Spawn(const std::vector<std::string>& argv, int out, const std::filesystem::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    if (out >= 0)
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    else
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The exit status of `pid` once it has ended (128 + N for signal N); -1 when it is still running after
// `timeout`.
inline int WaitFor(pid_t pid, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int raw = 0;
    while (waitpid(pid, &raw, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs argv to its end (at most `timeout`, then it is killed); its output, both streams, lands in `log`.
inline int Run(const std::vector<std::string>& argv, const std::filesystem::path& log,
               std::chrono::milliseconds timeout) {
    const pid_t pid = Spawn(argv, -1, log);
    if (pid < 0) return -1;
    const int status = WaitFor(pid, timeout);
    if (status >= 0) return status;
    kill(pid, SIGKILL);
    WaitFor(pid, timeout);
    return -1;
}

}  // namespace served

class ServedAdServer {
  public:
    explicit ServedAdServer(const std::string& tag)
        : dir_(std::filesystem::temp_directory_path() /
               ("bd_ad_front_" + tag + "_" + std::to_string(getpid()))),
          data_(dir_ / "data") {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(data_);
    }
    ~ServedAdServer() {
        if (pid_ > 0) Stop();
        std::filesystem::remove_all(dir_);
    }
    ServedAdServer(const ServedAdServer&) = delete;
    ServedAdServer& operator=(const ServedAdServer&) = delete;

    // serve.sh with `args`: its exit status, and what it wrote in `output`.
    static int RunServe(const std::vector<std::string>& args, const std::filesystem::path& log,
                        std::string& output) {
        std::vector<std::string> argv = {"/bin/bash", BD_SERVE_SH};
        argv.insert(argv.end(), args.begin(), args.end());
        const int status = served::Run(argv, log, std::chrono::seconds(20));
        output = served::ReadFile(log);
        return status;
    }

    // Starts the server; false, with serve.sh's own words in `why`, when it does not come up.
    bool Start(std::string& why) {
        port_ = RefusedPort();
        int out[2];
        if (pipe(out) != 0) return false;
        pid_ = served::Spawn({"/bin/bash", BD_SERVE_SH, "--port", std::to_string(port_), "--data",
                              data_.string(), "--tool", BD_AD_SERVER_TOOL, "--workers", "2"},
                             out[1], dir_ / "serve.err");
        close(out[1]);
        stdout_ = out[0];
        const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
        const std::regex uploads(R"(uploads go to the ad-server tool on http://127\.0\.0\.1:(\d+))");
        std::string text;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        std::smatch m;
        while (pid_ > 0 && !std::regex_search(text, m, uploads) &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{stdout_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0) continue;
            char chunk[512];
            const ssize_t n = read(stdout_, chunk, sizeof chunk);
            if (n <= 0) break;
            text.append(chunk, static_cast<size_t>(n));
        }
        if (!std::regex_search(text, m, uploads)) {
            Stop();
            why = "serve.sh did not come up: " + text + served::ReadFile(dir_ / "serve.err");
            return false;
        }
        toolPort_ = std::stoi(m[1]);
        return std::regex_search(text, listening);
    }

    // Stops the server with `signal`: serve.sh's exit status, -1 when it had to be killed.
    int Stop(int signal = SIGTERM) {
        if (pid_ <= 0) return -1;
        kill(pid_, signal);
        int status = served::WaitFor(pid_, std::chrono::seconds(10));
        if (status < 0) {
            kill(pid_, SIGKILL);
            served::WaitFor(pid_, std::chrono::seconds(10));
        }
        pid_ = -1;
        close(stdout_);
        return status;
    }

    // The exit status of serve.sh once it ends by itself (within 10 s; -1 when it does not).
    int Ended() {
        const int status = served::WaitFor(pid_, std::chrono::seconds(10));
        if (status >= 0) {
            pid_ = -1;
            close(stdout_);
        }
        return status;
    }

    // The process serve.sh started under the name `command` ("ad-server", "nginx"); -1 when none.
    pid_t Child(const std::string& command) const {
        for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
            std::ifstream stat(entry.path() / "stat");
            std::string pid, name, state;
            pid_t parent = -1;
            if (stat >> pid >> name >> state >> parent && parent == pid_ && name == "(" + command + ")")
                return std::stoi(pid);
        }
        return -1;
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    int toolPort() const { return toolPort_; }
    const std::filesystem::path& data() const { return data_; }
    // The folder the data folder sits in (outside what the server may serve).
    const std::filesystem::path& outside() const { return dir_; }
    std::string errors() const { return served::ReadFile(dir_ / "serve.err"); }

    void Put(const std::string& bundleId, const std::string& platform, const std::string& text) const {
        std::filesystem::create_directories(data_ / bundleId);
        std::ofstream(data_ / bundleId / (platform + ".json")) << text;
    }

  private:
    std::filesystem::path dir_, data_;
    pid_t pid_ = -1;
    int stdout_ = -1;
    int port_ = -1, toolPort_ = -1;
};
