#include "server/AsioClock.h"

namespace server {

uint64_t AsioClock::After(std::chrono::milliseconds delay, Task task)
{
    const uint64_t id = ++lastId_;
    auto timer = std::make_unique<asio::steady_timer>(io_, delay);
    timer->async_wait([this, id, task = std::move(task)](const asio::error_code& ec) {
        // A cancelled timer is already gone from the map; touch nothing of it.
        if (ec || timers_.erase(id) == 0)
            return;
        task();
    });
    timers_.emplace(id, std::move(timer));
    return id;
}

void AsioClock::Cancel(uint64_t id)
{
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->cancel();
    timers_.erase(it);
}

} // namespace server
