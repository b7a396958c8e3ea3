#include "resources/decode_workers.h"

#include <algorithm>

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace {
constexpr int kThreads = 2;

// Where cores are few (a phone's two), a decode competing with the frame's drawing threads would
// lengthen the frame: the workers yield to them, and take the time between frames.
void YieldToDrawing() {
#ifdef __linux__
    // A new thread starts at its creator's niceness: the workers' is kNice above it.
    const id_t self = static_cast<id_t>(gettid());
    errno = 0;
    const int nice = getpriority(PRIO_PROCESS, self);
    if (errno == 0) setpriority(PRIO_PROCESS, self, std::min(nice + DecodeWorkers::kNice, 19));
#endif
}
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
    YieldToDrawing();
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !logicJobs_.empty() || !drawingJobs_.empty(); });
            if (stopping_) return;
            std::deque<std::function<void()>>& jobs = logicJobs_.empty() ? drawingJobs_ : logicJobs_;
            job = std::move(jobs.front());
            jobs.pop_front();
        }
        job();
    }
}
