#include "server/AccountStore.h"

#include "server/Log.h"
#include "server/Statement.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

namespace server {

namespace {

// The change log's ids need no AUTOINCREMENT: its rows are never deleted, so each new
// id is past every earlier one anyway, and a change writes one page less.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS account("
    " name BLOB PRIMARY KEY, hash TEXT NOT NULL,"
    " points INTEGER NOT NULL DEFAULT 0, tally INTEGER NOT NULL DEFAULT 0,"
    " state INTEGER NOT NULL DEFAULT 1);"
    "CREATE TABLE IF NOT EXISTS points_change("
    " id INTEGER PRIMARY KEY, name BLOB NOT NULL, delta INTEGER NOT NULL);";

Account ReadAccount(const Statement& s)
{
    Account a;
    a.name = s.Bytes(0);
    a.passwordHash = s.Bytes(1);
    a.points = static_cast<int32_t>(s.Int(2));
    a.tally = static_cast<int32_t>(s.Int(3));
    a.state = static_cast<AccountState>(s.Int(4));
    return a;
}

// Rolls back unless committed: a failed step never leaves half a change behind.
// `run` runs one statement of the store's.
template <class Run>
class Transaction {
public:
    explicit Transaction(Run run) : run_(run) { ok_ = run_("BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (ok_)
            run_("ROLLBACK");
    }
    bool Ok() const { return ok_; }
    bool Commit()
    {
        const bool done = run_("COMMIT");
        ok_ = !done;
        return done;
    }

private:
    Run run_;
    bool ok_;
};

} // namespace

std::unique_ptr<AccountStore> AccountStore::Open(const std::string& path, std::string& error,
                                                 std::chrono::milliseconds foldEvery)
{
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    sqlite3* db = nullptr;
    // One thread uses a store's connection (the event loop's): no mutex of SQLite's around each call.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        error = "cannot open database " + path + ": " + sqlite3_errmsg(db);
        sqlite3_close(db);
        return nullptr;
    }
    std::unique_ptr<AccountStore> store(new AccountStore(db));
    sqlite3_busy_timeout(db, 5000);
    // With the write-ahead log, NORMAL syncs at checkpoints only: a committed change
    // is in the log file before the commit returns, so it outlives a killed server;
    // only a power loss can take the last ones. FULL would sync every points change
    // on the event loop, a stall for every desk.
    if (!store->Exec("PRAGMA journal_mode=WAL") || !store->Exec("PRAGMA synchronous=NORMAL") || !store->Exec(kSchema)) {
        error = "cannot prepare database " + path + ": " + sqlite3_errmsg(db);
        return nullptr;
    }
    if (!store->IntegrityOk()) {
        error = "database " + path + " failed its integrity check";
        return nullptr;
    }
    // A database in memory has no log to fold. Without a running checkpointer the
    // serving connection keeps folding on its own: slower, but the log stays bounded.
    const char* file = sqlite3_db_filename(db, "main");
    if (file && *file) {
        auto checkpointer = std::make_unique<WalCheckpointer>(file, foldEvery);
        if (checkpointer->Running() && store->Exec("PRAGMA wal_autocheckpoint=0"))
            store->checkpointer_ = std::move(checkpointer);
        else
            LogLine("database " + path + ": no checkpointer, the log is folded on the event loop");
    }
    return store;
}

AccountStore::~AccountStore()
{
    kept_.clear(); // a database with statements left open does not close
    sqlite3_close(db_);
}

bool AccountStore::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool AccountStore::RunKept(const char* sql) { return Kept(sql)->Run(); }

Statement::Use AccountStore::Kept(const char* sql)
{
    std::unique_ptr<Statement>& s = kept_[sql];
    if (!s || !s->Ok())
        s = std::make_unique<Statement>(db_, sql);
    return Statement::Use(*s);
}

bool AccountStore::IntegrityOk()
{
    Statement s(db_, "PRAGMA integrity_check");
    return s.Step() && s.Bytes(0) == "ok" && !s.Step();
}

bool AccountStore::Empty()
{
    Statement s(db_, "SELECT COUNT(*) FROM account");
    return s.Step() && s.Int(0) == 0;
}

std::optional<Account> AccountStore::Find(const std::string& name)
{
    const Statement::Use s = Kept("SELECT name, hash, points, tally, state FROM account WHERE name = ?");
    s->Bind(1, name);
    if (!s->Step())
        return std::nullopt;
    return ReadAccount(*s);
}

std::vector<Account> AccountStore::List()
{
    Statement s(db_, "SELECT name, hash, points, tally, state FROM account ORDER BY name");
    std::vector<Account> out;
    while (s.Step())
        out.push_back(ReadAccount(s));
    return out;
}

bool AccountStore::Add(const Account& a)
{
    Statement s(db_, "INSERT INTO account(name, hash, points, tally, state) VALUES(?, ?, ?, ?, ?)");
    s.Bind(1, a.name).Bind(2, a.passwordHash).Bind(3, a.points).Bind(4, a.tally).Bind(5, static_cast<int64_t>(a.state));
    return s.Run();
}

bool AccountStore::Change(const std::string& name, const AccountChange& c)
{
    Transaction t([this](const char* sql) { return RunKept(sql); });
    if (!t.Ok() || !Find(name))
        return false;
    Statement s(db_, "UPDATE account SET points = COALESCE(?, points), tally = COALESCE(?, tally),"
                     " state = COALESCE(?, state) WHERE name = ?");
    // An unbound parameter is NULL: COALESCE keeps the stored value.
    if (c.points)
        s.Bind(1, *c.points);
    if (c.tally)
        s.Bind(2, *c.tally);
    if (c.state)
        s.Bind(3, static_cast<int64_t>(*c.state));
    s.Bind(4, name);
    return s.Run() && t.Commit();
}

std::optional<StoredPoints> AccountStore::AddPoints(const std::string& name, int32_t delta, int32_t tally)
{
    Transaction t([this](const char* sql) { return RunKept(sql); });
    if (!t.Ok())
        return std::nullopt;
    const Statement::Use update = Kept("UPDATE account SET points = points + ?, tally = tally + ? WHERE name = ?");
    update->Bind(1, delta).Bind(2, tally).Bind(3, name);
    if (!update->Run() || sqlite3_changes(db_) != 1)
        return std::nullopt;
    // Read back inside the transaction (cheaper here than a RETURNING clause).
    const Statement::Use totals = Kept("SELECT points, tally FROM account WHERE name = ?");
    totals->Bind(1, name);
    if (!totals->Step())
        return std::nullopt;
    StoredPoints stored;
    stored.points = static_cast<int32_t>(totals->Int(0));
    stored.tally = static_cast<int32_t>(totals->Int(1));
    const Statement::Use log = Kept("INSERT INTO points_change(name, delta) VALUES(?, ?)");
    log->Bind(1, name).Bind(2, delta);
    if (!log->Run())
        return std::nullopt;
    stored.changeId = sqlite3_last_insert_rowid(db_);
    if (!t.Commit())
        return std::nullopt;
    return stored;
}

int AccountStore::CountChange(int64_t id)
{
    Statement s(db_, "SELECT COUNT(*) FROM points_change WHERE id = ?");
    s.Bind(1, id);
    return s.Step() ? static_cast<int>(s.Int(0)) : 0;
}

int64_t AccountStore::LoggedPoints(const std::string& name)
{
    Statement s(db_, "SELECT COALESCE(SUM(delta), 0) FROM points_change WHERE name = ?");
    s.Bind(1, name);
    return s.Step() ? s.Int(0) : 0;
}

} // namespace server
