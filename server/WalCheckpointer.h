#pragma once
// Folds the store's write-ahead log back into the database file on a thread of its own,
// over a connection of its own. A checkpoint syncs the disk (8 to 40 ms on this
// project's machine); on the event loop that stalled every desk, so the serving
// connection turns its own automatic checkpoints off and leaves them to this one.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace server {

class WalCheckpointer {
public:
    // Folds every `period` until destroyed; does nothing when `path` cannot be opened.
    WalCheckpointer(const std::string& path, std::chrono::milliseconds period);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Whether its thread runs (its connection opened).
    bool Running() const { return thread_.joinable(); }
    // One passive checkpoint now (it waits for no reader or writer); false when it failed.
    bool Fold();

private:
    void Run();

    sqlite3* db_ = nullptr;
    std::chrono::milliseconds period_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace server
