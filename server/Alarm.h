#pragma once
// One pending task on a clock that its owner can replace or clear, and that is
// cleared with its owner, so no task ever runs on an object that is gone.
#include "server/Clock.h"

namespace server {

class Alarm {
public:
    explicit Alarm(Clock& clock) : clock_(clock) {}
    ~Alarm() { Clear(); }
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    // Replaces the pending task, if any.
    void Set(std::chrono::milliseconds delay, Clock::Task task);
    void Clear();
    bool Pending() const { return id_ != 0; }

private:
    Clock& clock_;
    uint64_t id_ = 0;
};

} // namespace server
