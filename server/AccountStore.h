#pragma once
// Accounts, points and tallies in one SQLite file. WAL with synchronous=NORMAL, so an
// acknowledged change survives a killed server; every points change is one transaction
// and leaves one row in the change log.
#include "server/Account.h"
#include "server/Statement.h"
#include "server/WalCheckpointer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace server {

// A points change as stored: its change log row and the totals it left.
struct StoredPoints {
    int64_t changeId = 0;
    int32_t points = 0;
    int32_t tally = 0;
};

struct AccountChange {
    std::optional<int32_t> points;
    std::optional<int32_t> tally;
    std::optional<AccountState> state;
};

class AccountStore {
public:
    static constexpr std::chrono::milliseconds kFoldEvery{250};

    // Opens or creates the database (its folder too) and checks its integrity;
    // null with `error` set when either fails. The write-ahead log of a database on
    // disk is folded back every `foldEvery` on a thread of its own.
    static std::unique_ptr<AccountStore> Open(const std::string& path, std::string& error,
                                              std::chrono::milliseconds foldEvery = kFoldEvery);
    ~AccountStore();
    AccountStore(const AccountStore&) = delete;
    AccountStore& operator=(const AccountStore&) = delete;

    bool IntegrityOk();
    bool Empty();
    std::optional<Account> Find(const std::string& name);
    std::vector<Account> List();
    // False when the name is taken or the write failed.
    bool Add(const Account& account);
    // False when there is no such account.
    bool Change(const std::string& name, const AccountChange& change);
    // Adds `delta` to the points and `tally` to the tally in one transaction; empty when
    // there is no such account or the write failed.
    std::optional<StoredPoints> AddPoints(const std::string& name, int32_t delta, int32_t tally = 0);
    // The change log rows with this id (a durable change is there exactly once).
    int CountChange(int64_t id);
    // Sum of every logged delta of an account.
    int64_t LoggedPoints(const std::string& name);

private:
    explicit AccountStore(sqlite3* db) : db_(db) {}
    bool Exec(const char* sql);
    // Runs one kept statement that returns no rows (BEGIN, COMMIT, ROLLBACK).
    bool RunKept(const char* sql);
    // The statement of `sql` (a string literal), prepared once per store: parsing and
    // planning a statement costs more than running these.
    Statement::Use Kept(const char* sql);

    sqlite3* db_;
    std::unordered_map<std::string_view, std::unique_ptr<Statement>> kept_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

} // namespace server
