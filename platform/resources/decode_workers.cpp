/*
 * Runs queued jobs on a fixed set of threads that share two queues and a stop flag, all guarded by
 * one mutex. Push queues a job and wakes one thread; Work takes logic jobs first and runs each
 * outside the lock, so others can queue meanwhile.
 */
#include "resources/decode_workers.h"

namespace {
constexpr int kThreads = 2;
}  // namespace

DecodeWorkers& DecodeWorkers::Instance() {
    static DecodeWorkers workers;
    return workers;
}

DecodeWorkers::DecodeWorkers() {
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Work(); });
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void DecodeWorkers::Push(std::function<void()> job, Waiter waiter) {
    {
        std::lock_guard lock(mutex_);
        (waiter == Waiter::Logic ? logicJobs_ : drawingJobs_).push_back(std::move(job));
    }
    wake_.notify_one();
}

void DecodeWorkers::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !logicJobs_.empty() || !drawingJobs_.empty(); });
            // Stopping wins over queued jobs: those not yet started are dropped, and their futures
            // report a broken promise.
            if (stopping_) return;
            std::deque<std::function<void()>>& jobs = logicJobs_.empty() ? drawingJobs_ : logicJobs_;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}
