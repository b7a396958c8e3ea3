#pragma once
// A fixed set of threads that draw the bands of a region together with the calling thread. They are
// started once and wait between frames, so a frame neither starts threads nor allocates. Bands are
// handed out one at a time to whichever thread is free, so a helper that wakes late takes fewer.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

class BandWorkers {
  public:
    // Draws band `band`; `worker` (0 for the calling thread, up to threads() − 1) tells which thread it
    // runs on, for working memory of its own.
    using Job = void (*)(void* context, int band, int worker);

    // `threads` counts the calling thread: threads − 1 helpers are started.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return static_cast<int>(helpers_.size()) + 1; }
    // Runs the job for every band in [0, bands), the calling thread taking part, and returns when all
    // are done.
    void Run(int bands, Job job, void* context);

  private:
    void Serve(int worker);
    // Draws bands of the current run while there are any left; `lock` is held on entry and on return.
    void TakeBands(std::unique_lock<std::mutex>& lock, int worker);

    std::vector<std::thread> helpers_;
    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    uint64_t generation_ = 0;
    std::atomic<uint64_t> published_{0};  // generation_, for waiting without the lock
    std::atomic<int> done_{0};            // bands finished in this run
    int bands_ = 0, next_ = 0;
    Job job_ = nullptr;
    void* context_ = nullptr;
    bool stopping_ = false;
};
