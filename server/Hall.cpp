/*
 * Builds one Room per room record of a hall entry and looks rooms up by room number.
 */
#include "server/Hall.h"

namespace server {

Hall::Hall(const net::HallEntry& entry, size_t roomCapacity, const DeskServices& services, const RobotCounts& robots)
    : record_(entry.hall)
{
    for (const net::RoomRecord& r : entry.rooms) {
        // A per-room robot count from the catalog overrides the server-wide option, and
        // try_emplace keeps the first room of a repeated number.
        const auto count = robots.find(r.roomNumber);
        const RoomConfig config{r.roomNumber, entry.hall.groundMode, entry.hall.gameType, roomCapacity,
                                count == robots.end() ? services.options.robots : count->second};
        rooms_.try_emplace(r.roomNumber, std::make_unique<Room>(config, services));
    }
}

Room* Hall::Find(uint32_t roomNumber)
{
    const auto it = rooms_.find(roomNumber);
    return it == rooms_.end() ? nullptr : it->second.get();
}

} // namespace server
