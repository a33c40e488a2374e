// Challenge ladders of the real morvane-server, with the net/ codecs as the climbers:
// queues, a loss, a climb through a queue, a drop in a ladder game, and robots filling
// in for a climb to the top. Every climber keeps his own ladder from his 2 and the
// 41-46 in the order they came; a newcomer's 2 shows the server's, to compare with.
#include "LadderClient.h"
#include "ShownLadder.h"

#include "net/Gbk.h"
#include "net/LadderPlacement.h"
#include "net/MsgIds.h"
#include "net/QueueNotice.h"

#include <gtest/gtest.h>

namespace {

using namespace servertest;
namespace DeskMsg = net::DeskMsg;

constexpr size_t kFirstLadderHall = 9; // 初级闯关, kind 11: three levels
constexpr uint8_t kKind = 11;
constexpr int kLevels = 3;

class LadderServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // No robot comes while these tests run.
        server = new ServerProcess({"--ladder-robot-wait-ms", "600000"});
        ASSERT_TRUE(server->Started());
        for (int i = 1; i <= 10; ++i)
            ASSERT_EQ(server->Admin({"user", "add", Climber(i), Climber(i)}), 0);
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static std::string Climber(int i) { return "climber" + std::to_string(i); }

    static LadderClient Enter(const std::string& name, uint8_t entry)
    {
        return LadderClient::Enter(*server, name, kFirstLadderHall, kLevels, entry);
    }
    // `c` joins and is placed at level 1.
    static void JoinAndPlace(LadderClient& c)
    {
        ASSERT_EQ(c.Join(), "d2") << c.player.name;
        c.ReadUntil("d61");
        EXPECT_EQ(c.level, 1) << c.player.name;
    }
    // The newcomer joins; every ladder of `climbers` just before the newcomer's 41 is
    // the one his 2 carried.
    static void ExpectLaddersMatch(LadderClient& newcomer, const std::vector<LadderClient*>& climbers)
    {
        ASSERT_EQ(newcomer.Join(), "d2");
        const net::LadderState server = Shown(newcomer.ladder);
        for (LadderClient* c : climbers)
            EXPECT_EQ(Shown(c->LadderBeforeSeating(newcomer.player.name)), server) << c->player.name;
    }

    static ServerProcess* server;
};
ServerProcess* LadderServiceTest::server = nullptr;

TEST_F(LadderServiceTest, LossesQueuesAndAClimbThroughTheQueue)
{
    std::vector<LadderClient> c;
    for (int i = 1; i <= 10; ++i)
        c.push_back(Enter(Climber(i), 1));
    // Six fill level 1; the masters win: three at level 2, two of them at one desk.
    for (int i = 0; i < 6; ++i)
        JoinAndPlace(c[i]);
    for (int i = 0; i < 6; i += 2) {
        SCOPED_TRACE(i);
        EXPECT_EQ(c[i].seat, 1);
        MasterWinsLadderGame(c[i], &c[i + 1], kKind);
        c[i + 1].ReadUntil("d62");
        EXPECT_EQ(c[i + 1].last.Reader().From(16).U8(0), 1) << "out at level 1";
        c[i].ReadUntil("d61");
        EXPECT_EQ(c[i].level, 2);
    }
    EXPECT_EQ(c[0].desk, 1);
    EXPECT_EQ(c[2].desk, 1);
    EXPECT_EQ(c[4].desk, 2);

    // Two more games at level 1: the first winner takes the last level-2 seat, the
    // second waits in the queue.
    for (int i = 6; i < 10; ++i)
        JoinAndPlace(c[i]);
    MasterWinsLadderGame(c[6], &c[7], kKind);
    c[6].ReadUntil("d61");
    EXPECT_EQ(c[6].level, 2);
    EXPECT_EQ(c[6].desk, 2);
    MasterWinsLadderGame(c[8], &c[9], kKind);
    c[8].ReadUntil("d63");
    const auto queued = net::QueueNotice::Decode(c[8].last.Reader().From(16));
    EXPECT_EQ(queued.level, 2);
    EXPECT_EQ(queued.place, 1);

    // Level 2's first game: its winner goes up, and the queue's first takes a seat.
    MasterWinsLadderGame(c[0], &c[2], kKind);
    c[2].ReadUntil("d62");
    EXPECT_EQ(c[2].last.Reader().From(16).U8(0), 2) << "out at level 2";
    c[0].ReadUntil("d61");
    EXPECT_EQ(c[0].level, 3);
    c[8].ReadUntil("d61");
    EXPECT_EQ(c[8].level, 2);
    EXPECT_EQ(c[8].desk, 1);

    // A loser may join again: his 2 is the server's ladder.
    ExpectLaddersMatch(c[1], {&c[0], &c[4], &c[6], &c[8]});
    const auto& desks = c[1].ladder.desks;
    const net::Ladder ladder(kLevels);
    EXPECT_EQ(desks[static_cast<size_t>(ladder.DeskNumber(3, 1) - 1)].seats[0].player.name.Str(), Climber(1));
    EXPECT_EQ(desks[static_cast<size_t>(ladder.DeskNumber(2, 2) - 1)].seats[1].player.name.Str(), Climber(7));
    EXPECT_EQ(c[1].last.Reader().U16(10), 1u + 1144u) << "join tag and a three-level ladder";
}

