// Games at common desks with fake players and the clock run by hand: the start
// handshake, turns, bouts, points, the time limits, leaving, refused choices, robots.
#include "server/CommonGround.h"
#include "server/Room.h"

#include "FakeParticipant.h"
#include "RecordName.h"
#include "TestDesks.h"

#include "net/BoutResult.h"
#include "net/ByteWriter.h"
#include "net/DeskRecord.h"
#include "net/DuelTurnResult.h"
#include "net/Gbk.h"
#include "net/HideTurnResult.h"
#include "net/MsgIds.h"
#include "net/PlayerEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using servertest::FakeLedger;
using servertest::FakeParticipant;
using servertest::RecordName;
namespace DeskMsg = net::DeskMsg;
namespace GameMsg = net::GameMsg;

// Short names in arrival order, so a whole delivery is checked against one vector.
std::vector<std::string> Names(const std::vector<net::MsgRecord>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records)
        out.push_back(RecordName(r));
    return out;
}

// The data of the first game message `id` among `records`.
net::ByteReader GameData(const std::vector<net::MsgRecord>& records, uint8_t id)
{
    // Only the first matching record counts; its data starts 24 bytes in.
    for (const auto& r : records)
        if (RecordName(r) == "g" + std::to_string(id))
            return r.Reader().From(24);
    // When no record matches, the failure is recorded and an empty reader over a static array is
    // returned, so decoding reads nothing and the reader never points at freed memory.
    ADD_FAILURE() << "no game message " << int(id);
    static const uint8_t none[1] = {};
    return net::ByteReader(std::span(none, 0));
}

using Strings = std::vector<std::string>;

class GameSessionTest : public ::testing::Test {
protected:
    // Builds room 101 over the test desks' services with the given game type and robot count. a
    // holds 100 points and b 50. Each of the three joins and is sent the player list, and Clear
    // drops those records so every test starts with empty inboxes.
    explicit GameSessionTest(uint8_t gameType = 1, size_t robots = 0,
                             server::RobotPlay play = server::RobotPlay::Random)
        : desks(play), room({101, 1, gameType, 100, robots}, desks.services), a("tavik", 101, 100),
          b("lina", 102, 50), c("bora", 103)
    {
        for (FakeParticipant* p : {&a, &b, &c}) {
            room.Join(*p);
            room.SendPlayerList(*p);
        }
        Clear();
    }

    void DeskMsg(FakeParticipant& who, uint8_t id, std::vector<uint8_t> data, uint8_t desk = kDesk)
    {
        // Small desk 0 carries desk messages; Game takes the same path with small desk 1 by
        // default.
        const auto record = net::MsgRecord::Build(id, data);
        room.OnDeskMsg(who, desk, 0, net::RecordView(record.Reader()));
    }
    void Game(FakeParticipant& who, uint8_t id, std::vector<uint8_t> data = {}, uint8_t desk = kDesk, uint8_t small = 1)
    {
        const auto record = net::MsgRecord::Build(id, data);
        room.OnDeskMsg(who, desk, small, net::RecordView(record.Reader()));
    }
    // The second byte is the seat: a takes seat 1 as master and b seat 2 as client in these tests.
    void Sit(FakeParticipant& who, uint8_t seat) { DeskMsg(who, DeskMsg::Sit, {1, seat}); }
    // Both seated and both answered 21: the first bout runs.
    void Start()
    {
        // a sits before b, and each GameRunning names the sender's own seat; the handshake's
        // records are cleared so a test sees only what follows.
        Sit(a, 1);
        Sit(b, 2);
        DeskMsg(a, DeskMsg::GameRunning, {1});
        DeskMsg(b, DeskMsg::GameRunning, {2});
        Clear();
    }
    // One turn of a hide-and-guess game: the master hides, the client guesses.
    void Turn(uint8_t hidden, uint8_t guessed)
    {
        // The master always sends first, so the client is the one who hears g33 before the result.
        Game(a, GameMsg::MasterChoice, {hidden});
        Game(b, GameMsg::ClientChoice, {guessed});
    }
    void Clear()
    {
        for (FakeParticipant* p : {&a, &b, &c})
            p->Take();
    }
    server::Desk::State State() const
    {
        // The const_cast only lets this const helper call GetGround; the static_cast assumes the
        // room's ground is a CommonGround.
        return static_cast<server::CommonGround&>(const_cast<server::Room&>(room).GetGround()).DeskAt(kDesk).GetState();
    }

