/*
 * Keeps at most one pending clock task; Set replaces it, and Clear or destruction cancels it.
 */
#include "server/Alarm.h"

namespace server {

void Alarm::Set(std::chrono::milliseconds delay, Clock::Task task)
{
    Clear();
    id_ = clock_.After(delay, [this, task = std::move(task)] {
        id_ = 0;
        task();
    });
}

void Alarm::Clear()
{
    if (id_ != 0)
        clock_.Cancel(id_);
    id_ = 0;
}

} // namespace server
