// Challenge ladders with fake players and the clock run by hand: joining, placements,
// waiting queues, decided games, leaving from every state, the full house, points;
// every player's ladder rebuilt from his 2 and 41-46 must match the server's.
#include "LadderFixture.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using namespace servertest;
using ChallengeGroundTest = LadderFixture;

TEST_F(ChallengeGroundTest, JoiningAnswersTheLadderAndPlacesAtLevelOne)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    FakeParticipant& watcher = Player();
    Join(a);
    EXPECT_EQ(Take(a), (Strings{"d2", "d61", "d41"}));
    // The Seated record carries a 16-bit value at offset 10. Here it is the join tag plus 1144, so
    // the test also expects the tag issued to a to be 1.
    EXPECT_EQ(Record(a, DeskMsg::Seated).Reader().U16(10), 1u + 1144u) << "join tag and a 3-level ladder";
    EXPECT_NE(tags[&a], 0);
    const auto placed = net::LadderPlacement::Decode(Last(a, DeskMsg::Placed));
    EXPECT_EQ(placed.level, 1);
    EXPECT_EQ(placed.desk, 1);
    EXPECT_EQ(placed.seat, 1);
    EXPECT_EQ(placed.record.seats[0].player.name.Str(), "p1");
    // The watcher is in the room but never joins, so nothing from the ladder reaches it.
    EXPECT_TRUE(Take(watcher).empty()) << "who has not joined hears nothing of the ladder";

    Join(b);
    EXPECT_EQ(Take(b), (Strings{"d2", "d61", "d41", "d21"}));
    EXPECT_NE(tags[&b], tags[&a]);
    EXPECT_EQ(net::LadderPlacement::Decode(Last(b, DeskMsg::Placed)).seat, 2);
    // b's arrival reaches a as well, since both now share level 1, desk 1. b took seat 2.
    EXPECT_EQ(Take(a), (Strings{"d41", "g1", "d21"}));
    ExpectMirrorsMatch();

    Desk(a, DeskMsg::GameRunning, Pos(a));
    Desk(b, DeskMsg::GameRunning, Pos(b));
    // Both players report the game running. Each player and the watcher are then told once (r51)
    // that the desk is busy.
    EXPECT_EQ(Take(a), (Strings{"d22", "d45", "r51", "g6"})) << "no 24 at a ladder desk";
    EXPECT_EQ(Take(b), (Strings{"d22", "d45", "r51", "g6"}));
    EXPECT_EQ(Take(watcher), (Strings{"r51"}));
    auto list = room.DeskList();
    // The byte after the desk list's 4 + 8 header bytes and one more byte is read here. It is 1
    // while entry desk 1 plays.
    EXPECT_EQ(net::ByteReader(*list).U8(4 + 8 + 1), 1) << "entry desk 1 busy in the desk list";
    ExpectMirrorsMatch();

    Join(a);
    // a is still at its ladder desk, so a second join and a sit elsewhere are both answered with
    // nothing.
    Desk(a, DeskMsg::Sit, {}, 2);
    EXPECT_TRUE(Take(a).empty()) << "one ladder at a time";
}

TEST_F(ChallengeGroundTest, TheDecidedGameSendsTheWinnerUpAndTheLoserOut)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    FakeParticipant& watcher = Player();
    Join(a);
    Join(b);
    TakeAll();
    // ClientWins(a, b) makes b the winner: b is placed at level 2 and a gets d62, meaning a is
    // out.
    ClientWins(a, b);
    const Strings lost = Take(a);
    EXPECT_EQ(lost.back(), "d62");
    EXPECT_EQ(Last(a, DeskMsg::Lost).U8(0), 1);
    const Strings won = Take(b);
    EXPECT_NE(std::find(won.begin(), won.end(), "d46"), won.end());
    const auto placed = net::LadderPlacement::Decode(Last(b, DeskMsg::Placed));
    EXPECT_EQ(placed.level, 2);
    EXPECT_EQ(placed.desk, 1);
    // The watcher hears the desk turn busy (r51) and then free again (r52).
    EXPECT_EQ(Take(watcher), (Strings{"r51", "r52"}));
    EXPECT_FALSE(Entry().Has(a));
    // b is p2 because players are named in order of creation, and a is p1 as shown at its
    // placement. The 15 is 10 for the bout plus 5 for level 1.
    EXPECT_EQ(desks.ledger.records["p2"].points, 10 + 5) << "the bout and level 1";
    ExpectMirrorsMatch();

    // A drawn bout is followed by another at once: kind 11's level 1 has no draws, so
    // the decided game's 46 came after exactly one bout.
    Join(a);
    // Leaving the ladder by losing does not bar a from joining again.
    EXPECT_EQ(Take(a).front(), "d2") << "a loser may climb again";
}

