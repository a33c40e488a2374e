/*
 * Tests a lobby session's logins over an in-memory link, with password checks run by a hash pool
 * whose results arrive on an asio loop the test turns itself. Each test starts from a fresh
 * in-memory account store seeded with the default accounts, a pool and a server context built from
 * them. It then feeds login frames to the session and reads back the frames the link was sent. The
 * cases are a points change pushed to an online player, refusals with reason 3 when the pool's
 * queue is full or a check is lost, a check that ends after its session closed, and a second login
 * sent while the first is still being checked.
 */
#include "server/LobbySession.h"
#include "server/MemoryLink.h"
#include "server/PasswordHash.h"
#include "server/UserAdmin.h"

#include "net/ByteReader.h"
#include "net/LoginRequest.h"
#include "net/MsgRecord.h"
#include "net/PlayerRecord.h"

#include <asio/executor_work_guard.hpp>
#include <gtest/gtest.h>

#include "HeldCheck.h"

#include <csignal>

namespace {

using server::MemoryLink;
namespace Lobby = net::LobbyMsg;

// A lobby session over an in-memory connection, with the hash pool's results run on
// a loop the test turns itself.
class LobbySessionTest : public ::testing::Test {
protected:
    void SetUp() override { Build(4); }
    void Build(size_t waiting)
    {
        std::string error;
        store = server::AccountStore::Open(":memory:", error);
        ASSERT_TRUE(store) << error;
        ASSERT_TRUE(server::SeedDefaultAccounts(*store, server::HashCost::Test));
        // With `waiting` at 0 the queue is full from the start, which
        // AFullHashQueueAnswersReasonThree relies on; HoldOrVerify lets a check with the held
        // password wait until its worker is killed.
        hashes = std::make_unique<server::HashPool>(loop, 1, waiting, &servertest::HoldOrVerify);
        // The context is built last, from the store, registry, guard and pool made before it.
        context = std::make_unique<server::ServerContext>(
            server::ServerContext{*store, online, guard, *hashes, 1000050831u, {}, false});
    }
    static server::InFrame Request(uint8_t id, std::span<const uint8_t> data = {})
    {
        const net::MsgRecord r = net::MsgRecord::Build(id, data);
        return {1, 0, std::vector<uint8_t>(r.Bytes().begin(), r.Bytes().end())};
    }
    static server::InFrame Login(const std::string& name, const std::string& password)
    {
        net::LoginRequest login;
        login.name.Set(name);
        login.password.Set(password);
        return Request(Lobby::LoginRequest, net::Encoded(login));
    }
    // Runs the loop until `link` got `count` frames (or five seconds passed).
    void Await(MemoryLink& link, size_t count)
    {
        // The wait is bounded, so a reply that never comes makes the count assertion after the
        // call fail instead of hanging the test.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (link.sent.size() < count && std::chrono::steady_clock::now() < until)
            loop.run_for(std::chrono::milliseconds(10));
    }
    // An outgoing frame carries its message id at byte 4 and its data from byte 12.
    static uint8_t IdOf(const server::OutFrame& f) { return net::ByteReader(*f).U8(4); }
    static net::ByteReader DataOf(const server::OutFrame& f) { return net::ByteReader(*f).From(12); }

