// The server killed with SIGKILL during a stream of bouts: every points change a player
// was told of (desk message 11) is in the database exactly once after the restart.
#include "GamePlayer.h"

#include "server/AccountStore.h"

#include "net/MsgIds.h"
#include "net/PlayerRecord.h"

#include <gtest/gtest.h>

namespace {

using namespace servertest;
namespace DeskMsg = net::DeskMsg;
namespace GameMsg = net::GameMsg;

TEST(PointsCrashTest, EveryPushedChangeIsStoredExactlyOnce)
{
    // Bouts come faster than a person plays them.
    ServerProcess server({"--flood-burst", "1000", "--flood-per-second", "1000"});
    ASSERT_TRUE(server.Started());
    GamePlayer m = GamePlayer::Enter(server, "tavik", 0), c = GamePlayer::Enter(server, "lina", 0);
    const net::DeskRecord seated = StartGame(m, c);
    const int32_t seed = seated.seats[1].player.points;

    // Bouts of one turn: the client finds the master's position, gains 10.
    constexpr int kCalmBouts = 10;
    int pushed = 0;
    int32_t lastPushed = seed;
    for (int bout = 0; bout < kCalmBouts; ++bout) {
        m.Game(GameMsg::MasterChoice, {1});
        c.Expect({"g33"});
        c.Game(GameMsg::ClientChoice, {1});
        c.Expect({"g35", "g10", "d11"});
        ++pushed;
        lastPushed = c.Points(2);
        m.Desk(DeskMsg::NextBout, {1});
        c.Desk(DeskMsg::NextBout, {2});
        c.Expect({"g7"});
    }
    // The last choice of one more bout on its way, and the kill right behind it: that
    // change may be stored or not, but never half, and never twice.
    m.Game(GameMsg::MasterChoice, {1});
    c.Expect({"g33"});
    c.Game(GameMsg::ClientChoice, {1});
    server.Kill();
    while (auto r = c.conn->Receive(500ms))
        if (RecordName(*r) == "d11") {
            ++pushed;
            lastPushed = net::PlayerRecord::Decode(r->Reader().From(16)).points;
        }
    ASSERT_GE(pushed, kCalmBouts);
    ASSERT_EQ(lastPushed, seed + 10 * pushed);

    std::string error;
    {
        const auto store = server::AccountStore::Open(server.Database(), error);
        ASSERT_TRUE(store) << error;
        const auto lina = store->Find("lina");
        ASSERT_TRUE(lina);
        // Every change once: the stored points are the seed plus the logged changes.
        EXPECT_EQ(lina->points, seed + store->LoggedPoints("lina"));
        // Every pushed change is there; at most the one in flight was stored unpushed.
        EXPECT_GE(lina->points, lastPushed);
        EXPECT_LE(lina->points, lastPushed + 10);
        EXPECT_EQ(lina->tally, seated.seats[1].player.tally + (lina->points - seed) / 10) << "bouts won";
    }
    ASSERT_TRUE(server.Restart());
    TestClient lobby(server.LobbyPort());
    ASSERT_EQ(lobby.LobbyLogin("lina", "lina"), 0);
    ASSERT_TRUE(lobby.SendLobby(net::LobbyMsg::PlayerRecordRequest));
    const auto record = lobby.ReceiveId(net::LobbyMsg::PlayerRecord);
    ASSERT_TRUE(record);
    EXPECT_GE(net::PlayerRecord::Decode(record->Data()).points, lastPushed) << "the restarted server serves them";
}

} // namespace
