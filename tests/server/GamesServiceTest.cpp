// Games at common desks of the real morvane-server, with the net/ codecs as the two
// players: whole bouts of the nine games, leaving, a dropped player, the time limits
// and a robot opponent.
#include "GamePlayer.h"

#include "server/DuelTable.h"

#include "net/BoutResult.h"
#include "net/DeskRecord.h"
#include "net/DuelTurnResult.h"
#include "net/FindChoice.h"
#include "net/FindTurnResult.h"
#include "net/Games.h"
#include "net/HideTurnResult.h"
#include "net/MsgIds.h"
#include "net/PlayerRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace servertest;
namespace DeskMsg = net::DeskMsg;
namespace GameMsg = net::GameMsg;

// The fixture keeps one server process per suite, started in SetUpTestSuite and deleted in
// TearDownTestSuite. Subclasses hide SetUpTestSuite to start it with other options, while the
// static pointer below is reused by each suite in turn.
class GamesServiceTest : public ::testing::Test {
protected:
    static void Serve(std::vector<std::string> options)
    {
        // The pointer is stored before the check, so a server that failed to start is still
        // deleted by TearDownTestSuite.
        server = new ServerProcess(std::move(options));
        ASSERT_TRUE(server->Started());
    }
    static void SetUpTestSuite() { Serve({}); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }

    static GamePlayer Enter(const std::string& name, size_t hall) { return GamePlayer::Enter(*server, name, hall); }

    static ServerProcess* server;
};
ServerProcess* GamesServiceTest::server = nullptr;

// A choice that the master wins against the client's, per game, for turn `turn`.
struct Play {
    std::vector<uint8_t> master, client;
};

// Example: with 3 choices and turn 2, position is 2 % 3 + 1 = 3 and beside is 3 % 3 + 1 = 1, so
// master and client differ whenever there are at least two choices. In a find game, the items
// start as {1, 2, 3, 4} and the target item is swapped into the master's position. With position 2
// and target 4 they become {1, 4, 3, 2}, and the client picks the position beside it.
Play MasterWins(const net::GameFacts& g, int turn)
{
    const auto position = static_cast<uint8_t>(turn % g.choices + 1);
    const auto beside = static_cast<uint8_t>(position % g.choices + 1);
    switch (g.family) {
    case net::GameFamily::HideAndGuess:
        return {{position}, {beside}};
    case net::GameFamily::Find: {
        net::FindChoice a{position, {1, 2, 3, 4}};
        std::swap(a.items[position - 1], a.items[g.targetItem - 1]);
        return {net::Encoded(a), {beside}};
    }
    case net::GameFamily::Duel:
        break;
    }
    // Duels fall through here and ignore the turn. The table is scanned master-major, and the
    // first pair whose outcome is 1 is played on every turn.
    const server::DuelTable& t = *server::DuelTable::Find(g.gameType);
    for (uint8_t m = 1; m <= g.choices; ++m)
        for (uint8_t c = 1; c <= g.choices; ++c)
            if (t.outcome[m - 1][c - 1] == 1)
                return {g.EncodePick(m), g.EncodePick(c)};
    // An empty Play is returned only when no pair in the table has outcome 1.
    return {};
}

