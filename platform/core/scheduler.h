#pragma once
// Time-ordered wake-ups for routines and delayed calls: a waiting routine costs nothing per frame.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "core/ref.h"
#include "core/routine.h"

class Component;

class Scheduler {
  public:
    static Scheduler& Instance();

    // Registrations return a ticket for Cancel (0 is never a ticket).
    uint64_t ResumeAt(double time, Routine::Handle h);
    uint64_t ResumeNextFrame(Routine::Handle h);
    uint64_t InvokeAt(double time, Component* owner, std::string method, float repeatRate);
    void Cancel(uint64_t ticket);
    // Cancels the delayed calls of one component (all of them, or those of one method).
    void CancelInvokes(Component* owner, const std::string* method);
    bool HasInvoke(const Component* owner, std::string_view method) const;

    // Step 6 of the frame: everything due at `time` / `frame` that was registered before this call.
    void RunDue(double time, int frame);

    size_t pendingCount() const { return timed_.size() + nextFrame_.size(); }

    // Resumes a frame of a started routine and frees the routine when it ended or was stopped meanwhile.
    static void Resume(RoutineRecord* record, std::coroutine_handle<> h);

  private:
    struct Entry {
        Routine::Handle routine;  // resume this, or
        Ref<Component> owner;     // call this method on the owner
        std::string method;
        float repeatRate = 0;
        double time = 0;
    };
    using TimedKey = std::pair<double, uint64_t>;
    using FrameKey = std::pair<int, uint64_t>;
    bool RunOne(double time, int frame, uint64_t cutoff);
    void Run(Entry entry);

    std::map<TimedKey, Entry> timed_;
    std::map<FrameKey, Entry> nextFrame_;
    std::map<uint64_t, TimedKey> timedTickets_;
    std::map<uint64_t, FrameKey> frameTickets_;
    uint64_t nextTicket_ = 1;
};