TEST_F(ChallengeGroundTest, AClimbToTheTopByGamesAndAForfeit)
{
    std::vector<FakeParticipant*> p;
    for (int i = 0; i < 8; ++i)
        p.push_back(&Player());
    // Two level-1 games put two winners at level 2; its winner waits alone at level 3.
    auto climbTwo = [&](int first) {
        Join(*p[first]);
        Join(*p[first + 1]);
        Join(*p[first + 2]);
        Join(*p[first + 3]);
        // ClientWins(x, y) lets y win. p[first+1] and p[first+3] therefore win level 1, and
        // p[first+3] then wins level 2.
        ClientWins(*p[first], *p[first + 1]);
        ClientWins(*p[first + 2], *p[first + 3]);
        ClientWins(*p[first + 1], *p[first + 3]);
    };
    climbTwo(0);
    EXPECT_EQ(Entry().Book().Find(p[3]->Key())->level, 3);
    climbTwo(4);
    // After both climbs, p[3] and p[7] both wait at level 3 and are paired there.
    EXPECT_EQ(Entry().Book().OpponentOf(p[7]->Key()), p[3]->Key());
    TakeAll();
    Desk(*p[3], DeskMsg::GameRunning, Pos(*p[3]));
    Desk(*p[7], DeskMsg::GameRunning, Pos(*p[7]));
    // p[3] leaves its running game by forced exit. Advance(0ms) then runs what is already due, so
    // the forfeit is settled before the checks.
    Desk(*p[3], DeskMsg::ForcedExit, Pos(*p[3]));
    desks.clock.Advance(0ms);
    EXPECT_EQ(Take(*p[7]).back(), "d64");
    EXPECT_EQ(Take(*p[3]).back(), "d62") << "the leaver lost that game";
    // Both finalists earned 2 * 10 + 5 + 10 from their two won bouts at levels 1 and 2. The
    // forfeit then adds 15 + 50 for p8 with no bout played, and costs p4 20.
    EXPECT_EQ(desks.ledger.records["p8"].points, 2 * 10 + 5 + 10 + 15 + 50);
    EXPECT_EQ(desks.ledger.records["p4"].points, 2 * 10 + 5 + 10 - 20) << "the forced exit costs";
    for (FakeParticipant* q : p)
        EXPECT_FALSE(Entry().Has(*q));
}

TEST_F(ChallengeGroundTest, QueuesFillUntilTheFullHouseIsRefused)
{
    const net::Ladder ladder(levels);
    bool queued = false;
    // Joins, and decides the games of each level while the next one's queue has room,
    // until no place is left.
    for (int guard = 0; guard < 200 && Entry().Book().HasRoom(); ++guard) {
        Join(Player());
        for (int level = 1; level <= 2; ++level)
            for (int d = 1; d <= levels + 1 - level && Entry().Book().InQueue(level + 1, 5) == 0; ++d) {
                const auto m = Entry().Book().At(level, d, 1), c = Entry().Book().At(level, d, 2);
                if (m && c)
                    ClientWins(*players[m - 1], *players[c - 1]);
            }
        for (auto& q : players) {
            const Strings got = Take(*q);
            // d63 has to reach at least one player during the run, proving that some placement
            // went to a queue.
            queued |= std::find(got.begin(), got.end(), "d63") != got.end();
        }
        ExpectMirrorsMatch();
    }
    ASSERT_FALSE(Entry().Book().HasRoom());
    EXPECT_TRUE(queued);
    EXPECT_NE(Entry().Book().InQueue(3, 5), 0u);
    FakeParticipant& late = Player();
    Join(late);
    // With no room left, a late joiner gets only d3 and no placement.
    EXPECT_EQ(Take(late), (Strings{"d3"}));

    // Leaving a queue place gives it to the next of the line beyond the places, or frees it.
    const auto inQueue = Entry().Book().InQueue(3, 2);
    FakeParticipant& leaver = *players[inQueue - 1];
    Desk(leaver, DeskMsg::LeaveQueue, net::Encoded(net::QueuePosition{tags[&leaver], 3, 1}));
    EXPECT_TRUE(Entry().Has(leaver)) << "a place not his own";
    Desk(leaver, DeskMsg::LeaveQueue, net::Encoded(net::QueuePosition{tags[&leaver], 3, 2}));
    EXPECT_FALSE(Entry().Has(leaver));
    TakeAll();
    ExpectMirrorsMatch();
}

