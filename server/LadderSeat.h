#pragma once
// A player at a ladder desk: as at a common desk, except that taking the seat is told
// with desk message 61 (level, desk of that level, seat and the desk record).
#include "server/HumanSeat.h"

namespace server {

class LadderSeat : public HumanSeat {
public:
    LadderSeat(Participant& player, Ledger& ledger, uint8_t level, uint8_t desk, uint8_t seat)
        : HumanSeat(player, ledger), level_(level), desk_(desk), seat_(seat)
    {
    }

    void Seated(const net::DeskRecord& desk) override;

private:
    uint8_t level_;
    uint8_t desk_;
    uint8_t seat_;
};

} // namespace server