// Each hall index doubles as an index into net::Games(), so the loop plays one whole bout of every
// game that the hall list orders the same way, with fresh players per hall.
TEST_F(GamesServiceTest, WholeBoutsOfEveryGame)
{
    for (size_t hall = 0; hall < net::Games().size(); ++hall) {
        const net::GameFacts& g = net::Games()[hall];
        SCOPED_TRACE(std::string(g.caption));
        GamePlayer m = Enter("tavik", hall), c = Enter("lina", hall);
        // The baseline for the +10 check is the master's points as seats[0] of StartGame's record
        // carries them.
        const int32_t masterBefore = StartGame(m, c).seats[0].player.points;
        // The master wins every turn: the find and hide games end when the chances run
        // out, the duels after five turns. Turns alternate who chooses first.
        const int turns = g.family == net::GameFamily::Find ? 3 : g.family == net::GameFamily::Duel ? 5 : 2;
        for (int turn = 0; turn < turns; ++turn) {
            SCOPED_TRACE("turn " + std::to_string(turn + 1));
            const Play play = MasterWins(g, turn);
            // Even turns start with the master, so the waiting client expects g33. Odd turns start
            // with the client, so the waiting master expects g34.
            GamePlayer& first = turn % 2 ? c : m;
            GamePlayer& second = turn % 2 ? m : c;
            // first and second swap each turn, so the role and its part of the Play are picked by
            // comparing names.
            first.Game(first.name == m.name ? GameMsg::MasterChoice : GameMsg::ClientChoice,
                       first.name == m.name ? play.master : play.client);
            second.Expect({turn % 2 ? "g34" : "g33"});
            second.Game(second.name == m.name ? GameMsg::MasterChoice : GameMsg::ClientChoice,
                        second.name == m.name ? play.master : play.client);
            const bool last = turn + 1 == turns;
            for (GamePlayer* p : {&m, &c}) {
                // The size check keeps the GameData(1) and Points(2) reads below within the three
                // records of the last turn.
                p->Expect(last ? Strings{"g35", "g10", "d11"} : Strings{"g35"});
                ASSERT_EQ(p->got.size(), last ? 3u : 1u);
                const net::ByteReader r = p->GameData(0);
                ASSERT_EQ(r.Size(), g.TurnResultSize());
                if (g.family == net::GameFamily::HideAndGuess)
                    EXPECT_EQ(net::HideTurnResult::Decode(r).chancesLeft, turns - turn - 1);
                else if (g.family == net::GameFamily::Find)
                    EXPECT_EQ(net::FindTurnResult::Decode(r).chancesLeft, turns - turn - 1);
                else
                    EXPECT_EQ(net::DuelTurnResult::Decode(r).masterTotal, (turn + 1) * server::DuelTable::Find(g.gameType)->winChange);
            }
        }
        EXPECT_EQ(net::BoutResult::Decode(m.GameData(1)), (net::BoutResult{1, 0}));
        // The master gains 10 for the won bout, read once from the bout's third record and once
        // from the lobby.
        EXPECT_EQ(m.Points(2), masterBefore + 10);
        EXPECT_EQ(m.LobbyPoints(), masterBefore + 10) << "stored, and the lobby is told";
        // The client's lobby points are read and left unchecked.
        c.LobbyPoints();

        // The second bout after both confirmed; the client leaves it.
        m.Desk(DeskMsg::NextBout, {1});
        c.Desk(DeskMsg::NextBout, {2});
        m.Expect({"g7"});
        c.Expect({"g7"});
        // The client at seat 2 leaves the running second bout, and the master receives four
        // records. After that the master stands up, and r42 is the only record that follows.
        c.Desk(DeskMsg::ForcedExit, {1, 2});
        m.Expect({"d27", "r52", "r42", "g2"});
        m.Desk(DeskMsg::LeaveSeat, {1, 1});
        m.Expect({"r42"});
    }
}

TEST_F(GamesServiceTest, AForcedExitAndADropCostTheLeaverTheirPoints)
{
    for (const bool drop : {false, true}) {
        SCOPED_TRACE(drop ? "dropped" : "forced exit");
        GamePlayer m = Enter("bora", 1), c = Enter("mira", 1);
        // The baseline is the client's points, from seats[1], because the client is the leaver in
        // both runs.
        const int32_t before = StartGame(m, c).seats[1].player.points;
        if (drop) {
            // Closing the connection sends no message, so the server has to notice the drop
            // itself. Both paths must leave the master with the same four records.
            c.conn->Close();
            m.Expect({"d27", "r52", "r42", "g2"});
        } else {
            c.Desk(DeskMsg::ForcedExit, {1, 2});
            c.Expect({"d11", "r52", "r42"});
            // A forced exit costs 20 points, shown to the leaver in the first of his three
            // records.
            EXPECT_EQ(c.Points(0), before - 20);
            m.Expect({"d27", "r52", "r42", "g2"});
        }
        // The first byte of the master's fourth record is the seat of the leaver, here 2.
        EXPECT_EQ(m.GameData(3).U8(0), 2) << "the client left";
        EXPECT_EQ(c.LobbyPoints(), before - 20) << "the penalty is stored";
        // An empty lobby stream for the master shows that his points did not change.
        EXPECT_TRUE(m.lobby->Silent()) << "the one who stays neither gains nor loses";
        m.Desk(DeskMsg::LeaveSeat, {1, 1});
    }
}