TEST_F(ChallengeGroundTest, LeavingFromEveryStateAndMessagesNotOfTheSendersPlace)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    Join(a);
    TakeAll();

    struct Case {
        const char* name;
        uint8_t id;
        std::vector<uint8_t> data;
    };
    const uint8_t tag = tags[&a];
    // Each entry changes one field of a's own position, or sends 3 bytes instead of 4. A
    // LeaveQueue from a seat holder is also refused. None of them may remove a.
    const Case wrong[] = {
        {"WrongTag", DeskMsg::LeaveSeat, {static_cast<uint8_t>(tag + 1), 1, 1, 1}},
        {"WrongLevel", DeskMsg::LeaveSeat, {tag, 2, 1, 1}},
        {"WrongDesk", DeskMsg::LeaveSeat, {tag, 1, 2, 1}},
        {"WrongSeat", DeskMsg::ForcedExit, {tag, 1, 1, 2}},
        {"Short", DeskMsg::LeaveSeat, {tag, 1, 1}},
        {"QueueExitFromASeat", DeskMsg::LeaveQueue, {tag, 1, 0}},
    };
    for (const Case& c : wrong) {
        Desk(a, c.id, c.data);
        EXPECT_TRUE(Entry().Has(a)) << c.name;
    }
    // b sends a's exact position, but the message still counts for nothing because its sender does
    // not hold that place.
    Desk(b, DeskMsg::LeaveSeat, {tag, 1, 1, 1});
    EXPECT_TRUE(Entry().Has(a)) << "another player's message";

    // 6 alone at a ladder desk.
    Desk(a, DeskMsg::LeaveSeat, Pos(a));
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(Entry().Book().At(1, 1, 1), 0u);

    // A drop in a running game: the one who stays wins by forfeit.
    Join(a);
    Join(b);
    Desk(a, DeskMsg::GameRunning, Pos(a));
    Desk(b, DeskMsg::GameRunning, Pos(b));
    TakeAll();
    // The connection of a drops mid-game. b wins by forfeit and moves to level 2, and p1 pays the
    // 20 a forced exit costs.
    room.Leave(a);
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(Entry().Book().Find(b.Key())->level, 2);
    EXPECT_EQ(desks.ledger.records["p1"].points, -20);
    TakeAll();
    ExpectMirrorsMatch();

    // A waiter beyond the level-1 seats leaves with 7.
    std::vector<FakeParticipant*> more;
    for (int i = 0; i < 7; ++i) {
        more.push_back(&Player());
        Join(*more.back());
    }
    FakeParticipant& waiter = *more.back();
    // The seventh newcomer finds no level-1 seat free, so it is answered d28 instead of a
    // placement. It then leaves the line with place 0, 0.
    EXPECT_EQ(Take(waiter), (Strings{"d2", "d28"}));
    Desk(waiter, DeskMsg::LeaveQueue, net::Encoded(net::QueuePosition{tags[&waiter], 0, 0}));
    EXPECT_FALSE(Entry().Has(waiter));
}

// A player leaves a ladder game whose deciding bout is over but not yet settled (that
// is one task later): the game is settled for the bout's winner first, and the leaver
// goes from the place it gave him.
struct EarlyLeave {
    const char* name;
    bool winnerLeaves;
    uint8_t deskMsg; // 0: the connection drops
    friend void PrintTo(const EarlyLeave& e, std::ostream* os) { *os << e.name; }
};

