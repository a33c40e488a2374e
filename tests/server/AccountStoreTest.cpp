#include "server/AccountStore.h"
#include "server/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <csignal>
#include <filesystem>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using server::Account;
using server::AccountState;
using server::AccountStore;

class AccountStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/morvane-store-XXXXXX";
        dir_ = mkdtemp(tmpl);
        path_ = dir_ + "/deeper/morvane.db";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::unique_ptr<AccountStore> Open()
    {
        std::string error;
        auto store = AccountStore::Open(path_, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    std::string dir_, path_;
};

TEST_F(AccountStoreTest, CreatesItsFolderAndKeepsAccountsAcrossOpens)
{
    {
        auto store = Open();
        ASSERT_TRUE(store);
        EXPECT_TRUE(store->Empty());
        ASSERT_TRUE(store->Add({"tavik", "hash", 5, 2, AccountState::Active}));
        EXPECT_FALSE(store->Add({"tavik", "other", 0, 0, AccountState::Active})) << "names are unique";
    }
    auto store = Open();
    ASSERT_TRUE(store);
    const auto a = store->Find("tavik");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->passwordHash, "hash");
    EXPECT_EQ(a->points, 5);
    EXPECT_EQ(a->tally, 2);
    EXPECT_FALSE(store->Find("Tavik"));
}

TEST_F(AccountStoreTest, ChangeTouchesOnlyTheGivenFields)
{
    auto store = Open();
    ASSERT_TRUE(store->Add({"lina", "h", 10, 3, AccountState::Active}));
    ASSERT_TRUE(store->Change("lina", {std::nullopt, 9, AccountState::Suspended}));
    const auto a = store->Find("lina");
    EXPECT_EQ(a->points, 10);
    EXPECT_EQ(a->tally, 9);
    EXPECT_EQ(a->state, AccountState::Suspended);
    EXPECT_FALSE(store->Change("nobody", {1, std::nullopt, std::nullopt}));
}

TEST_F(AccountStoreTest, GbkNamesAreBytes)
{
    auto store = Open();
    const std::string gbk = "\xC0\xEE\xC3\xF7"; // two GBK characters, not UTF-8
    ASSERT_TRUE(store->Add({gbk, "h", 0, 0, AccountState::Active}));
    ASSERT_TRUE(store->Find(gbk));
    EXPECT_EQ(store->List().at(0).name, gbk);
}

TEST_F(AccountStoreTest, AddPointsLogsEachChangeOnce)
{
    auto store = Open();
    ASSERT_TRUE(store->Add({"bora", "h", 100, 0, AccountState::Active}));
    const auto first = store->AddPoints("bora", -30);
    const auto second = store->AddPoints("bora", 5, 1);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->changeId, second->changeId);
    EXPECT_EQ(first->points, 70);
    EXPECT_EQ(second->points, 75) << "the totals as stored";
    EXPECT_EQ(second->tally, 1);
    EXPECT_EQ(store->Find("bora")->points, 75);
    EXPECT_EQ(store->LoggedPoints("bora"), -25);
    EXPECT_FALSE(store->AddPoints("nobody", 1)) << "no change for a missing account, and no log row";
    EXPECT_EQ(store->CountChange(second->changeId + 1), 0);
}

// The store keeps its statements prepared between uses; a kept query left on its row
// would hold a read transaction open, and the write-ahead log could never be folded back.
TEST_F(AccountStoreTest, KeptStatementsHoldNoTransactionBetweenUses)
{
    auto store = Open();
    ASSERT_TRUE(store->Add({"tavik", "h", 0, 0, AccountState::Active}));
    ASSERT_TRUE(store->Add({"lina", "h", 0, 0, AccountState::Active}));
    ASSERT_TRUE(store->Find("tavik"));
    ASSERT_TRUE(store->AddPoints("lina", 3, 1));
    ASSERT_TRUE(store->Find("lina"));
    EXPECT_FALSE(store->Find("mira")) << "no binding is left from the last use";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
    // A connection finds the log once it has read.
    ASSERT_EQ(sqlite3_exec(other, "SELECT 1 FROM account LIMIT 1", nullptr, nullptr, nullptr), SQLITE_OK);
    int logFrames = -1, folded = -1;
    EXPECT_EQ(sqlite3_wal_checkpoint_v2(other, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded), SQLITE_OK)
        << sqlite3_errmsg(other);
    EXPECT_EQ(logFrames, 0) << "the whole log folded and truncated";
    sqlite3_close(other);
    EXPECT_EQ(store->Find("lina")->points, 3);
}

