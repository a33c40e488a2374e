/*
 * Implements the hand-run clock over a map keyed by due time and then by id.
 */
#include "ManualClock.h"

#include <algorithm>

namespace servertest {

uint64_t ManualClock::After(std::chrono::milliseconds delay, Task task)
{
    // Ids only grow, so at equal times the earlier scheduled task sorts first.
    const uint64_t id = ++lastId_;
    tasks_.emplace(Due{now_ + delay, id}, std::move(task));
    return id;
}

void ManualClock::Cancel(uint64_t id)
{
    std::erase_if(tasks_, [id](const auto& t) { return t.first.id == id; });
}

void ManualClock::Advance(std::chrono::milliseconds by)
{
    const std::chrono::milliseconds until = now_ + by;
    while (!tasks_.empty() && tasks_.begin()->first.at <= until) {
        // The task leaves the map before it runs, so it may schedule or cancel others. now_ is set
        // to its due time, so the delays of tasks it schedules count from there.
        auto node = tasks_.extract(tasks_.begin());
        now_ = node.key().at;
        node.mapped()();
    }
    now_ = until;
}

} // namespace servertest
