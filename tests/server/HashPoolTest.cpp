/*
 * These tests check password hashing and server::HashPool. The pool runs password checks in worker
 * child processes and delivers each answer through a callback on an asio io_context. The tests
 * drive the loop with RunUntil and check the workers with kill(pid, 0). One test keeps a worker
 * busy through HoldOrVerify so that it can be killed mid-check. Results are kept by submission, so
 * the order in which checks complete does not matter.
 */
#include "server/HashPool.h"
#include "server/PasswordHash.h"

#include "HeldCheck.h"

#include <asio/executor_work_guard.hpp>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <optional>

#include <unistd.h>

namespace {

TEST(PasswordHash, VerifiesOnlyTheRightPasswordAtEitherCost)
{
    // Both the cheap test cost and the interactive cost must produce verifiable hashes.
    for (const auto cost : {server::HashCost::Test, server::HashCost::Interactive}) {
        const std::string hash = server::HashPassword("tavik", cost);
        ASSERT_FALSE(hash.empty());
        EXPECT_TRUE(server::VerifyPassword(hash, "tavik"));
        EXPECT_FALSE(server::VerifyPassword(hash, "tavi"));
        EXPECT_FALSE(server::VerifyPassword(hash, ""));
    }
    EXPECT_FALSE(server::VerifyPassword("not a hash", "tavik"));
    // Hashing the same password twice must give different strings.
    EXPECT_NE(server::HashPassword("x", server::HashCost::Test), server::HashPassword("x", server::HashCost::Test))
        << "salted";
}

// Runs `loop` until `done` holds, or five seconds passed.
template <class Done>
void RunUntil(asio::io_context& loop, Done done)
{
    // run_for runs in 10 ms slices, so done() is checked often. After 5 s it returns anyway, and
    // the assertions that follow report the shortfall.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < until)
        loop.run_for(std::chrono::milliseconds(10));
}

TEST(HashPool, ChecksRunInWorkerProcessesAndTheQueueIsBounded)
{
    asio::io_context loop;
    // The work guard stops run_for from returning at once while no handler is pending yet.
    auto work = asio::make_work_guard(loop);
    const std::string hash = server::HashPassword("tavik", server::HashCost::Test);
    std::map<int, std::optional<bool>> results;
    std::vector<pid_t> workers;
    {
        // The pool gets two workers and room for three waiting checks, as the assertions below
        // confirm.
        server::HashPool pool(loop, 2, 3);
        workers = pool.Workers();
        ASSERT_EQ(workers.size(), 2u);
        for (const pid_t pid : workers) {
            EXPECT_NE(pid, getpid()) << "not in the server's own address space";
            // Signal 0 only tests whether the process exists; nothing is delivered.
            EXPECT_EQ(kill(pid, 0), 0) << "running";
        }
        const auto check = [&](int i, const char* password) {
            // The callback captures i by value, so each answer lands under its own index whatever
            // order they finish in.
            return pool.Submit(hash, password, [&, i](std::optional<bool> ok) { results[i] = ok; });
        };
        // Two are being checked, three may wait, the sixth is refused.
        ASSERT_TRUE(check(0, "tavik"));
        ASSERT_TRUE(check(1, "wrong"));
        for (int i = 2; i < 5; ++i)
            ASSERT_TRUE(check(i, i % 2 ? "tavi" : "tavik"));
        EXPECT_EQ(pool.Waiting(), 3u) << "at most two at once";
        // A refused submission gets no callback, which is why only five results are awaited.
        EXPECT_FALSE(check(5, "tavik"));
        RunUntil(loop, [&] { return results.size() == 5; });
        EXPECT_EQ(pool.Waiting(), 0u);
    }
    const std::map<int, std::optional<bool>> expected{{0, true}, {1, false}, {2, true}, {3, false}, {4, true}};
    EXPECT_EQ(results, expected);
    for (const pid_t pid : workers)
        EXPECT_NE(kill(pid, 0), 0) << "the pool ends its workers";
}

TEST(HashPool, AWorkerThatDiesUnderItsCheckIsReplaced)
{
    asio::io_context loop;
    auto work = asio::make_work_guard(loop);
    // The worker holds the first check until it is killed.
    server::HashPool pool(loop, 1, 4, &servertest::HoldOrVerify);
    std::vector<std::optional<bool>> results;
    const auto record = [&](std::optional<bool> ok) { results.push_back(ok); };
    const pid_t first = pool.Workers().front();
    // The held password keeps the single worker busy, so the "lina" check waits in the queue.
    ASSERT_TRUE(pool.Submit(server::HashPassword("x", server::HashCost::Test), std::string(servertest::kHeldPassword), record));
    ASSERT_TRUE(pool.Submit(server::HashPassword("lina", server::HashCost::Test), "lina", record));
    // Killing the worker mid-check makes the pool answer the lost check with nullopt. A
    // replacement worker then answers the queued check.
    ASSERT_EQ(kill(first, SIGKILL), 0);
    RunUntil(loop, [&] { return results.size() == 2; });
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{std::nullopt, true}))
        << "the lost check is answered not checked, the next one by the new worker";
    EXPECT_NE(pool.Workers().front(), first);
}

} // namespace
