// Challenge ladders with fake players and the clock run by hand: joining, placements,
// waiting queues, decided games, leaving from every state, the full house, points;
// every player's ladder rebuilt from his 2 and 41-46 must match the server's.
#include "server/ChallengeGround.h"
#include "server/Room.h"

#include "FakeParticipant.h"
#include "TestDesks.h"

#include "net/ChallengeJoined.h"
#include "net/HallRecord.h"
#include "net/LadderPlacement.h"
#include "net/LadderPosition.h"
#include "net/MsgIds.h"
#include "net/QueueNotice.h"
#include "net/QueuePosition.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using servertest::FakeParticipant;
using Strings = std::vector<std::string>;
namespace DeskMsg = net::DeskMsg;
namespace GameMsg = net::GameMsg;

// "r51" a room message, "d61" a desk message, "g1" a game message in desk message 20.
std::string Name(const net::MsgRecord& m)
{
    if (m.Id() != net::RoomMsg::Desk)
        return "r" + std::to_string(m.Id());
    const uint8_t desk = m.Data().U8(0);
    if (desk != DeskMsg::Game)
        return "d" + std::to_string(desk);
    return "g" + std::to_string(m.Reader().U8(16));
}

// What a client shows of a queue place: a place whose flag is off is empty.
net::LadderState Shown(net::LadderState s)
{
    for (net::SeatEntry& e : s.queue)
        if (!e.queueOccupied)
            e = {};
    return s;
}

class ChallengeGroundTest : public ::testing::Test {
protected:
    explicit ChallengeGroundTest(uint8_t kind = 11)
        : levels(net::FindLadderKind(kind)->levels),
          room({201, static_cast<uint8_t>(net::GroundMode::Challenge), kind, 100}, desks.services)
    {
    }

    // A new player in the room, not yet joined.
    FakeParticipant& Player()
    {
        const auto n = static_cast<uint16_t>(players.size() + 1);
        players.push_back(std::make_unique<FakeParticipant>("p" + std::to_string(n), n, 100));
        room.Join(*players.back());
        Take(*players.back());
        return *players.back();
    }
    const server::ChallengeGround& Ground() { return static_cast<const server::ChallengeGround&>(room.GetGround()); }
    const server::EntryDesk& Entry(uint8_t entry = 1) { return *Ground().At(entry); }

    // What arrived since the last call, by name; the player's ladder follows 2 and 41-46.
    Strings Take(FakeParticipant& p)
    {
        Strings names;
        last[&p] = p.Take();
        for (const net::MsgRecord& m : last[&p]) {
            // Players entering the room aside.
            if (m.Id() != net::RoomMsg::Desk && m.Id() != net::RoomMsg::GameStarted && m.Id() != net::RoomMsg::GameEnded)
                continue;
            names.push_back(Name(m));
            if (m.Id() != net::RoomMsg::Desk)
                continue;
            const uint8_t id = m.Data().U8(0);
            if (id == DeskMsg::Seated) {
                const auto joined = net::ChallengeJoined::Decode(m.Reader().From(16), levels);
                tags[&p] = joined.joinTag;
                mirrors[&p] = joined.ladder;
            } else if (id >= DeskMsg::LadderSeatTaken && id <= DeskMsg::LadderGameEnded) {
                EXPECT_TRUE(mirrors[&p].Apply(id, m.Reader().From(16))) << "a change off the ladder: " << int(id);
            }
        }
        return names;
    }
    void TakeAll()
    {
        for (auto& p : players)
            Take(*p);
    }
    // The first desk message `id` of the player's last records.
    const net::MsgRecord& Record(FakeParticipant& p, uint8_t id)
    {
        for (const auto& m : last[&p])
            if (Name(m) == "d" + std::to_string(id))
                return m;
        ADD_FAILURE() << "no desk message " << int(id);
        static const net::MsgRecord none(16);
        return none;
    }
    // Its data, from offset 16.
    net::ByteReader Last(FakeParticipant& p, uint8_t id) { return Record(p, id).Reader().From(16); }
    void ExpectMirrorsMatch(uint8_t entry = 1)
    {
        const net::LadderState server = Shown(Entry(entry).State());
        for (auto& p : players) {
            if (!Entry(entry).Has(*p))
                continue;
            const net::LadderState mine = Shown(mirrors[p.get()]);
            for (size_t g = 0; g < server.desks.size(); ++g)
                EXPECT_EQ(mine.desks[g], server.desks[g]) << p->Entry().player.name.Str() << "'s ladder desk " << g + 1;
            for (size_t q = 0; q < server.queue.size(); ++q)
                EXPECT_EQ(mine.queue[q], server.queue[q]) << p->Entry().player.name.Str() << "'s queue place " << q + 1;
        }
    }

