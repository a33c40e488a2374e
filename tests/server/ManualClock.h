#pragma once
// The server's clock run by hand: Advance moves time on and runs the tasks that fall
// due, in the order of their times (and of their scheduling at equal times).
#include "server/Clock.h"

#include <map>
#include <utility>

namespace servertest {

class ManualClock : public server::Clock {
public:
    uint64_t After(std::chrono::milliseconds delay, Task task) override;
    void Cancel(uint64_t id) override;

    // Runs every task due within `by`, including those the tasks themselves schedule.
    void Advance(std::chrono::milliseconds by);
    size_t Pending() const { return tasks_.size(); }

private:
    struct Due {
        std::chrono::milliseconds at;
        uint64_t id;
        auto operator<=>(const Due&) const = default;
    };

    std::chrono::milliseconds now_{0};
    uint64_t lastId_ = 0;
    std::map<Due, Task> tasks_;
};

} // namespace servertest
