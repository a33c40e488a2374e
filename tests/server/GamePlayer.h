#pragma once
// A player of the real server's games for loopback tests: a lobby session and one
// room connection, desk and game messages sent with the net/ codecs, and what arrives
// read as short names ("r51" room message, "d21" desk message, "g35" game message).
#include "RecordName.h"
#include "ServerProcess.h"
#include "TestClient.h"

#include "net/DeskRecord.h"
#include "net/MsgRecord.h"

#include <memory>
#include <string>
#include <vector>

namespace servertest {

using Strings = std::vector<std::string>;

struct GamePlayer {
    std::string name;
    uint32_t room = 0;
    std::unique_ptr<TestClient> lobby;
    std::unique_ptr<TestClient> conn;
    std::vector<net::MsgRecord> got;  // the last Expect's records

    // `name` (password: the name) logged in to the lobby and the first room of hall `hall`.
    static GamePlayer Enter(const ServerProcess& server, const std::string& name, size_t hall);

    void Desk(uint8_t id, std::vector<uint8_t> data, uint8_t desk = 1);
    void Game(uint8_t id, std::vector<uint8_t> data = {}, uint8_t desk = 1);
    // The next records are exactly these (players entering and leaving the room aside).
    void Expect(const Strings& names);
    net::ByteReader GameData(size_t i) const { return got.at(i).Reader().From(24); }
    // The points of the player record in desk message 11 number i.
    int32_t Points(size_t i) const;
    // The points of the record the lobby session was told of next (27).
    int32_t LobbyPoints();
};

// Both seated at desk 1 (`master` first) and through the start handshake: the first
// bout runs. The desk record the client was seated with.
net::DeskRecord StartGame(GamePlayer& master, GamePlayer& client);

} // namespace servertest
