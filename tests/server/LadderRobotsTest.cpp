// Robots at ladder desks, on the clock run by hand: one comes for a player alone at his
// desk after the robot wait, and not when an opponent comes or the player goes first; a
// robot that loses lets the player climb, one that wins leaves the ladder.
#include "LadderFixture.h"

#include "server/Rules.h"

#include "net/Gbk.h"
#include "net/Ladder.h"

namespace {

using namespace std::chrono_literals;
using namespace servertest;
using server::Role;

constexpr auto kWait = 20'000ms; // --ladder-robot-wait-ms by default

std::string RobotName(int n)
{
    return net::Utf8ToGbk("机器人" + std::to_string(n));
}

class LadderRobotsTest : public LadderFixture {
protected:
    explicit LadderRobotsTest(uint8_t ladderKind = 11, server::RobotPlay play = server::RobotPlay::Lose)
        : LadderFixture(ladderKind, play)
    {
    }

    // The player's name at his desk's other seat; empty when free.
    std::string Opponent(FakeParticipant& p)
    {
        const auto at = Entry().Book().Find(p.Key());
        const net::DeskRecord desk = Entry().State().desks[static_cast<size_t>(
            net::Ladder(levels).DeskNumber(at->level, at->desk) - 1)];
        return desk.seats[static_cast<size_t>(2 - at->seat)].player.name.Str();
    }

    // The player answers 21 and then makes a valid choice a turn (the robot answers at
    // once) until the game at his desk is decided.
    void PlayOut(FakeParticipant& p)
    {
        const auto at = *Entry().Book().Find(p.Key());
        const net::GameFacts& game = *net::FindGame(net::Ladder::GameTypeOf(kind, at.level));
        const auto rules = server::Rules::Make(game);
        const Role role = at.seat == 1 ? Role::Master : Role::Client;
        Desk(p, DeskMsg::GameRunning, Pos(p));
        desks.clock.Advance(0ms);
        for (uint32_t turn = 0; turn < 200 && Entry().Book().At(at.level, at.desk, at.seat) == p.Key(); ++turn) {
            Game(p, role == Role::Master ? GameMsg::MasterChoice : GameMsg::ClientChoice,
                 rules->Any(role, turn).Encode(game, role));
            desks.clock.Advance(0ms);
        }
        ASSERT_NE(Entry().Book().At(at.level, at.desk, at.seat), p.Key()) << "the game was never decided";
    }
};

TEST_F(LadderRobotsTest, ARobotComesAfterTheWaitUnlessAnOpponentComesOrThePlayerGoes)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    Join(a);
    desks.clock.Advance(kWait - 1ms);
    EXPECT_EQ(Opponent(a), "");
    Join(b);
    desks.clock.Advance(kWait);
    EXPECT_EQ(Opponent(a), "p2") << "an opponent came: no robot";

    // c sits alone and leaves; d, alone at the same desk later, waits the whole wait.
    FakeParticipant& c = Player();
    FakeParticipant& d = Player();
    Join(c);
    desks.clock.Advance(kWait / 2);
    Desk(c, DeskMsg::LeaveSeat, Pos(c));
    Join(d);
    TakeAll();
    desks.clock.Advance(kWait / 2);
    EXPECT_EQ(Opponent(d), "") << "the wait was c's, not d's";
    EXPECT_TRUE(Take(d).empty());
    desks.clock.Advance(kWait / 2);
    EXPECT_EQ(Opponent(d), RobotName(1));
    EXPECT_EQ(Take(d), (Strings{"d41", "g1", "d21"})) << "the robot sits down and the game starts";
    EXPECT_EQ(Take(a), (Strings{"d41"})) << "everybody joined sees the robot";
    EXPECT_EQ(Take(b), (Strings{"d41"}));
    ExpectMirrorsMatch();
}

