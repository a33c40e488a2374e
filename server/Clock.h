#pragma once
// The server's time seam: tasks that run after a delay. The program runs them on its
// event loop; tests run them by hand, so a 190 s turn limit takes no real time.
#include <chrono>
#include <cstdint>
#include <functional>

namespace server {

class Clock {
public:
    using Task = std::function<void()>;

    virtual ~Clock() = default;
    // Runs `task` once, `delay` from now (a zero delay still runs it later, never
    // inside this call); the id cancels it.
    virtual uint64_t After(std::chrono::milliseconds delay, Task task) = 0;
    // A task that has run or was cancelled is ignored.
    virtual void Cancel(uint64_t id) = 0;
};

} // namespace server