    asio::io_context loop;
    // Without the work guard, run_for would return at once whenever no handler was pending. Await
    // and the fixed waits would then not give the pool's results time to arrive.
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(loop);
    std::unique_ptr<server::AccountStore> store;
    server::OnlineRegistry online;
    server::LoginGuard guard;
    std::unique_ptr<server::HashPool> hashes;
    std::unique_ptr<server::ServerContext> context;
};

TEST_F(LobbySessionTest, PointsChangesArePushedToTheOnlinePlayer)
{
    MemoryLink link("127.0.0.1");
    server::LobbySession session(*context, link);
    ASSERT_TRUE(session.OnFrame(Login("tavik", "tavik")));
    Await(link, 1);
    ASSERT_EQ(link.sent.size(), 1u);
    ASSERT_EQ(IdOf(link.sent[0]), Lobby::LoginAccepted);
    EXPECT_TRUE(link.loggedIn);

    // AddPoints pushes the change to the online session without the loop running, so the second
    // frame is already there. A seeded 100 plus 25 gives the 125 checked in both the pushed record
    // and the store.
    ASSERT_TRUE(context->AddPoints("tavik", 25));
    ASSERT_EQ(link.sent.size(), 2u);
    EXPECT_EQ(IdOf(link.sent[1]), Lobby::PlayerRecordChanged);
    EXPECT_EQ(net::PlayerRecord::Decode(DataOf(link.sent[1])).points, 125);
    EXPECT_EQ(net::PlayerRecord::Decode(DataOf(link.sent[1])).name.Str(), "tavik");
    EXPECT_EQ(store->Find("tavik")->points, 125);

    EXPECT_TRUE(context->AddPoints("lina", -5)) << "an offline player's points change too";
    EXPECT_EQ(link.sent.size(), 2u);
    // A name with no account changes nothing and returns false.
    EXPECT_FALSE(context->AddPoints("nobody", 1));
    session.OnClosed();
}

TEST_F(LobbySessionTest, AFullHashQueueAnswersReasonThree)
{
    // No check can wait, so the refusal is sent during OnFrame itself, and the test reads it
    // without turning the loop.
    Build(0);
    MemoryLink link("127.0.0.1");
    server::LobbySession session(*context, link);
    ASSERT_TRUE(session.OnFrame(Login("tavik", "tavik")));
    ASSERT_EQ(link.sent.size(), 1u);
    EXPECT_EQ(IdOf(link.sent[0]), Lobby::LoginRefused);
    EXPECT_EQ(DataOf(link.sent[0]).U8(0), 3);
}

TEST_F(LobbySessionTest, ACheckThatEndsAfterTheSessionFindsNobody)
{
    MemoryLink link("127.0.0.1");
    {
        server::LobbySession session(*context, link);
        ASSERT_TRUE(session.OnFrame(Login("tavik", "tavik")));
        session.OnClosed();
    }
    // The check started above ends while the loop runs. Its result finds no session, so nothing is
    // sent and tavik is not put on line.
    loop.run_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(link.sent.empty());
    EXPECT_FALSE(online.Find("tavik")) << "nobody was put on line";
}

TEST_F(LobbySessionTest, ASecondLoginWhileTheFirstIsCheckedIsIgnored)
{
    MemoryLink link("127.0.0.1");
    server::LobbySession session(*context, link);
    ASSERT_TRUE(session.OnFrame(Login("tavik", "wrong")));
    ASSERT_TRUE(session.OnFrame(Login("tavik", "tavik")));
    Await(link, 1);
    // The extra run gives a reply to the second login time to arrive if one were sent.
    loop.run_for(std::chrono::milliseconds(200));
    ASSERT_EQ(link.sent.size(), 1u);
    // The one reply carries reason 2, the first login's answer to the wrong password, so the
    // second login was never checked.
    EXPECT_EQ(DataOf(link.sent[0]).U8(0), 2);
    session.OnClosed();
}

TEST_F(LobbySessionTest, ALoginWhoseCheckWasLostIsAskedToTryAgainWithoutAStrike)
{
    MemoryLink link("127.0.0.1");
    server::LobbySession session(*context, link);
    // Three lost checks would lock the address if they counted as wrong passwords. The
    // worker holds each check until it is killed, so each one is surely lost.
    for (size_t i = 1; i <= 3; ++i) {
        ASSERT_TRUE(session.OnFrame(Login("tavik", std::string(servertest::kHeldPassword))));
        // Killing the worker that holds the check loses it; the pool's refusal is the i-th frame.
        ASSERT_EQ(kill(hashes->Workers().front(), SIGKILL), 0);
        Await(link, i);
        ASSERT_EQ(link.sent.size(), i);
        EXPECT_EQ(IdOf(link.sent.back()), Lobby::LoginRefused);
        EXPECT_EQ(DataOf(link.sent.back()).U8(0), 3) << "try again";
    }
    // After three lost checks the right password is still accepted.
    ASSERT_TRUE(session.OnFrame(Login("tavik", "tavik")));
    Await(link, 4);
    ASSERT_EQ(link.sent.size(), 4u);
    EXPECT_EQ(IdOf(link.sent.back()), Lobby::LoginAccepted);
    session.OnClosed();
}

} // namespace
