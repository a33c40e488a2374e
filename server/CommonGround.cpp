/*
 * Runs a common room's 100 desks, owning the human seats it makes on sitting and mapping each
 * participant to at most one place. A desk message is turned into a typed desk call only after
 * checking that the sender sits where the message claims. As the desks' host it broadcasts seat
 * and game changes to the whole room, and it stands any human who did not answer the start. Robots
 * are made at construction, one per desk from desk 1, each in seat 1.
 */
#include "server/CommonGround.h"

#include "server/Cat.h"
#include "server/Log.h"

#include "net/DeskList.h"
#include "net/Games.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/SeatNotice.h"

#include <algorithm>

namespace server {

namespace {
// The small desk number of a common desk's game messages.
constexpr uint8_t kSmallDesk = 1;

OutFrame RoomFrame(uint8_t id, std::span<const uint8_t> data)
{
    return MakeOutFrame(net::MsgRecord::Build(id, data));
}
} // namespace

// Desks are made even for an unknown game type (with a null game), so the list still shows 100;
// robots come only with a known game and are capped at one per desk, so 150 robots fill desks 1 to
// 100.
CommonGround::CommonGround(GroundHost& host, uint32_t room, uint8_t gameType, size_t robots, const DeskServices& services)
    : host_(host), room_(room), services_(services)
{
    const net::GameFacts* game = net::FindGame(gameType);
    const std::string name = Cat("room ", room);
    for (uint8_t d = 1; d <= kDesks; ++d)
        desks_.push_back(std::make_unique<Desk>(d, net::SeatsPerDesk(gameType), game, static_cast<DeskHost&>(*this), services, name));
    if (!game)
        return;
    for (size_t i = 0; i < std::min<size_t>(robots, kDesks); ++i) {
        Desk& desk = *desks_[i];
        robots_.push_back(std::make_unique<RobotSeat>(static_cast<int>(i + 1), host_.RobotKey(), desk, 1, services));
        host_.JoinRobot(*robots_.back());
        desk.Sit(*robots_.back(), 1);
    }
}

// desks_ is declared before humans_ and robots_, so by default it would be destroyed after the
// seats it points at; clearing it here reverses that order.
CommonGround::~CommonGround()
{
    // Desks go first: a running session talks to its seats until it is gone.
    desks_.clear();
}

const Participant* CommonGround::At(uint8_t desk, uint8_t seat) const
{
    // Humans are found through their Place; robots have none, so the desk is asked who sits there
    // and the answer is compared with each robot.
    for (const auto& [who, place] : humans_)
        if (place.desk == desk && place.seat == seat)
            return who;
    for (const auto& robot : robots_)
        if (desk >= 1 && desk <= kDesks && desks_[desk - 1]->At(seat) == robot.get())
            return robot.get();
    return nullptr;
}

OutFrame CommonGround::DeskList() const
{
    std::vector<net::DeskRecord> desks;
    desks.reserve(kDesks);
    for (const auto& d : desks_)
        desks.push_back(d->Record());
    return RoomFrame(net::RoomMsg::DeskList, net::DeskList::EncodeCommon(desks));
}

void CommonGround::Ignored(const char* what) const
{
    LogLine(Cat("room ", room_, ": ignored ", what));
}

void CommonGround::OnDeskMsg(Participant& from, uint8_t desk, uint8_t subChannel, const net::RecordView& record)
{
    const auto it = humans_.find(&from);
    // Null for a sender who holds no seat in this room.
    const Place* place = it == humans_.end() ? nullptr : &it->second;
    const net::ByteReader data = record.Data();
    if (subChannel != 0) {
        // A game message needs the sender's own desk and small desk 1; place->desk is a valid
        // index because Sit checked its range.
        if (!place || place->desk != desk || subChannel != kSmallDesk)
            return Ignored("a game message for another desk");
        return desks_[desk - 1]->OnGameMsg(place->seat, record);
    }
    const uint8_t id = record.Id();
    if (id == net::DeskMsg::Sit) {
        // Sit carries (1, seat).
        if (data.Size() >= 2 && desk >= 1 && desk <= kDesks && !place)
            Sit(from, desk, data.U8(1));
        return;
    }
    // Leaving carries (1, seat); 22, 25 and 26 carry the seat.
    const bool leaving = id == net::DeskMsg::LeaveSeat || id == net::DeskMsg::ForcedExit;
    // For example, LeaveSeat with data (1, 3) checks byte 1 against seat 3, while GameRunning with
    // data (3) checks byte 0; the size check keeps the read inside the data.
    const size_t seatAt = leaving ? 1 : 0;
    if (!place || place->desk != desk || data.Size() <= seatAt || data.U8(seatAt) != place->seat)
        return Ignored(Cat("desk message ", static_cast<int>(id), " for a seat not the sender's").c_str());
    Desk& d = *desks_[desk - 1];
    switch (id) {
    case net::DeskMsg::LeaveSeat:
    case net::DeskMsg::ForcedExit:
        Stand(from);
        break;
    case net::DeskMsg::GameRunning:
        d.Answer(place->seat);
        break;
    case net::DeskMsg::NextBout:
        d.Continue(place->seat);
        break;
    case net::DeskMsg::StopBouts:
        d.Stop(place->seat);
        break;
    default:
        break;
    }
}

void CommonGround::Sit(Participant& who, uint8_t desk, uint8_t seat)
{
    // If the desk refuses, erasing the map entry destroys this seat.
    auto human = std::make_unique<HumanSeat>(who, services_.ledger);
    HumanSeat& s = *human;
    // Registered first: the desk may start a game, and its messages come back here.
    humans_[&who] = Place{desk, seat, std::move(human)};
    if (!desks_[desk - 1]->Sit(s, seat))
        humans_.erase(&who);
}

void CommonGround::Stand(const Participant& who)
{
    const auto it = humans_.find(&who);
    if (it == humans_.end())
        return;
    // The desk holds a pointer to the HumanSeat, so it is told first, and the seat is destroyed
    // only by the erase after.
    desks_[it->second.desk - 1]->Leave(it->second.seat);
    humans_.erase(&who);
}

void CommonGround::OnLeave(Participant& who)
{
    Stand(who);
}

void CommonGround::Unanswered(uint8_t desk, uint8_t seat)
{
    // A robot always answers in the end; it never leaves its desk.
    const auto it = std::find_if(humans_.begin(), humans_.end(),
                                 [&](const auto& h) { return h.second.desk == desk && h.second.seat == seat; });
    // Stand goes through Desk::Leave, re-entering the desk that made this call.
    if (it != humans_.end())
        Stand(*it->first);
}

void CommonGround::SeatTaken(uint8_t desk, uint8_t seat, const net::SeatEntry& entry)
{
    host_.Broadcast(RoomFrame(net::RoomMsg::SeatTaken, net::Encoded(net::SeatNotice{desk, seat, entry})));
}

void CommonGround::SeatFreed(uint8_t desk, uint8_t seat)
{
    // A freed seat is sent with an empty entry.
    host_.Broadcast(RoomFrame(net::RoomMsg::SeatFreed, net::Encoded(net::SeatNotice{desk, seat, {}})));
}

void CommonGround::GameStarted(uint8_t desk)
{
    // The start and end notices carry only the desk number, one byte.
    const uint8_t data[] = {desk};
    host_.Broadcast(RoomFrame(net::RoomMsg::GameStarted, data));
}

void CommonGround::GameEnded(uint8_t desk)
{
    const uint8_t data[] = {desk};
    host_.Broadcast(RoomFrame(net::RoomMsg::GameEnded, data));
}

} // namespace server
