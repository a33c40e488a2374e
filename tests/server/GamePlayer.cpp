/*
 * Builds loopback players for the real server's game tests. Enter logs a name into the lobby,
 * retrying while an earlier session still holds it, then opens a room connection. Desk and Game
 * send on that connection with 0 or 1 in the third field. Expect reads records into got for Points
 * and GameData to decode. StartGame drives two players through seating and the start handshake in
 * the order the server answers.
 */
#include "GamePlayer.h"

#include "net/MsgIds.h"
#include "net/PlayerRecord.h"

#include <gtest/gtest.h>

#include <thread>

namespace servertest {

GamePlayer GamePlayer::Enter(const ServerProcess& server, const std::string& name, size_t hall)
{
    // (hall + 1) * 100 + 1 is the hall's first room: hall 0 gives room 101, hall 2 gives room 301.
    GamePlayer p{name, static_cast<uint32_t>((hall + 1) * 100 + 1), std::make_unique<TestClient>(server.LobbyPort()),
                 nullptr, {}};
    int reason = p.lobby->LobbyLogin(name, name);
    // The previous test's sessions end as the server notices their connections close.
    for (int i = 0; i < 100 && reason == 6; ++i) {
        std::this_thread::sleep_for(20ms);
        reason = p.lobby->LobbyLogin(name, name);
    }
    EXPECT_EQ(reason, 0) << name;
    p.conn = std::make_unique<TestClient>(server.RoomPort(hall));
    EXPECT_TRUE(p.conn->RoomLogin(p.room, name)) << name;
    return p;
}

void GamePlayer::Desk(uint8_t id, std::vector<uint8_t> data, uint8_t desk)
{
    conn->SendDesk(room, desk, 0, id, data);
}

void GamePlayer::Game(uint8_t id, std::vector<uint8_t> data, uint8_t desk)
{
    conn->SendDesk(room, desk, 1, id, data);
}

void GamePlayer::Expect(const Strings& names)
{
    got.clear();
    Strings seen;
    // Stops after as many kept records as names, or when Receive yields nothing; a shortfall then
    // shows in the comparison.
    while (seen.size() < names.size()) {
        auto r = conn->Receive();
        if (!r)
            break;
        const std::string n = RecordName(*r);
        // r15 and r16 are neither counted nor kept, so got's indexes match the positions in names.
        if (n == "r15" || n == "r16")
            continue;
        seen.push_back(n);
        got.push_back(std::move(*r));
    }
    EXPECT_EQ(seen, names) << name;
}

int32_t GamePlayer::Points(size_t i) const
{
    // The player record starts 16 bytes into record i; at() throws on an index past got.
    return net::PlayerRecord::Decode(got.at(i).Reader().From(16)).points;
}

int32_t GamePlayer::LobbyPoints()
{
    const auto r = lobby->ReceiveId(net::LobbyMsg::PlayerRecordChanged);
    EXPECT_TRUE(r) << name;
    // Without a record the failure is already reported and 0 stands in for the points.
    return r ? net::PlayerRecord::Decode(r->Data()).points : 0;
}

net::DeskRecord StartGame(GamePlayer& m, GamePlayer& c)
{
    m.Desk(net::DeskMsg::Sit, {1, 1});
    m.Expect({"d2", "r41"});
    c.Expect({"r41"});
    c.Desk(net::DeskMsg::Sit, {1, 2});
    c.Expect({"d2", "r41", "d21"});
    // The client's first record, d2, carries the desk record; an empty got yields a default record
    // instead of reading past the end.
    const net::DeskRecord seated = c.got.empty() ? net::DeskRecord{} : net::DeskRecord::Decode(c.got[0].Reader().From(16));
    m.Expect({"r41", "g1", "d21"});
    m.Desk(net::DeskMsg::GameRunning, {1});
    c.Desk(net::DeskMsg::GameRunning, {2});
    for (GamePlayer* p : {&m, &c})
        p->Expect({"d22", "r51", "d24", "g6"});
    return seated;
}

} // namespace servertest
