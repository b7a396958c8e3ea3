#pragma once
// A fixed set of threads that draw the bands of a region together with the calling thread. They are
// started once and wait between frames, so a frame neither starts threads nor allocates.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class BandWorkers {
  public:
    using Job = void (*)(void* context, int band);

    // `threads` counts the calling thread: threads − 1 helpers are started.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    // Runs job(context, band) for every band in [0, bands), at most threads() of them: band 0 on the
    // calling thread, the others on the helpers. Returns when all are done.
    void Run(int bands, Job job, void* context);

  private:
    void Serve(int band);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    uint64_t generation_ = 0;
    int bands_ = 0, pending_ = 0;
    Job job_ = nullptr;
    void* context_ = nullptr;
    bool stopping_ = false;
};