TEST_F(LadderServiceTest, ADropInALadderGameIsAForfeit)
{
    LadderClient a = Enter(Climber(1), 2), b = Enter(Climber(2), 2), late = Enter(Climber(3), 2);
    JoinAndPlace(a);
    JoinAndPlace(b);
    const int32_t before =
        net::LadderPlacement::Decode(b.last.Reader().From(16)).record.seats[b.seat - 1].player.points;
    a.Desk(DeskMsg::GameRunning, a.Pos());
    b.Desk(DeskMsg::GameRunning, b.Pos());
    a.ReadUntil("g6");
    b.player.conn->Close();
    const Strings got = a.ReadUntil("d61");
    EXPECT_EQ(a.level, 2) << "the one who stays wins and goes up";
    EXPECT_NE(std::find(got.begin(), got.end(), "d46"), got.end());
    EXPECT_EQ(b.player.LobbyPoints(), before - 20) << "the drop costs as a forced exit";
    ExpectLaddersMatch(late, {&a});
}

class LadderRobotServiceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // A climber sends more than a person would: the flood limit would pace him.
        server = new ServerProcess({"--ladder-robot-wait-ms", "100", "--robot-delay-ms", "0,0", "--robot-play", "lose",
                                    "--flood-burst", "1000"});
        ASSERT_TRUE(server->Started());
    }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    static ServerProcess* server;
};
ServerProcess* LadderRobotServiceTest::server = nullptr;

TEST_F(LadderRobotServiceTest, RobotsFillInForAClimbToTheTop)
{
    struct Case {
        const char* name;
        size_t hall;
        uint8_t kind;
        int levels;
        size_t stateBytes;
    };
    for (const Case& k : {Case{"初级闯关", 9, 11, 3, 1144}, Case{"高级闯关", 11, 13, 5, 2660}}) {
        SCOPED_TRACE(k.name);
        LadderClient a = LadderClient::Enter(*server, "tavik", k.hall, k.levels);
        ASSERT_EQ(a.Join(), "d2");
        EXPECT_EQ(a.last.Reader().U16(10), 1u + k.stateBytes);
        for (int level = 1; level <= k.levels; ++level) {
            SCOPED_TRACE(level);
            a.ReadUntil("d61");
            ASSERT_EQ(a.level, level);
            // Alone at his desk, he gets a robot after the short wait; the game starts.
            a.ReadUntil("d21");
            const net::DeskRecord& desk = a.ladder.desks[a.LadderDesk() - 1];
            EXPECT_EQ(desk.seats[1].player.name.Str(), net::Utf8ToGbk("机器人" + std::to_string(level)));
            MasterWinsLadderGame(a, nullptr, k.kind);
        }
        a.ReadUntil("d64");
    }
}

} // namespace