TEST_F(LadderRobotsTest, APlayerWhoDoesNotAnswerTheStartIsTakenOffTheLadder)
{
    constexpr auto kStartWait = 60'000ms; // --confirm-wait-ms by default
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    Join(a);
    Join(b);
    Desk(a, DeskMsg::GameRunning, Pos(a));
    TakeAll();
    desks.clock.Advance(kStartWait - 1ms);
    EXPECT_TRUE(Entry().Has(b));
    desks.clock.Advance(1ms);
    EXPECT_FALSE(Entry().Has(b));
    EXPECT_EQ(Entry().Book().At(1, 1, 1), a.Key()) << "the one who answered keeps his place";
    EXPECT_EQ(Take(a), (Strings{"d27", "d42", "g2"})) << "as when b leaves outside a game";
    EXPECT_EQ(Take(b), (Strings{"d42"}));
    EXPECT_TRUE(desks.ledger.changes.empty()) << "no game ran";
    ExpectMirrorsMatch();

    // Alone again, a waits the robot wait anew; now he is the silent one, and the robot
    // that answered leaves the ladder with him.
    desks.clock.Advance(kWait - 1ms);
    EXPECT_EQ(Opponent(a), "");
    desks.clock.Advance(1ms);
    EXPECT_EQ(Opponent(a), RobotName(1));
    EXPECT_EQ(Take(a), (Strings{"d41", "g1", "d21"}));
    desks.clock.Advance(kStartWait);
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(Entry().Book().At(1, 1, 1), 0u);
    EXPECT_EQ(Entry().Book().At(1, 1, 2), 0u);
    EXPECT_TRUE(desks.ledger.changes.empty());
}

TEST_F(LadderRobotsTest, ARobotThatLosesLetsThePlayerClimb)
{
    FakeParticipant& a = Player();
    Join(a);
    desks.clock.Advance(kWait);
    Take(a);
    PlayOut(a);
    Take(a);
    const auto placed = net::LadderPlacement::Decode(Last(a, DeskMsg::Placed));
    EXPECT_EQ(placed.level, 2);
    EXPECT_EQ(Entry().Book().At(1, 1, 2), 0u) << "the robot is out";
    EXPECT_EQ(desks.ledger.records["p1"].points, 10 + 5) << "the bout and level 1";
    ExpectMirrorsMatch();

    // Alone at level 2 he gets another robot.
    desks.clock.Advance(kWait);
    EXPECT_EQ(Opponent(a), RobotName(2));
}

class WinningRobotsTest : public LadderRobotsTest {
protected:
    WinningRobotsTest() : LadderRobotsTest(11, server::RobotPlay::Win) {}
};

TEST_F(WinningRobotsTest, ARobotThatWinsLeavesTheLadder)
{
    FakeParticipant& a = Player();
    FakeParticipant& watcher = Player();
    Join(a);
    desks.clock.Advance(kWait);
    Join(watcher);
    TakeAll();
    PlayOut(a);
    const Strings lost = Take(a);
    ASSERT_FALSE(lost.empty());
    EXPECT_EQ(lost.back(), "d62");
    EXPECT_EQ(Last(a, DeskMsg::Lost).U8(0), 1);
    EXPECT_FALSE(Entry().Has(a));

    const Strings seen = Take(watcher);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "d42"), 2) << "both seats of the decided desk freed";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "d41"), 0) << "the robot took no place above";
    for (int level = 1; level <= levels; ++level)
        for (int d = 1; d <= levels + 1 - level; ++d)
            for (int seat = 1; seat <= 2; ++seat)
                EXPECT_FALSE(server::IsRobot(Entry().Book().At(level, d, seat))) << level << "." << d << "." << seat;
    ExpectMirrorsMatch();
}

TEST_F(WinningRobotsTest, ThePlayerWhoLeavesARunningGameLosesItToTheRobot)
{
    FakeParticipant& a = Player();
    Join(a);
    desks.clock.Advance(kWait);
    Desk(a, DeskMsg::GameRunning, Pos(a));
    desks.clock.Advance(0ms);
    Desk(a, DeskMsg::ForcedExit, Pos(a));
    desks.clock.Advance(0ms);
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(Entry().Book().At(1, 1, 2), 0u) << "the robot left with its win";
    EXPECT_EQ(desks.ledger.records["p1"].points, -20);
}

class HighLadderRobotsTest : public LadderRobotsTest {
protected:
    HighLadderRobotsTest() : LadderRobotsTest(13, server::RobotPlay::Lose) {}
};

TEST_F(HighLadderRobotsTest, AClimbOfFiveLevelsAgainstRobots)
{
    FakeParticipant& a = Player();
    Join(a);
    Take(a);
    int points = 0;
    for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(level);
        desks.clock.Advance(kWait);
        EXPECT_EQ(Opponent(a), RobotName(level));
        EXPECT_EQ(Take(a), (Strings{"d41", "g1", "d21"}));
        ExpectMirrorsMatch();
        PlayOut(a);
        points += 10 + 5 * level;
        const Strings got = Take(a);
        ASSERT_FALSE(got.empty());
        if (level < levels)
            EXPECT_EQ(net::LadderPlacement::Decode(Last(a, DeskMsg::Placed)).level, level + 1);
        else
            EXPECT_EQ(got.back(), "d64");
    }
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(desks.ledger.records["p1"].points, points + 50);
}

} // namespace
