#pragma once
// A player at a desk as the desk sees him: typed calls for what happens at the desk.
// A human seat turns them into frames on the room connection; a robot seat answers
// through the desk's own calls. The desk never knows which one it has.
#include "server/Choice.h"
#include "server/Rules.h"

#include "net/BoutResult.h"
#include "net/DeskRecord.h"
#include "net/SeatEntry.h"

#include <cstdint>

namespace server {

class Seat {
public:
    virtual ~Seat() = default;

    // The player's entry on a desk record (occupied set).
    virtual net::SeatEntry Occupant() const = 0;

    // Desk messages: 2 seat given with the desk record, 21, 22, 24, 27.
    virtual void Seated(const net::DeskRecord& desk) = 0;
    virtual void GameStarting() = 0;
    virtual void GameRunning() = 0;
    virtual void ConfirmBouts() = 0;
    virtual void NoGame() = 0;

    // Game messages: 1, 2, 6 or 7, 33 or 34, 35, 10.
    virtual void OpponentEntered(const net::SeatEntry& opponent) = 0;
    virtual void OpponentLeft(Role leaver) = 0;
    virtual void BoutBegins(bool first) = 0;
    // `chooser` has chosen; what he chose is for robots only, never for the wire.
    virtual void OpponentChose(Role chooser, const Choice& choice) = 0;
    virtual void TurnOver(const TurnResult& result) = 0;
    virtual void BoutOver(const net::BoutResult& result) = 0;

    // Points and bouts won change (desk message 11 to a human).
    virtual void AddPoints(int32_t points, int32_t bouts) = 0;
};

} // namespace server
