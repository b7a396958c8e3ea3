#include "raster/band_workers.h"

#include <algorithm>

BandWorkers::BandWorkers(int threads) {
    for (int band = 1; band < threads; ++band) helpers_.emplace_back([this, band] { Serve(band); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : helpers_) t.join();
}

void BandWorkers::Run(int bands, Job job, void* context) {
    bands = std::clamp(bands, 1, threads());
    if (bands > 1) {
        std::lock_guard lock(mutex_);
        job_ = job, context_ = context, bands_ = bands, pending_ = bands - 1;
        ++generation_;
    }
    if (bands > 1) wake_.notify_all();
    job(context, 0);
    if (bands > 1) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return pending_ == 0; });
    }
}

void BandWorkers::Serve(int band) {
    uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || generation_ != seen; });
        if (stopping_) return;
        seen = generation_;
        if (band >= bands_) continue;
        const Job job = job_;
        void* context = context_;
        lock.unlock();
        job(context, band);
        lock.lock();
        if (--pending_ == 0) done_.notify_one();
    }
}
