/*
 * Opens real room windows for end-to-end tests and brings them into their rooms. A hall list is
 * searched for the first room of a matching hall, and a CHallClient window is made for it beside
 * the others in one top widget. EnterRooms then drives all the windows together on one shared
 * manual clock: each stage advances the clock by one room timer period and waits for every
 * window's answer before the next stage is ticked.
 */
#include "RoomWindows.h"

#include "RoomServerRun.h"

#include "platform/testing/ManualClock.h"
#include "roomclient/DeskGridView.h"
#include "roomclient/GameDeskGround.h"
#include "roomclient/HallClient.h"
#include "roomclient/RoomSession.h"

#include <QWidget>

#include <functional>
#include <utility>

std::optional<net::RoomEntry> FirstRoomOf(const net::HallList& halls, net::GroundMode mode, uint8_t gameType)
{
    for (const net::HallEntry& hall : halls.halls)
        if (hall.hall.groundMode == static_cast<uint8_t>(mode) && hall.hall.gameType == gameType && !hall.rooms.empty())
            return net::RoomEntry::From(hall.hall, hall.rooms.front());
    return std::nullopt;
}

CHallClient* OpenRoomWindow(CHallClientOwner& owner, const net::RoomEntry& entry, const net::PlayerRecord& me,
                            QWidget& top, int index)
{
    auto* room = new CHallClient(&owner);
    room->SetRoomEntry(entry);
    room->Create(&top, QRect(index * 650, 0, 640, 510), 122);
    room->SetMyInfo(me);
    return room;
}

QString EnterRooms(platform::ManualClock& clock, const std::vector<CHallClient*>& rooms)
{
    const auto view = [](const CHallClient* room) {
        return qobject_cast<CDeskGridView*>(room->DeskGround()->Client());
    };
    const std::vector<std::pair<const char*, std::function<bool(const CHallClient*)>>> answers{
        {"room login", [](const CHallClient* r) { return r->Session()->IsLoggedIn(); }},
        {"player list", [](const CHallClient* r) { return !r->Session()->Players().empty(); }},
        {"desk list", [&](const CHallClient* r) { return view(r) && view(r)->HasDeskList(); }}};
    for (const auto& [what, answered] : answers) {
        clock.Advance(CRoomSession::kTimerPeriod);
        for (const CHallClient* room : rooms)
            if (!Until([&] { return answered(room); }))
                return QStringLiteral("no %1").arg(QString::fromLatin1(what));
    }
    return {};
}
