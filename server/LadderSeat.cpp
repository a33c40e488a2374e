/*
 * Tells a ladder player he is seated with one placement record: level, desk, seat and desk record.
 */
#include "server/LadderSeat.h"

#include "net/LadderPlacement.h"
#include "net/MsgIds.h"

namespace server {

void LadderSeat::Seated(const net::DeskRecord& desk)
{
    Desk(net::DeskMsg::Placed, net::Encoded(net::LadderPlacement{level_, desk_, seat_, desk}));
}

} // namespace server
