#include "server/WalCheckpointer.h"

#include <sqlite3.h>

namespace server {

WalCheckpointer::WalCheckpointer(const std::string& path, std::chrono::milliseconds period) : period_(period)
{
    // Used by this object's thread and by Fold only, one at a time: no mutex of SQLite's.
    // A connection finds the log only once it has read: a checkpoint before that does
    // nothing and still reports success.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK
        || sqlite3_exec(db_, "SELECT 1 FROM sqlite_master LIMIT 1", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        db_ = nullptr;
        return;
    }
    thread_ = std::thread([this] { Run(); });
}

WalCheckpointer::~WalCheckpointer()
{
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    if (thread_.joinable())
        thread_.join();
    sqlite3_close(db_);
}

bool WalCheckpointer::Fold()
{
    const std::lock_guard<std::mutex> lock(mutex_);
    return db_ && sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr) == SQLITE_OK;
}

void WalCheckpointer::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    while (!wake_.wait_for(lock, period_, [this] { return stop_; })) {
        lock.unlock();
        Fold();
        lock.lock();
    }
}

} // namespace server