// Folding the log back syncs the disk: the serving connection never does it itself,
// however long the log grows; the checkpointer does.
TEST_F(AccountStoreTest, TheLogIsFoldedBackByTheCheckpointerOnly)
{
    std::string error;
    // The store's own checkpointer waits an hour, so only this test folds.
    auto store = AccountStore::Open(path_, error, std::chrono::hours(1));
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->Add({"tavik", "h", 0, 0, AccountState::Active}));
    // Past the 1,000 pages at which SQLite would fold on its own.
    constexpr uintmax_t kAutoFoldBytes = 1000 * (4096 + 24);
    const auto logBytes = [&] { return std::filesystem::file_size(path_ + "-wal"); };
    for (int i = 0; i < 2000 && logBytes() <= kAutoFoldBytes + 64 * 4120; ++i)
        ASSERT_TRUE(store->AddPoints("tavik", 1)) << i;
    ASSERT_GT(logBytes(), kAutoFoldBytes + 64 * 4120) << "the serving connection folded on its own";
    const uintmax_t before = std::filesystem::file_size(path_);
    server::WalCheckpointer checkpointer(path_, std::chrono::hours(1));
    ASSERT_TRUE(checkpointer.Fold());
    EXPECT_GT(std::filesystem::file_size(path_), before) << "the changes reached the database file";
    ASSERT_TRUE(store->AddPoints("tavik", 1)) << "the store writes on while its log is folded";
}

// The store's own checkpointer folds on its period, with no call from the store.
TEST_F(AccountStoreTest, TheCheckpointerFoldsOnItsOwn)
{
    std::string error;
    auto store = AccountStore::Open(path_, error, std::chrono::milliseconds(1));
    ASSERT_TRUE(store) << error;
    const uintmax_t before = std::filesystem::file_size(path_);
    // Many pages of accounts, more than an early fold of the schema could have put in the file.
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(store->Add({"p" + std::to_string(i), "h", 0, 0, AccountState::Active}));
    // No time limit on the fold itself: a loaded host may hold the thread back a while.
    bool folded = false;
    for (int i = 0; i < 2000 && !folded; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        folded = std::filesystem::file_size(path_) > before;
    }
    EXPECT_TRUE(folded) << "the accounts reached the database file";
}

// A writer process streams points changes and reports each acknowledged one; it is
// killed with SIGKILL mid-stream. Every acknowledged change must be there exactly once,
// the points must match the log, and the integrity check must pass on reopening.
TEST_F(AccountStoreTest, AcknowledgedChangesSurviveKillNine)
{
    {
        auto store = Open();
        ASSERT_TRUE(store->Add({"tavik", "h", 0, 0, AccountState::Active}));
    }
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        close(acks[0]);
        std::string error;
        auto store = AccountStore::Open(path_, error);
        for (int32_t delta = 1; store; delta = delta % 7 + 1) {
            const auto stored = store->AddPoints("tavik", delta);
            const int64_t id = stored ? stored->changeId : 0;
            if (!stored || write(acks[1], &id, sizeof id) != sizeof id)
                break;
        }
        _exit(0);
    }
    close(acks[1]);
    std::vector<int64_t> acknowledged;
    int64_t id = 0;
    while (acknowledged.size() < 40 && read(acks[0], &id, sizeof id) == sizeof id)
        acknowledged.push_back(id);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    close(acks[0]);

    auto store = Open();
    ASSERT_TRUE(store) << "opening runs the integrity check";
    EXPECT_TRUE(store->IntegrityOk());
    ASSERT_EQ(acknowledged.size(), 40u);
    for (int64_t ack : acknowledged)
        EXPECT_EQ(store->CountChange(ack), 1) << "change " << ack;
    EXPECT_EQ(store->Find("tavik")->points, store->LoggedPoints("tavik"));
}

} // namespace
