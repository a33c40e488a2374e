/*
 * Builds the ground for a room from its configured mode and frames desk payloads as room desk
 * messages.
 */
#include "server/Ground.h"

#include "server/ChallengeGround.h"
#include "server/CommonGround.h"
#include "server/Room.h"

#include "net/HallRecord.h"
#include "net/MsgIds.h"

namespace server {

std::unique_ptr<Ground> Ground::Make(const RoomConfig& room, GroundHost& host, const DeskServices& services)
{
    if (room.groundMode == static_cast<uint8_t>(net::GroundMode::Challenge))
        return std::make_unique<ChallengeGround>(host, room.number, room.gameType, services);
    // Every mode other than challenge lands here, and only common grounds receive the room's robot
    // count.
    return std::make_unique<CommonGround>(host, room.number, room.gameType, room.robots, services);
}

OutFrame DeskMsgFrame(uint8_t deskId, std::span<const uint8_t> data)
{
    return MakeNestedFrame({net::RoomMsg::Desk, deskId}, data);
}

} // namespace server
