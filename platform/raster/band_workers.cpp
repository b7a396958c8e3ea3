#include "raster/band_workers.h"

#include <chrono>

namespace {

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

// How long a thread keeps looking before it sleeps: a frame's bands come in a quick run, and waking a
// sleeping thread costs more than a band. Bounded by time, not by a count of pauses: a pause lasts
// from a few cycles to over a hundred depending on the processor.
constexpr auto kLookTime = std::chrono::microseconds(20);

template <class Done>
void LookFor(Done done) {
    const auto until = std::chrono::steady_clock::now() + kLookTime;
    for (int i = 1; !done(); ++i) {
        Pause();
        if (i % 16 == 0 && std::chrono::steady_clock::now() >= until) return;
    }
}

}  // namespace

BandWorkers::BandWorkers(int threads) {
    for (int i = 1; i < threads; ++i) helpers_.emplace_back([this, i] { Serve(i); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        published_.store(~uint64_t(0), std::memory_order_release);
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void BandWorkers::Run(int bands, Job job, void* context) {
    if (bands <= 0) return;
    if (helpers_.empty() || bands == 1) {
        for (int band = 0; band < bands; ++band) job(context, band, 0);
        return;
    }
    std::unique_lock lock(mutex_);
    job_ = job, context_ = context, bands_ = bands, next_ = 0;
    done_.store(0, std::memory_order_relaxed);
    published_.store(++generation_, std::memory_order_release);
    lock.unlock();
    wake_.notify_all();
    lock.lock();
    TakeBands(lock, 0);
    lock.unlock();
    LookFor([&] { return done_.load(std::memory_order_acquire) == bands; });
    lock.lock();
    finished_.wait(lock, [&] { return done_.load(std::memory_order_acquire) == bands; });
}

void BandWorkers::TakeBands(std::unique_lock<std::mutex>& lock, int worker) {
    while (next_ < bands_) {
        const int band = next_++;
        const Job job = job_;
        void* context = context_;
        lock.unlock();
        job(context, band, worker);
        lock.lock();
        if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == bands_) finished_.notify_one();
    }
}

void BandWorkers::Serve(int worker) {
    uint64_t seen = 0;
    for (;;) {
        LookFor([&] { return published_.load(std::memory_order_acquire) != seen; });
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        TakeBands(lock, worker);
    }
}
