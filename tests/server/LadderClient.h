#pragma once
// A climber of the real server's challenge ladders for loopback tests: a GamePlayer at
// one entry desk, who keeps his own copy of the ladder from his 2 and every 41-46 in
// the order they arrive, his join tag and his place from 61.
#include "GamePlayer.h"

#include "net/LadderState.h"

#include <functional>

namespace servertest {

struct LadderClient {
    GamePlayer player;
    uint8_t entry = 1;
    int levels = 0;
    uint8_t tag = 0;
    net::LadderState ladder;
    int level = 0, desk = 0, seat = 0; // from the last 61

    // `name` in the first room of challenge hall `hall`, of a ladder of `levels` levels.
    static LadderClient Enter(const ServerProcess& server, const std::string& name, size_t hall, int levels,
                              uint8_t entry = 1);

    // Desk message 1 at the entry desk; the answer, 2 (the ladder taken in) or 3.
    std::string Join();
    // Reads up to and including the first record `until` accepts (or the record named
    // so); 41-46 are applied on the way, 61 sets the place. The names read; the last
    // one is not the wanted one when nothing more came within a generous wait.
    Strings ReadUntil(const std::function<bool(const net::MsgRecord&)>& until);
    Strings ReadUntil(const std::string& name);
    // The ladder as it was just before the 41 that seats `name`.
    net::LadderState LadderBeforeSeating(const std::string& name);

    // Tag, level, desk and seat, as 6, 9 and 22 carry them.
    std::vector<uint8_t> Pos() const;
    void Desk(uint8_t id, std::vector<uint8_t> data = {});
    // A game message to his ladder desk.
    void Game(uint8_t id, std::vector<uint8_t> data = {});
    uint8_t LadderDesk() const;

    net::MsgRecord last{16}; // the last record read

private:
    void Take(const net::MsgRecord& m);
};

// The players of a ladder desk answer 21 and play until the bout is decided: the
// master (seat 1) wins every turn. Without `client` a robot told to lose plays there.
// Both have read through their 10.
void MasterWinsLadderGame(LadderClient& master, LadderClient* client, uint8_t ladderKind);

} // namespace servertest