    void Desk(FakeParticipant& p, uint8_t id, std::vector<uint8_t> data = {}, uint8_t entry = 1)
    {
        const auto record = net::MsgRecord::Build(id, data);
        room.OnDeskMsg(p, entry, 0, net::RecordView(record.Reader()));
    }
    void Game(FakeParticipant& p, uint8_t id, std::vector<uint8_t> data = {})
    {
        const auto at = Entry().Book().Find(p.Key());
        const auto record = net::MsgRecord::Build(id, data);
        room.OnDeskMsg(p, 1, static_cast<uint8_t>(net::Ladder(levels).DeskNumber(at->level, at->desk)),
                       net::RecordView(record.Reader()));
    }
    // The join tag of the player's last 2, taken or not.
    uint8_t Tag(FakeParticipant& p)
    {
        for (const server::OutFrame& f : p.frames) {
            const net::ByteReader r(*f);
            if (r.U8(4) == net::RoomMsg::Desk && r.U8(4 + 8) == DeskMsg::Seated)
                tags[&p] = r.U8(4 + 16);
        }
        return tags[&p];
    }
    // The player's own place as his 6, 9 and 22 carry it.
    std::vector<uint8_t> Pos(FakeParticipant& p)
    {
        const auto at = Entry().Book().Find(p.Key());
        return net::Encoded(net::LadderPosition{Tag(p), static_cast<uint8_t>(at->level), static_cast<uint8_t>(at->desk),
                                                static_cast<uint8_t>(at->seat)});
    }
    void Join(FakeParticipant& p) { Desk(p, DeskMsg::Sit); }
    // Both players of a desk answer 21, then the master passes: the client wins.
    void ClientWins(FakeParticipant& master, FakeParticipant& client)
    {
        Desk(master, DeskMsg::GameRunning, Pos(master));
        Desk(client, DeskMsg::GameRunning, Pos(client));
        Game(master, GameMsg::MasterTimedOut);
        Game(client, GameMsg::ClientTimedOut);
        desks.clock.Advance(0ms);
    }

    int levels;
    servertest::TestDesks desks;
    server::Room room;
    std::vector<std::unique_ptr<FakeParticipant>> players;
    std::map<FakeParticipant*, std::vector<net::MsgRecord>> last;
    std::map<FakeParticipant*, net::LadderState> mirrors;
    std::map<FakeParticipant*, uint8_t> tags;
};

