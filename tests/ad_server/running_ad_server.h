#pragma once
// An AdServer over a fresh data folder, listening on a free loopback port for the life of the object.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ad_server.h"

class RunningAdServer {
  public:
    // `tag` keeps the data folders of parallel test processes and cases apart.
    explicit RunningAdServer(const std::string& tag, AdServerTuning tuning = {})
        : dir_(std::filesystem::temp_directory_path() /
               ("bd_ad_server_" + tag + "_" + std::to_string(getpid()))),
          data_(dir_ / "data") {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(data_);
        server_ = std::make_unique<AdServer>(data_, tuning);
        port_ = server_->Bind("127.0.0.1", 0);
        thread_ = std::thread([this] { server_->Listen(); });
    }
    ~RunningAdServer() {
        server_->Stop();
        thread_.join();
        std::filesystem::remove_all(dir_);
    }

    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }
    const std::filesystem::path& data() const { return data_; }
    // The folder the data folder sits in (outside what the server may serve).
    const std::filesystem::path& outside() const { return dir_; }

    void Put(const std::string& bundleId, const std::string& platform, const std::string& text) const {
        std::filesystem::create_directories(data_ / bundleId);
        std::ofstream(data_ / bundleId / (platform + ".json")) << text;
    }

  private:
    std::filesystem::path dir_, data_;
    std::unique_ptr<AdServer> server_;
    int port_ = -1;
    std::thread thread_;
};
