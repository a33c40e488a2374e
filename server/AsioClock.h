#pragma once
// The clock of the program: tasks run as timers of the event loop.
#include "server/Clock.h"

#include <asio/io_context.hpp>
#include <asio/steady_timer.hpp>

#include <map>
#include <memory>

namespace server {

class AsioClock : public Clock {
public:
    explicit AsioClock(asio::io_context& io) : io_(io) {}

    uint64_t After(std::chrono::milliseconds delay, Task task) override;
    void Cancel(uint64_t id) override;

private:
    asio::io_context& io_;
    uint64_t lastId_ = 0;
    std::map<uint64_t, std::unique_ptr<asio::steady_timer>> timers_;
};

} // namespace server
