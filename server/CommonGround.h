#pragma once
// The 100 desks of a common room. A player holds at most one seat per room; a taken
// seat is refused without an answer, as clients expect. Desk and game messages reach
// the desk of the sender's own seat as typed calls; anything out of place is ignored
// and logged. Robots sit alone at the first desks, waiting for an opponent.
#include "server/Desk.h"
#include "server/DeskServices.h"
#include "server/Ground.h"
#include "server/HumanSeat.h"
#include "server/RobotSeat.h"

#include <map>
#include <memory>
#include <vector>

namespace server {

class CommonGround : public Ground, private DeskHost {
public:
    static constexpr uint8_t kDesks = 100;

    CommonGround(GroundHost& host, uint32_t room, uint8_t gameType, size_t robots, const DeskServices& services);
    ~CommonGround() override;

    OutFrame DeskList() const override;
    void OnDeskMsg(Participant& from, uint8_t desk, uint8_t subChannel, const net::RecordView& record) override;
    void OnLeave(Participant& who) override;

    // Who sits at desk (1-based) and seat (1-based); null when free or out of range.
    const Participant* At(uint8_t desk, uint8_t seat) const;
    const Desk& DeskAt(uint8_t desk) const { return *desks_.at(desk - 1); }

private:
    struct Place {
        uint8_t desk = 0;
        uint8_t seat = 0;
        std::unique_ptr<HumanSeat> human;
    };

    void Sit(Participant& who, uint8_t desk, uint8_t seat);
    void Stand(const Participant& who);
    void Ignored(const char* what) const;

    void SeatTaken(uint8_t desk, uint8_t seat, const net::SeatEntry& entry) override;
    void SeatFreed(uint8_t desk, uint8_t seat) override;
    void GameStarted(uint8_t desk) override;
    void GameEnded(uint8_t desk) override;
    void Unanswered(uint8_t desk, uint8_t seat) override;

    GroundHost& host_;
    uint32_t room_;
    const DeskServices& services_;
    std::vector<std::unique_ptr<Desk>> desks_;
    std::map<const Participant*, Place> humans_;
    std::vector<std::unique_ptr<RobotSeat>> robots_;
};

} // namespace server
