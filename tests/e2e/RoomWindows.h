#pragma once
// Room windows of the real client on the real server, as the main window opens them:
// the first room of a hall of one ground mode and game type, a window placed side by
// side with the others, and the room's login, player list and desk list, each asked
// for on the room's timer after the answer before it.
#include "net/HallList.h"
#include "net/PlayerRecord.h"
#include "net/RoomEntry.h"

#include <QString>

#include <optional>
#include <vector>

class CHallClient;
class CHallClientOwner;
class QWidget;

namespace platform {
class ManualClock;
}

// The first room of the first hall with `mode` and `gameType`; nullopt when none.
std::optional<net::RoomEntry> FirstRoomOf(const net::HallList& halls, net::GroundMode mode, uint8_t gameType);

// The room window of `entry` for the player `me`, the `index`th from the left in `top`.
CHallClient* OpenRoomWindow(CHallClientOwner& owner, const net::RoomEntry& entry, const net::PlayerRecord& me,
                            QWidget& top, int index);

// Runs the rooms' timers on `clock` until every window has its login, player list and
// desk list; what did not come, empty when all did.
QString EnterRooms(platform::ManualClock& clock, const std::vector<CHallClient*>& rooms);
