#pragma once
// DecodeWorkers: two long-lived threads that run the picture decodes (a texture's prefetch and its
// shape's mask, the texture caches' new levels and warm-ups), oldest first; those that a frame's own
// logic will wait for (a prefetch, a mask) before those that only drawing waits for. Reusing the same threads
// keeps their memory in the same heaps, where a thread per decode would leave a heap behind with each,
// and spares the frame that asks for a decode the start of a thread. The workers run at a lower
// priority (kNice) than the threads that draw, so that on few cores a decode does not lengthen a frame.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class DecodeWorkers {
  public:
    static DecodeWorkers& Instance();
    static constexpr int kNice = 10;
    ~DecodeWorkers();

    // Who waits for a job: the frame's logic (it may block on the result), or only drawing (which draws
    // without the result until it is there).
    enum class Waiter { Logic, Drawing };

    // Runs `job` on a worker; its result (or exception) arrives through the future.
    template <class Job>
    auto Run(Job job, Waiter waiter = Waiter::Logic) -> std::future<decltype(job())> {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        std::future<decltype(job())> result = task->get_future();
        Push([task] { (*task)(); }, waiter);
        return result;
    }

  private:
    DecodeWorkers();
    void Push(std::function<void()> job, Waiter waiter);
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> logicJobs_, drawingJobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};
