#pragma once
// A challenge room with fake players and the clock run by hand, for ladder tests:
// joining, desk and game messages by place, and every player's ladder rebuilt from his
// 2 and 41-46 (ExpectMirrorsMatch compares it with the server's).
#include "server/ChallengeGround.h"
#include "server/Room.h"

#include "FakeParticipant.h"
#include "RecordName.h"
#include "ShownLadder.h"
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

namespace servertest {

using Strings = std::vector<std::string>;
namespace DeskMsg = net::DeskMsg;
namespace GameMsg = net::GameMsg;

class LadderFixture : public ::testing::Test {
protected:
    explicit LadderFixture(uint8_t ladderKind = 11, server::RobotPlay play = server::RobotPlay::Random)
        : kind(ladderKind), levels(net::FindLadderKind(ladderKind)->levels), desks(play),
          room({201, static_cast<uint8_t>(net::GroundMode::Challenge), ladderKind, 100}, desks.services)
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
            names.push_back(RecordName(m));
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
            if (RecordName(m) == "d" + std::to_string(id))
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
        desks.clock.Advance(std::chrono::milliseconds(0));
    }

    uint8_t kind;
    int levels;
    servertest::TestDesks desks;
    server::Room room;
    std::vector<std::unique_ptr<FakeParticipant>> players;
    std::map<FakeParticipant*, std::vector<net::MsgRecord>> last;
    std::map<FakeParticipant*, net::LadderState> mirrors;
    std::map<FakeParticipant*, uint8_t> tags;
};

} // namespace servertest
