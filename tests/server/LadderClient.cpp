/*
 * LadderClient is the test-side climber. It sends desk messages to the entry desk, reads records
 * while keeping a local copy of the ladder, and plays whole ladder games with server::Rules so
 * that the master wins. All reads go through ReadUntil, which hands each record to Take. Take
 * replaces the tag and ladder on Seated, applies ladder changes, and records the place on Placed.
 * Pos and LadderDesk are built from that place, so a Placed record must have been read before game
 * messages are sent.
 */
#include "LadderClient.h"

#include "server/Rules.h"

#include "net/ChallengeJoined.h"
#include "net/LadderPlacement.h"
#include "net/LadderPosition.h"
#include "net/LadderSeatNotice.h"
#include "net/MsgIds.h"

#include <gtest/gtest.h>

namespace servertest {

namespace {
// Enough for a whole game on a loaded machine; a test that waits this long has failed.
constexpr auto kPatience = 10'000ms;

// Only room desk records carry a desk message id, in their first data byte. Every other record
// yields 0.
uint8_t DeskId(const net::MsgRecord& m)
{
    return m.Id() == net::RoomMsg::Desk ? m.Data().U8(0) : 0;
}
} // namespace

LadderClient LadderClient::Enter(const ServerProcess& server, const std::string& name, size_t hall, int levels,
                                 uint8_t entry)
{
    // The aggregate is filled in field order: player, entry, levels, a tag of 0, and an empty
    // ladder of `levels` levels.
    return {GamePlayer::Enter(server, name, hall), entry, levels, 0, net::LadderState::Empty(levels)};
}

std::string LadderClient::Join()
{
    // Desk 0 of the entry desk is addressed. Reading stops at Seated or DeskFull, and the name of
    // the last record read is returned.
    player.conn->SendDesk(player.room, entry, 0, net::DeskMsg::Sit);
    const Strings got = ReadUntil([](const net::MsgRecord& m) {
        return DeskId(m) == net::DeskMsg::Seated || DeskId(m) == net::DeskMsg::DeskFull;
    });
    return got.empty() ? "" : got.back();
}

void LadderClient::Take(const net::MsgRecord& m)
{
    const uint8_t id = DeskId(m);
    // Desk payloads follow a 16-byte header.
    const net::ByteReader data = m.Reader().From(16);
    if (id == net::DeskMsg::Seated) {
        // Seated carries the join tag and the whole ladder, which replaces the local copy.
        const auto joined = net::ChallengeJoined::Decode(data, levels);
        tag = joined.joinTag;
        ladder = joined.ladder;
    } else if (id >= net::DeskMsg::LadderSeatTaken && id <= net::DeskMsg::LadderGameEnded) {
        // Ladder changes are applied in arrival order, and one that Apply rejects is a test
        // failure.
        EXPECT_TRUE(ladder.Apply(id, data)) << player.name << ": a change off the ladder, " << int(id);
    } else if (id == net::DeskMsg::Placed) {
        const auto placed = net::LadderPlacement::Decode(data);
        level = placed.level;
        desk = placed.desk;
        seat = placed.seat;
    }
}

Strings LadderClient::ReadUntil(const std::function<bool(const net::MsgRecord&)>& until)
{
    Strings names;
    while (auto r = player.conn->Receive(kPatience)) {
        const std::string n = RecordName(*r);
        // r15 and r16 records are dropped completely: they are not listed, not applied and not
        // kept as last.
        if (n == "r15" || n == "r16")
            continue;
        names.push_back(n);
        Take(*r);
        // Take runs before the record is moved into last, and `until` sees the stored copy.
        last = std::move(*r);
        if (until(last))
            return names;
    }
    // On timeout "(none)" is appended, so a caller checking the last name sees that the wanted
    // record is missing.
    ADD_FAILURE() << player.name << ": the awaited record never came after " << ::testing::PrintToString(names);
    names.push_back("(none)");
    return names;
}

Strings LadderClient::ReadUntil(const std::string& name)
{
    return ReadUntil([&](const net::MsgRecord& m) { return RecordName(m) == name; });
}

net::LadderState LadderClient::LadderBeforeSeating(const std::string& name)
{
    net::LadderState before = ladder;
    // Take has already applied each record when `until` runs. The snapshot is therefore refreshed
    // after every other record, and at the seating 41 it still holds the state before that 41.
    ReadUntil([&](const net::MsgRecord& m) {
        if (DeskId(m) == net::DeskMsg::LadderSeatTaken
            && net::LadderSeatNotice::Decode(m.Reader().From(16)).entry.player.name.Str() == name)
            return true;
        before = ladder;
        return false;
    });
    return before;
}

std::vector<uint8_t> LadderClient::Pos() const
{
    return net::Encoded(net::LadderPosition{tag, static_cast<uint8_t>(level), static_cast<uint8_t>(desk),
                                            static_cast<uint8_t>(seat)});
}

void LadderClient::Desk(uint8_t id, std::vector<uint8_t> data)
{
    player.conn->SendDesk(player.room, entry, 0, id, data);
}

uint8_t LadderClient::LadderDesk() const
{
    // The ladder desk number is derived from the level and desk of the last Placed record.
    return static_cast<uint8_t>(net::Ladder(levels).DeskNumber(level, desk));
}

void LadderClient::Game(uint8_t id, std::vector<uint8_t> data)
{
    // Game messages go to the ladder desk, unlike Desk, which uses desk 0 of the entry desk.
    player.conn->SendDesk(player.room, entry, LadderDesk(), id, data);
}

void MasterWinsLadderGame(LadderClient& m, LadderClient* c, uint8_t ladderKind)
{
    using server::Role;
    // The game type follows from the ladder kind and the master's level. A local Rules instance
    // tracks the bout to know when the server should end it.
    const net::GameFacts& game = *net::FindGame(net::Ladder::GameTypeOf(ladderKind, m.level));
    const auto rules = server::Rules::Make(game);
    rules->NewBout();
    m.Desk(net::DeskMsg::GameRunning, m.Pos());
    if (c)
        c->Desk(net::DeskMsg::GameRunning, c->Pos());
    m.ReadUntil("g6");
    if (c)
        c->ReadUntil("g6");
    // Each turn computes both choices and their outcome locally, sends them, and waits for the
    // record the outcome predicts. A mismatch with the server shows up as a ReadUntil timeout.
    for (uint32_t turn = 0; turn < 50; ++turn) {
        // The client answers each of the master's choices with one that loses, as a
        // robot told to lose does.
        const server::Choice master = rules->Any(Role::Master, turn);
        const server::Choice client = rules->Answer(Role::Client, master, false);
        const server::TurnOutcome outcome = rules->Turn(master, client);
        m.Game(net::GameMsg::MasterChoice, master.Encode(game, Role::Master));
        // A pass from the client's rules is sent as ClientTimedOut instead of a choice.
        if (c && client.IsPass())
            c->Game(net::GameMsg::ClientTimedOut);
        else if (c)
            c->Game(net::GameMsg::ClientChoice, client.Encode(game, Role::Client));
        const char* end = outcome.bout ? "g10" : "g35";
        m.ReadUntil(end);
        if (c)
            c->ReadUntil(end);
        if (outcome.bout) {
            EXPECT_TRUE(outcome.bout->masterWon && !outcome.bout->clientWon);
            return;
        }
    }
    // This failure is reached only if 50 turns pass without a bout decision.
    ADD_FAILURE() << "the master never won";
}

} // namespace servertest