class DecidedThenLeftTest : public LadderFixture, public ::testing::WithParamInterface<EarlyLeave> {};

TEST_P(DecidedThenLeftTest, TheBoutsWinnerWinsTheGame)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    FakeParticipant& c = Player();
    FakeParticipant& d = Player();
    for (FakeParticipant* p : {&a, &b, &c, &d})
        Join(*p);
    // c against d is settled first, so d waits alone at level 2 for the winner of a against b.
    ClientWins(c, d);
    ASSERT_EQ(Entry().Book().Find(d.Key())->level, 2) << "d waits alone at level 2";
    Desk(a, DeskMsg::GameRunning, Pos(a));
    Desk(b, DeskMsg::GameRunning, Pos(b));
    // a reports the master side timed out and b the client side. This decides the bout for b, as
    // the point checks show, before any settlement runs.
    Game(a, GameMsg::MasterTimedOut);
    Game(b, GameMsg::ClientTimedOut);
    TakeAll();

    FakeParticipant& leaver = GetParam().winnerLeaves ? b : a;
    if (GetParam().deskMsg != 0)
        Desk(leaver, GetParam().deskMsg, Pos(leaver));
    else
        room.Leave(leaver);
    // The expected points are the same in every case. The pending settlement runs before the
    // leave, so b keeps 10 + 5, and a loses only the bout's 5 and pays no forced-exit cost.
    EXPECT_EQ(desks.ledger.records["p2"].points, 10 + 5) << "b won the bout and level 1";
    EXPECT_EQ(desks.ledger.records["p1"].points, -5) << "a lost the bout, and nothing more";
    EXPECT_EQ(Take(a).back(), "d62");
    EXPECT_FALSE(Entry().Has(a));
    const Strings atLevel2 = Take(d);
    // If b leaves, the settlement first seats him opposite d, and he leaves from there (d27, d42,
    // g2). If a leaves, b stays as d's opponent and d ends on d21.
    if (GetParam().winnerLeaves) {
        EXPECT_FALSE(Entry().Has(b));
        EXPECT_EQ(Entry().Book().OpponentOf(d.Key()), 0u);
        ASSERT_GE(atLevel2.size(), 3u);
        EXPECT_EQ(Strings(atLevel2.end() - 3, atLevel2.end()), (Strings{"d27", "d42", "g2"}))
            << "b sat down opposite d and left from there";
    } else {
        EXPECT_EQ(Entry().Book().OpponentOf(d.Key()), b.Key());
        EXPECT_EQ(atLevel2.back(), "d21");
    }
    // Running the clock after the leave must bring d nothing more. The settlement the leave forced
    // is not done a second time.
    desks.clock.Advance(0ms);
    EXPECT_TRUE(Take(d).empty()) << "nothing was left to settle";
    TakeAll();
    ExpectMirrorsMatch();
}

const EarlyLeave kEarlyLeaves[] = {
    {"WinnerLeavesHisSeat", true, DeskMsg::LeaveSeat},
    {"WinnerForcedExit", true, DeskMsg::ForcedExit},
    {"WinnerDrops", true, 0},
    {"LoserForcedExit", false, DeskMsg::ForcedExit},
    {"LoserDrops", false, 0},
};
INSTANTIATE_TEST_SUITE_P(Leaves, DecidedThenLeftTest, ::testing::ValuesIn(kEarlyLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

class HighLadderTest : public ChallengeGroundTest {
protected:
    // The fixture is built with 13 instead of its default. The test below names the result five
    // levels.
    HighLadderTest() : ChallengeGroundTest(13) {}
};

TEST_F(HighLadderTest, FiveLevelsAnswerTheirLadderState)
{
    FakeParticipant& a = Player();
    Join(a);
    EXPECT_EQ(Take(a), (Strings{"d2", "d61", "d41"}));
    // Same Seated check as at level 1, with 2660 in place of 1144.
    EXPECT_EQ(Record(a, DeskMsg::Seated).Reader().U16(10), 1u + 2660u);
    ExpectMirrorsMatch();
}

} // namespace
