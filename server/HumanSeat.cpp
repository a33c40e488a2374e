/*
 * Turns each Seat call into a frame delivered to the seated player's connection. Desk-level events
 * go out as desk messages, and game events are nested one level deeper under the desk game
 * message. A points change is written through the ledger first and reported to the player only
 * once it is stored.
 */
#include "server/HumanSeat.h"

#include "server/Cat.h"
#include "server/Ground.h"
#include "server/Log.h"

#include "net/ByteWriter.h"
#include "net/MsgIds.h"

namespace server {

net::SeatEntry HumanSeat::Occupant() const
{
    return {player_.Entry().player, 1, 0};
}

void HumanSeat::Desk(uint8_t id, std::span<const uint8_t> data)
{
    player_.Deliver(DeskMsgFrame(id, data));
}

void HumanSeat::Game(uint8_t id, std::span<const uint8_t> data)
{
    player_.Deliver(MakeNestedFrame({net::RoomMsg::Desk, net::DeskMsg::Game, id}, data));
}

void HumanSeat::Seated(const net::DeskRecord& desk) { Desk(net::DeskMsg::Seated, net::Encoded(desk)); }
void HumanSeat::GameStarting() { Desk(net::DeskMsg::GameStarting); }
void HumanSeat::GameRunning() { Desk(net::DeskMsg::GameRunning); }
void HumanSeat::ConfirmBouts() { Desk(net::DeskMsg::ConfirmBouts); }
void HumanSeat::NoGame() { Desk(net::DeskMsg::NoGame); }

void HumanSeat::OpponentEntered(const net::SeatEntry& opponent)
{
    Game(net::GameMsg::PlayerEntered, net::Encoded(opponent));
}

void HumanSeat::OpponentLeft(Role leaver)
{
    // The leaving role goes out as a single byte holding its enum value.
    const uint8_t role[] = {static_cast<uint8_t>(leaver)};
    Game(net::GameMsg::PlayerLeft, role);
}

void HumanSeat::BoutBegins(bool first)
{
    Game(first ? net::GameMsg::FirstBout : net::GameMsg::NextBout);
}

// Only who chose is sent; the choice itself is not passed on to the opponent.
void HumanSeat::OpponentChose(Role chooser, const Choice&)
{
    Game(chooser == Role::Master ? net::GameMsg::MasterChosen : net::GameMsg::ClientChosen);
}

void HumanSeat::TurnOver(const TurnResult& result) { Game(net::GameMsg::TurnResult, EncodeTurnResult(result)); }

void HumanSeat::BoutOver(const net::BoutResult& result) { Game(net::GameMsg::BoutOver, net::Encoded(result)); }

void HumanSeat::AddPoints(int32_t points, int32_t bouts)
{
    const std::string name = player_.Entry().player.name.Str();
    const std::optional<net::PlayerRecord> record = ledger_.Change(name, points, bouts);
    // When the ledger stores nothing, the player's record and client stay as they were and only a
    // log line is written.
    if (!record) {
        LogLine(Cat("points change of ", points, " not stored for a player"));
        return;
    }
    player_.SetRecord(*record);
    Desk(net::DeskMsg::PointsChanged, net::Encoded(*record));
}

} // namespace server