// The limits leave the test's own answers a second on a loaded host and run out
// well within a receive's 2 s wait.
class TimeLimitTest : public GamesServiceTest {
protected:
    // The turn limit and the confirm wait are both set to 1000 ms.
    static void SetUpTestSuite() { Serve({"--turn-limit-ms", "1000", "--confirm-wait-ms", "1000"}); }
};

TEST_F(TimeLimitTest, ASilentPlayerPassesAndAnUnconfirmedBoutEndsTheGame)
{
    GamePlayer m = Enter("tavik", 0), c = Enter("lina", 0);
    StartGame(m, c);
    m.Game(GameMsg::MasterChoice, {2});
    c.Expect({"g33"});
    // The client sends nothing, so after the turn limit the turn is decided with his pass.
    c.Expect({"g35"});
    EXPECT_EQ(net::HideTurnResult::Decode(c.GameData(0)), (net::HideTurnResult{2, 0, 1})) << "the client passed";
    // Nobody chooses: the master's pass gives the bout to the client.
    m.Expect({"g35"});
    // The first g35 closes turn one. In turn two neither player chooses, the bout ends, and
    // BoutResult{0, 1} gives it to the client.
    m.Expect({"g35", "g10", "d11"});
    EXPECT_EQ(net::BoutResult::Decode(m.GameData(1)), (net::BoutResult{0, 1}));
    m.Desk(DeskMsg::NextBout, {1});
    // Only the master confirms. When the confirm wait runs out, the game ends with d27 and r52.
    m.Expect({"d27", "r52"});
}

TEST_F(TimeLimitTest, APlayerWhoDoesNotAnswerTheStartIsTakenOffHisSeat)
{
    constexpr uint8_t desk = 2;
    GamePlayer m = Enter("tavik", 0), c = Enter("lina", 0);
    // Desk 2 is passed explicitly to every desk message in this test instead of the default desk.
    m.Desk(DeskMsg::Sit, {1, 1}, desk);
    m.Expect({"d2", "r41"});
    c.Expect({"r41"});
    c.Desk(DeskMsg::Sit, {1, 2}, desk);
    c.Expect({"d2", "r41", "d21"});
    m.Expect({"r41", "g1", "d21"});
    // Only the master sends GameRunning. The client's silence past the configured limit frees his
    // seat.
    m.Desk(DeskMsg::GameRunning, {1}, desk);
    // The client never answers: he is taken off as if he had left outside a game.
    m.Expect({"d27", "r42", "g2"});
    c.Expect({"r42"});
    // Sitting again at seat 2 gets the same three records as the first time, so the seat was
    // released.
    c.Desk(DeskMsg::Sit, {1, 2}, desk);
    c.Expect({"d2", "r41", "d21"});
    m.Expect({"r41", "g1", "d21"});
    m.Desk(DeskMsg::LeaveSeat, {1, 1}, desk);
    c.Desk(DeskMsg::LeaveSeat, {1, 2}, desk);
}

class RobotGameTest : public GamesServiceTest {
protected:
    // One robot plays with zero delay and is told to win.
    static void SetUpTestSuite() { Serve({"--robots", "1", "--robot-delay-ms", "0,0", "--robot-play", "win"}); }
};

TEST_F(RobotGameTest, FromSitDownToTheSecondBout)
{
    GamePlayer h = Enter("tavik", 0);
    h.Desk(DeskMsg::Sit, {1, 2});
    h.Expect({"d2", "r41", "d21"});
    // The desk record follows a 16-byte header, as in the other Reader().From(16) reads. Seat 0 is
    // the robot's seat 1.
    EXPECT_TRUE(net::DeskRecord::Decode(h.got[0].Reader().From(16)).seats[0].occupied) << "the robot sits opposite";
    h.Desk(DeskMsg::GameRunning, {2});
    // Only the human sends choices. After his two turns the robot has won the bout.
    h.Expect({"d22", "r51", "d24", "g6"});
    h.Game(GameMsg::ClientChoice, {1});
    h.Expect({"g35"});
    h.Game(GameMsg::ClientChoice, {3});
    h.Expect({"g35", "g10", "d11"});
    EXPECT_EQ(net::BoutResult::Decode(h.GameData(1)), (net::BoutResult{1, 0})) << "a robot told to win wins";
    h.Desk(DeskMsg::NextBout, {2});
    h.Expect({"g7"});
}

} // namespace
