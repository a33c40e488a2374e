#pragma once
// The 100 entry desks of a challenge room, each with its own ladder of the room's
// ladder kind. A player climbs at one entry desk of a room at a time.
#include "server/EntryDesk.h"
#include "server/Ground.h"

#include <memory>
#include <vector>

namespace server {

class ChallengeGround : public Ground {
public:
    static constexpr uint8_t kEntryDesks = 100;

    // A kind outside the ladder kinds has no ladders: every join is answered "desk full".
    ChallengeGround(GroundHost& host, uint32_t room, uint8_t ladderKind, const DeskServices& services);

    OutFrame DeskList() const override;
    void OnDeskMsg(Participant& from, uint8_t desk, uint8_t subChannel, const net::RecordView& record) override;
    void OnLeave(Participant& who) override;

    // Entry desk `desk` (1-based); null out of range or without ladders.
    const EntryDesk* At(uint8_t desk) const;

private:
    uint32_t room_;
    std::vector<std::unique_ptr<EntryDesk>> desks_;
};

} // namespace server
