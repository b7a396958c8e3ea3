#include "raster/band_workers.h"

#include <algorithm>

namespace {

// How long a thread keeps looking before it sleeps: frames send several runs in a row, and waking a
// sleeping thread costs more than a band.
constexpr int kSpins = 4000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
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
    for (int i = 0; i < kSpins && done_.load(std::memory_order_acquire) != bands; ++i) Pause();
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
        for (int i = 0; i < kSpins && published_.load(std::memory_order_acquire) == seen; ++i) Pause();
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        TakeBands(lock, worker);
    }
}
