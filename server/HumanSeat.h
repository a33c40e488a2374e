#pragma once
// A player on the room connection at a desk: the seat's calls become desk messages
// (game messages inside desk message 20), points go through the ledger.
#include "server/Ledger.h"
#include "server/Participant.h"
#include "server/Seat.h"

namespace server {

class HumanSeat : public Seat {
public:
    HumanSeat(Participant& player, Ledger& ledger) : player_(player), ledger_(ledger) {}

    net::SeatEntry Occupant() const override;
    void Seated(const net::DeskRecord& desk) override;
    void GameStarting() override;
    void GameRunning() override;
    void ConfirmBouts() override;
    void NoGame() override;
    void OpponentEntered(const net::SeatEntry& opponent) override;
    void OpponentLeft(Role leaver) override;
    void BoutBegins(bool first) override;
    void OpponentChose(Role chooser, const Choice& choice) override;
    void TurnOver(const TurnResult& result) override;
    void BoutOver(const net::BoutResult& result) override;
    void AddPoints(int32_t points, int32_t bouts) override;

protected:
    void Desk(uint8_t id, std::span<const uint8_t> data = {});
    void Game(uint8_t id, std::span<const uint8_t> data = {});

private:

    Participant& player_;
    Ledger& ledger_;
};

} // namespace server