    static constexpr uint8_t kDesk = 7;
    // Declared before room, which is built from desks.services, so desks is constructed first.
    servertest::TestDesks desks;
    server::Room room;
    FakeParticipant a, b, c;
};

TEST_F(GameSessionTest, StartHandshakeThenAWholeBoutAndTheNext)
{
    Sit(a, 1);
    EXPECT_EQ(Names(a.Take()), (Strings{"d2", "r41"}));
    EXPECT_EQ(Names(b.Take()), (Strings{"r41"}));
    Sit(b, 2);
    // c's records from b's sitting are not checked here.
    c.Take();
    auto gotA = a.Take(), gotB = b.Take();
    EXPECT_EQ(Names(gotB), (Strings{"d2", "r41", "d21"}));
    // d2 is b's first record; its desk record starts 16 bytes in.
    const auto record = net::DeskRecord::Decode(gotB[0].Reader().From(16));
    EXPECT_EQ(record.seats[0].player.name.Str(), "tavik") << "the newcomer sees his opponent";
    EXPECT_EQ(Names(gotA), (Strings{"r41", "g1", "d21"}));
    EXPECT_EQ(net::SeatEntry::Decode(GameData(gotA, GameMsg::PlayerEntered)).player.name.Str(), "lina");
    EXPECT_EQ(State(), server::Desk::State::Starting);

    DeskMsg(a, DeskMsg::GameRunning, {1});
    EXPECT_TRUE(b.Take().empty()) << "nothing until both answered";
    DeskMsg(b, DeskMsg::GameRunning, {2});
    for (FakeParticipant* p : {&a, &b})
        EXPECT_EQ(Names(p->Take()), (Strings{"d22", "r51", "d24", "g6"}));
    EXPECT_EQ(Names(c.Take()), (Strings{"r51"}));
    EXPECT_EQ(State(), server::Desk::State::InBout);

    // Turn 1: the master first, so the client hears 33; a miss.
    Game(a, GameMsg::MasterChoice, {2});
    EXPECT_TRUE(a.Take().empty());
    EXPECT_EQ(Names(b.Take()), (Strings{"g33"}));
    Game(b, GameMsg::ClientChoice, {1});
    gotA = a.Take();
    EXPECT_EQ(Names(gotA), (Strings{"g35"}));
    EXPECT_EQ(net::HideTurnResult::Decode(GameData(gotA, GameMsg::TurnResult)), (net::HideTurnResult{2, 1, 1}));
    EXPECT_EQ(Names(b.Take()), (Strings{"g35"}));
    // Turn 2: the client first, so the master hears 34; the last chance missed.
    Game(b, GameMsg::ClientChoice, {3});
    EXPECT_EQ(Names(a.Take()), (Strings{"g34"}));
    Game(a, GameMsg::MasterChoice, {1});
    gotA = a.Take(), gotB = b.Take();
    // The missed last chance ends the bout for both: turn result, bout over, then d11 with the
    // mover's new player record.
    EXPECT_EQ(Names(gotA), (Strings{"g35", "g10", "d11"}));
    EXPECT_EQ(Names(gotB), (Strings{"g35", "g10", "d11"}));
    EXPECT_EQ(net::BoutResult::Decode(GameData(gotA, GameMsg::BoutOver)), (net::BoutResult{1, 0}));
    // Entries are name, points, tally: tavik gains 10 points and 1 in tally, lina loses 5.
    EXPECT_EQ(desks.ledger.changes, (std::vector<FakeLedger::Entry>{{"tavik", 10, 1}, {"lina", -5, 0}}));
    EXPECT_EQ(net::PlayerRecord::Decode(gotA[2].Reader().From(16)).points, 10);
    EXPECT_EQ(a.Entry().player.points, 10) << "the room lists the new points";
    EXPECT_EQ(State(), server::Desk::State::BetweenBouts);

    // NextBout needs both seats' answers; after a's alone b hears nothing.
    DeskMsg(a, DeskMsg::NextBout, {1});
    EXPECT_TRUE(b.Take().empty());
    DeskMsg(b, DeskMsg::NextBout, {2});
    EXPECT_EQ(Names(a.Take()), (Strings{"g7"}));
    EXPECT_EQ(Names(b.Take()), (Strings{"g7"}));
    Turn(3, 3);
    EXPECT_EQ(Names(b.Take()), (Strings{"g33", "g35", "g10", "d11"})) << "a hit ends the bout at once";
    DeskMsg(b, DeskMsg::StopBouts, {2});
    // a was not read since Turn(3, 3), so his inbox still holds that hit's g35, g10 and d11 ahead
    // of the game's end.
    EXPECT_EQ(Names(a.Take()), (Strings{"g35", "g10", "d11", "d27", "r52"}));
    EXPECT_EQ(Names(b.Take()), (Strings{"d27", "r52"}));
    EXPECT_EQ(State(), server::Desk::State::NoGame);
}