TEST_F(ChallengeGroundTest, JoiningAnswersTheLadderAndPlacesAtLevelOne)
{
    FakeParticipant& a = Player();
    FakeParticipant& b = Player();
    FakeParticipant& watcher = Player();
    Join(a);
    EXPECT_EQ(Take(a), (Strings{"d2", "d61", "d41"}));
    EXPECT_EQ(Record(a, DeskMsg::Seated).Reader().U16(10), 1u + 1144u) << "join tag and a 3-level ladder";
    EXPECT_NE(tags[&a], 0);
    const auto placed = net::LadderPlacement::Decode(Last(a, DeskMsg::Placed));
    EXPECT_EQ(placed.level, 1);
    EXPECT_EQ(placed.desk, 1);
    EXPECT_EQ(placed.seat, 1);
    EXPECT_EQ(placed.record.seats[0].player.name.Str(), "p1");
    EXPECT_TRUE(Take(watcher).empty()) << "who has not joined hears nothing of the ladder";

    Join(b);
    EXPECT_EQ(Take(b), (Strings{"d2", "d61", "d41", "d21"}));
    EXPECT_NE(tags[&b], tags[&a]);
    EXPECT_EQ(net::LadderPlacement::Decode(Last(b, DeskMsg::Placed)).seat, 2);
    EXPECT_EQ(Take(a), (Strings{"d41", "g1", "d21"}));
    ExpectMirrorsMatch();

    Desk(a, DeskMsg::GameRunning, Pos(a));
    Desk(b, DeskMsg::GameRunning, Pos(b));
    EXPECT_EQ(Take(a), (Strings{"d22", "d45", "r51", "g6"})) << "no 24 at a ladder desk";
    EXPECT_EQ(Take(b), (Strings{"d22", "d45", "r51", "g6"}));
    EXPECT_EQ(Take(watcher), (Strings{"r51"}));
    auto list = room.DeskList();
    EXPECT_EQ(net::ByteReader(*list).U8(4 + 8 + 1), 1) << "entry desk 1 busy in the desk list";
    ExpectMirrorsMatch();

    Join(a);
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
    ClientWins(a, b);
    const Strings lost = Take(a);
    EXPECT_EQ(lost.back(), "d62");
    EXPECT_EQ(Last(a, DeskMsg::Lost).U8(0), 1);
    const Strings won = Take(b);
    EXPECT_NE(std::find(won.begin(), won.end(), "d46"), won.end());
    const auto placed = net::LadderPlacement::Decode(Last(b, DeskMsg::Placed));
    EXPECT_EQ(placed.level, 2);
    EXPECT_EQ(placed.desk, 1);
    EXPECT_EQ(Take(watcher), (Strings{"r51", "r52"}));
    EXPECT_FALSE(Entry().Has(a));
    EXPECT_EQ(desks.ledger.records["p2"].points, 10 + 5) << "the bout and level 1";
    ExpectMirrorsMatch();

    // A drawn bout is followed by another at once: kind 11's level 1 has no draws, so
    // the decided game's 46 came after exactly one bout.
    Join(a);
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
        ClientWins(*p[first], *p[first + 1]);
        ClientWins(*p[first + 2], *p[first + 3]);
        ClientWins(*p[first + 1], *p[first + 3]);
    };
    climbTwo(0);
    EXPECT_EQ(Entry().Book().Find(p[3]->Key())->level, 3);
    climbTwo(4);
    EXPECT_EQ(Entry().Book().OpponentOf(p[7]->Key()), p[3]->Key());
    TakeAll();
    Desk(*p[3], DeskMsg::GameRunning, Pos(*p[3]));
    Desk(*p[7], DeskMsg::GameRunning, Pos(*p[7]));
    Desk(*p[3], DeskMsg::ForcedExit, Pos(*p[3]));
    desks.clock.Advance(0ms);
    EXPECT_EQ(Take(*p[7]).back(), "d64");
    EXPECT_EQ(Take(*p[3]).back(), "d62") << "the leaver lost that game";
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
            queued |= std::find(got.begin(), got.end(), "d63") != got.end();
        }
        ExpectMirrorsMatch();
    }
    ASSERT_FALSE(Entry().Book().HasRoom());
    EXPECT_TRUE(queued);
    EXPECT_NE(Entry().Book().InQueue(3, 5), 0u);
    FakeParticipant& late = Player();
    Join(late);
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
    EXPECT_EQ(Take(waiter), (Strings{"d2", "d28"}));
    Desk(waiter, DeskMsg::LeaveQueue, net::Encoded(net::QueuePosition{tags[&waiter], 0, 0}));
    EXPECT_FALSE(Entry().Has(waiter));
}

class HighLadderTest : public ChallengeGroundTest {
protected:
    HighLadderTest() : ChallengeGroundTest(13) {}
};

TEST_F(HighLadderTest, FiveLevelsAnswerTheirLadderState)
{
    FakeParticipant& a = Player();
    Join(a);
    EXPECT_EQ(Take(a), (Strings{"d2", "d61", "d41"}));
    EXPECT_EQ(Record(a, DeskMsg::Seated).Reader().U16(10), 1u + 2660u);
    ExpectMirrorsMatch();
}

} // namespace
