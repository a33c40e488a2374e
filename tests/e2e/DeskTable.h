#pragma once
// The real server with a room window for each of a few players, all in a common room
// of one game: logged in, with the player list and the desk list in, ready to sit.
// Shared by the end-to-end desk tests and the pick-latency benchmark.
#include "DeskPlayer.h"
#include "RoomServerRun.h"

#include "net/Games.h"

#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>
#include <vector>

namespace platform {
class ManualClock;
}

class DeskTable {
public:
    explicit DeskTable(platform::ManualClock& clock) : clock_(clock) {}

    // The server with `options` and the players' room windows side by side in one top
    // window; runs the rooms' timers on the clock. What went wrong, empty when nothing.
    QString Open(uint8_t gameType, const QStringList& options, std::initializer_list<const char*> names);
    // Waits for the start notice, runs its seconds and waits for the first bout to open
    // in the players' dialogs.
    QString Start(const std::vector<DeskPlayer*>& seated);

    const net::GameFacts& Game() const { return game_; }
    const std::vector<std::unique_ptr<DeskPlayer>>& Players() const { return players_; }

private:
    platform::ManualClock& clock_;
    net::GameFacts game_{};
    std::unique_ptr<RoomServerRun> server_;
    QWidget top_;
    std::vector<std::unique_ptr<DeskPlayer>> players_;
};