TEST_F(GameSessionTest, ChoicesOutOfPlaceAreIgnoredAndNeverRelayed)
{
    Sit(a, 1);
    Sit(b, 2);
    Clear();
    Game(a, GameMsg::MasterChoice, {1});
    EXPECT_TRUE(b.Take().empty()) << "a choice before the game runs";
    DeskMsg(a, DeskMsg::GameRunning, {1});
    DeskMsg(b, DeskMsg::GameRunning, {2});
    Clear();
    struct Case {
        const char* name;
        FakeParticipant* from;
        uint8_t id;
        std::vector<uint8_t> data;
        uint8_t desk = kDesk, small = 1;
    };
    const Case cases[] = {
        {"PositionZero", &a, GameMsg::MasterChoice, {0}},
        {"PositionFour", &b, GameMsg::ClientChoice, {4}},
        {"TooLong", &a, GameMsg::MasterChoice, {1, 1}},
        {"Empty", &b, GameMsg::ClientChoice, {}},
        {"ClientMessageFromTheMaster", &a, GameMsg::ClientChoice, {1}},
        {"MasterTimeoutFromTheClient", &b, GameMsg::MasterTimedOut, {}},
        {"ServerMessageFromAPlayer", &a, GameMsg::TurnResult, {1, 1, 1}},
        {"AnotherDesk", &a, GameMsg::MasterChoice, {1}, 8},
        {"AnotherSmallDesk", &a, GameMsg::MasterChoice, {1}, kDesk, 2},
        {"NotSeated", &c, GameMsg::MasterChoice, {1}},
    };
    // Every case must leave both inboxes empty; any record to a or b fails it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Game(*k.from, k.id, k.data, k.desk, k.small);
        EXPECT_TRUE(a.Take().empty());
        EXPECT_TRUE(b.Take().empty());
    }
    // After all the refused messages the turn is still open, so a valid master choice is relayed
    // at once.
    Game(a, GameMsg::MasterChoice, {1});
    EXPECT_EQ(Names(b.Take()), (Strings{"g33"}));
    Game(a, GameMsg::MasterChoice, {2});
    EXPECT_TRUE(b.Take().empty()) << "a second choice in one turn";
    Game(b, GameMsg::ClientChoice, {1});
    EXPECT_EQ(net::HideTurnResult::Decode(GameData(b.Take(), GameMsg::TurnResult)).hidden, 1) << "the first choice counts";
    Clear();
    desks.ledger.changes.clear();
    // Each targets something other than the running game at kDesk: c is unseated, b names seat 1,
    // and GameRunning goes to desk 8.
    DeskMsg(c, DeskMsg::ForcedExit, {1, 1});
    DeskMsg(b, DeskMsg::NextBout, {1});
    DeskMsg(b, DeskMsg::GameRunning, {2}, 8);
    EXPECT_TRUE(a.Take().empty()) << "desk messages for somebody else's seat";
    EXPECT_TRUE(desks.ledger.changes.empty());
}

TEST_F(GameSessionTest, TheTurnLimitPassesForWhoeverSentNothing)
{
    Start();
    Game(a, GameMsg::MasterChoice, {1});
    Clear();
    // The turn limit is 190 s: at 189 999 ms nothing is sent, the next millisecond gives the
    // result with a's hidden 1 and b's guess passed as 0.
    desks.clock.Advance(189'999ms);
    EXPECT_TRUE(a.Take().empty());
    desks.clock.Advance(1ms);
    EXPECT_EQ(net::HideTurnResult::Decode(GameData(a.Take(), GameMsg::TurnResult)), (net::HideTurnResult{1, 0, 1}));
    // Nobody chooses in turn 2: the master's pass (position 0) gives the bout to the client.
    Clear();
    // The second turn's limit starts anew, so another full 190 s ends it.
    desks.clock.Advance(190s);
    const auto got = b.Take();
    EXPECT_EQ(Names(got), (Strings{"g35", "g10", "d11"}));
    EXPECT_EQ(net::HideTurnResult::Decode(GameData(got, GameMsg::TurnResult)), (net::HideTurnResult{0, 0, 1}));
    EXPECT_EQ(net::BoutResult::Decode(GameData(got, GameMsg::BoutOver)), (net::BoutResult{0, 1}));
    // The countdowns that ran out (38, 37) count as passes too.
    DeskMsg(a, DeskMsg::NextBout, {1});
    DeskMsg(b, DeskMsg::NextBout, {2});
    Clear();
    // Both countdown messages arrive in the new bout's first turn and together finish it.
    Game(a, GameMsg::MasterTimedOut);
    Game(b, GameMsg::ClientTimedOut);
    EXPECT_EQ(net::HideTurnResult::Decode(GameData(a.Take(), GameMsg::TurnResult)), (net::HideTurnResult{0, 0, 2}));
}

TEST_F(GameSessionTest, AnUnconfirmedBoutEndsTheGameAfterTheWait)
{
    Start();
    Turn(2, 2);
    // Only a confirms the next bout after the hit ended the first.
    DeskMsg(a, DeskMsg::NextBout, {1});
    Clear();
    // The wait between bouts is 60 s: at 59 999 ms nothing happens, at 60 s the game ends for
    // both.
    desks.clock.Advance(59'999ms);
    EXPECT_TRUE(a.Take().empty());
    desks.clock.Advance(1ms);
    EXPECT_EQ(Names(a.Take()), (Strings{"d27", "r52"}));
    EXPECT_EQ(Names(b.Take()), (Strings{"d27", "r52"}));
    DeskMsg(b, DeskMsg::NextBout, {2});
    EXPECT_TRUE(a.Take().empty()) << "a late confirmation starts nothing";
}

TEST_F(GameSessionTest, LeavingARunningGameCostsTheLeaverOnly)
{
    struct Case {
        const char* name;
        uint8_t deskMsg;  // 0: the connection drops
        Strings stayerGets;
    };
    const Strings freed = {"d27", "r52", "r42", "g2"};
    const Case cases[] = {
        {"ForcedExit", DeskMsg::ForcedExit, freed},
        // A client leaves with 6 only outside a game; during one it is a forced exit.
        {"LeaveSeatDuringAGame", DeskMsg::LeaveSeat, freed},
        {"DroppedConnection", 0, {"d27", "r52", "r42", "g2", "r16"}},
    };
    // Each case runs a fresh game at the same desk; the end of the loop rejoins a dropped b and
    // stands a up so Start can seat both again.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Start();
        // A choice is pending, so b leaves in the middle of a turn.
        Game(a, GameMsg::MasterChoice, {1});
        desks.ledger.changes.clear();
        Clear();
        if (k.deskMsg)
            DeskMsg(b, k.deskMsg, {1, 2});
        else
            room.Leave(b);
        // Only the leaver pays 20; the one who stays gets no ledger entry.
        EXPECT_EQ(desks.ledger.changes, (std::vector<FakeLedger::Entry>{{"lina", -20, 0}}));
        const auto gotA = a.Take();
        EXPECT_EQ(Names(gotA), k.stayerGets);
        EXPECT_EQ(GameData(gotA, GameMsg::PlayerLeft).U8(0), 2) << "the client left";
        EXPECT_EQ(Names(c.Take()).front(), "r52");
        EXPECT_EQ(State(), server::Desk::State::NoGame);
        // 200 s passes every limit used here (190 s a turn, 60 s waits), so any timer left from
        // the ended game would deliver something.
        desks.clock.Advance(200s);
        EXPECT_TRUE(a.Take().empty()) << "no timer of the ended game runs";
        if (!k.deskMsg)
            room.Join(b);
        DeskMsg(a, DeskMsg::LeaveSeat, {1, 1});
        Clear();
    }
}

TEST_F(GameSessionTest, LeavingOutsideAGameIsFree)
{
    Sit(a, 1);
    Sit(b, 2);
    DeskMsg(a, DeskMsg::GameRunning, {1});
    Clear();
    // Before both answered 21 nobody is in a game.
    DeskMsg(a, DeskMsg::LeaveSeat, {1, 1});
    // The game never ran, so b hears no r52 with the leaving.
    EXPECT_EQ(Names(b.Take()), (Strings{"d27", "r42", "g2"}));
    EXPECT_EQ(Names(c.Take()), (Strings{"r42"})) << "a game that never ran is never announced";
    EXPECT_TRUE(desks.ledger.changes.empty());
    // After a game ended, too.
    Start();
    // The hit ends the bout and StopBouts ends the game before b leaves.
    Turn(1, 1);
    DeskMsg(a, DeskMsg::StopBouts, {1});
    desks.ledger.changes.clear();
    Clear();
    DeskMsg(b, DeskMsg::LeaveSeat, {1, 2});
    EXPECT_EQ(Names(a.Take()), (Strings{"r42", "g2"}));
    EXPECT_TRUE(desks.ledger.changes.empty());
}

TEST_F(GameSessionTest, AStartNotAnsweredInTimeTakesTheSilentPlayersOff)
{
    const auto& ground = static_cast<server::CommonGround&>(room.GetGround());
    struct Case {
        const char* name;
        bool masterAnswers, clientAnswers;
    };
    const Case cases[] = {{"ClientSilent", true, false}, {"MasterSilent", false, true}, {"BothSilent", false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Sit(a, 1);
        Sit(b, 2);
        if (k.masterAnswers)
            DeskMsg(a, DeskMsg::GameRunning, {1});
        if (k.clientAnswers)
            DeskMsg(b, DeskMsg::GameRunning, {2});
        Clear();
        // The start wait is 60 s from the sitting: at 59 999 ms the desk is still Starting, one
        // millisecond later it is back to NoGame.
        desks.clock.Advance(59'999ms);
        EXPECT_TRUE(a.Take().empty());
        EXPECT_TRUE(b.Take().empty());
        EXPECT_EQ(State(), server::Desk::State::Starting);
        desks.clock.Advance(1ms);
        EXPECT_EQ(State(), server::Desk::State::NoGame);
        // A seat stays taken only for whoever answered.
        EXPECT_EQ(ground.At(kDesk, 1) != nullptr, k.masterAnswers);
        EXPECT_EQ(ground.At(kDesk, 2) != nullptr, k.clientAnswers);
        EXPECT_TRUE(desks.ledger.changes.empty()) << "no game ran";
        // The one who answered hears it as the other's leaving outside a game.
        const Strings stayerGets = {"d27", "r42", "g2"};
        if (k.masterAnswers) {
            EXPECT_EQ(Names(a.Take()), stayerGets);
        }
        if (k.clientAnswers) {
            EXPECT_EQ(Names(b.Take()), stayerGets);
        }
        Clear();
        // Both stand so the next case sits from scratch.
        DeskMsg(a, DeskMsg::LeaveSeat, {1, 1});
        DeskMsg(b, DeskMsg::LeaveSeat, {1, 2});
    }

    // The one who stayed gets the next opponent and a new handshake, with a wait of its own.
    Sit(a, 1);
    Sit(b, 2);
    DeskMsg(a, DeskMsg::GameRunning, {1});
    // b stays silent through the whole wait and is taken off; his answer after that counts for
    // nothing.
    desks.clock.Advance(60s);
    DeskMsg(b, DeskMsg::GameRunning, {2});
    // c takes the freed seat, which begins a new handshake that needs a's answer again.
    Sit(c, 2);
    Clear();
    // 30 s plus 29 999 ms still lies inside the new wait, so c's answer starts the game.
    desks.clock.Advance(30s);
    DeskMsg(a, DeskMsg::GameRunning, {1});
    desks.clock.Advance(29'999ms);
    DeskMsg(c, DeskMsg::GameRunning, {2});
    EXPECT_EQ(Names(a.Take()), (Strings{"d22", "r51", "d24", "g6"}))
        << "the late answer of the one taken off counted for nothing";
    c.Take();
    // Another 60 s changes nothing: the start's timer ended when the bout began.
    desks.clock.Advance(60s);
    EXPECT_EQ(State(), server::Desk::State::InBout) << "the wait ends with the start";
    EXPECT_TRUE(c.Take().empty());
}

class RobotDeskTest : public GameSessionTest {
protected:
    // Game type 3 with one robot that plays to win.
    RobotDeskTest() : GameSessionTest(3, 1, server::RobotPlay::Win) {}
};

TEST_F(RobotDeskTest, ARobotIsListedWaitsAloneAndPlaysBoutAfterBout)
{
    // Three humans plus the robot, with the robot listed first under its name converted to GBK.
    room.SendPlayerList(c);
    const auto list = net::PlayerEntry::DecodeList(c.Take().at(0).Data());
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].player.name.Str(), net::Utf8ToGbk("机器人1"));
    const auto* ground = &static_cast<server::CommonGround&>(room.GetGround());
    // The robot sits at seat 1 of desk 1 with seat 2 free.
    EXPECT_NE(ground->At(1, 1), nullptr) << "alone at desk 1";
    EXPECT_EQ(ground->At(1, 2), nullptr);

    // These messages go to desk 1, where the robot waits.
    DeskMsg(a, DeskMsg::Sit, {1, 2}, 1);
    EXPECT_EQ(Names(a.Take()), (Strings{"d2", "r41", "d21"}));
    DeskMsg(a, DeskMsg::GameRunning, {2}, 1);
    // The robot acts only when the clock runs: Advance(0ms) delivers what it has due now, which is
    // why a hears nothing before each advance below.
    desks.clock.Advance(0ms);
    EXPECT_EQ(Names(a.Take()), (Strings{"d22", "r51", "d24", "g6"})) << "the robot answers at once";
    // A robot told to win waits for the human's card and beats it.
    for (uint8_t card : {1, 2, 3, 1}) {
        Game(a, GameMsg::ClientChoice, {card}, 1);
        EXPECT_TRUE(a.Take().empty());
        desks.clock.Advance(0ms);
        const auto got = a.Take();
        EXPECT_EQ(Names(got), (Strings{"g35"}));
        EXPECT_GT(net::DuelTurnResult::Decode(GameData(got, GameMsg::TurnResult)).masterChange, 0);
    }
    // The fifth card ends the bout with the same BoutResult {1, 0} as a master's win in the first
    // test.
    Game(a, GameMsg::ClientChoice, {2}, 1);
    desks.clock.Advance(0ms);
    const auto got = a.Take();
    EXPECT_EQ(Names(got), (Strings{"g35", "g10", "d11"}));
    EXPECT_EQ(net::BoutResult::Decode(GameData(got, GameMsg::BoutOver)), (net::BoutResult{1, 0}));
    EXPECT_EQ(desks.ledger.changes, (std::vector<FakeLedger::Entry>{{"tavik", -5, 0}}))
        << "only the human's points are stored";
    // Only a's confirmation is sent; the robot's comes with the clock's advance.
    DeskMsg(a, DeskMsg::NextBout, {2}, 1);
    desks.clock.Advance(0ms);
    EXPECT_EQ(Names(a.Take()), (Strings{"g7"})) << "the robot always continues";
}

TEST_F(RobotDeskTest, APlayerWhoLeavesTheRobotWaitingInTheStartIsTakenOff)
{
    const auto& ground = static_cast<server::CommonGround&>(room.GetGround());
    // a sits and the robot answers at once, but a never answers, so after 60 s a is taken off and
    // the room hears r42.
    DeskMsg(a, DeskMsg::Sit, {1, 2}, 1);
    desks.clock.Advance(0ms);
    Clear();
    desks.clock.Advance(60s);
    EXPECT_EQ(ground.At(1, 2), nullptr);
    EXPECT_NE(ground.At(1, 1), nullptr) << "the robot waits for the next opponent";
    EXPECT_EQ(Names(a.Take()), (Strings{"r42"}));

    DeskMsg(b, DeskMsg::Sit, {1, 2}, 1);
    DeskMsg(b, DeskMsg::GameRunning, {2}, 1);
    desks.clock.Advance(0ms);
    // b's first record is the r42 of a's removal, which reached b after the last Clear; then the
    // whole start runs at once because the robot answers immediately.
    EXPECT_EQ(Names(b.Take()), (Strings{"r42", "d2", "r41", "d21", "d22", "r51", "d24", "g6"}));
}

} // namespace
