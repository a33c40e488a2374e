/*
 * Serves one client's room connection. The first byte of each payload picks the channel: room
 * records are checked and dispatched by id, while desk bytes go on to the room's ground. The
 * envelope target picks the room and binds the session to it on the first frame. Login admits a
 * player only while his lobby session is live from the same address; Leave, also run on close,
 * takes him out of the room.
 */
#include "server/RoomSession.h"

#include "server/CheckRecord.h"
#include "server/Log.h"

#include "net/ByteWriter.h"
#include "net/DeskBytes.h"
#include "net/Envelope.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <stdexcept>

namespace server {

namespace {
constexpr uint8_t kRoomChannel = static_cast<uint8_t>(net::Channel::Room);
constexpr uint8_t kDeskChannel = static_cast<uint8_t>(net::Channel::Desk);
} // namespace

EnvelopeRules RoomSession::Rules()
{
    // Allows one channel byte plus at least a record header, at most the channel byte plus 0xFFFF
    // bytes, and only the Room envelope kind.
    return {static_cast<uint32_t>(net::kEnvelopeSize + 1 + net::kRecordHeaderSize),
            static_cast<uint32_t>(net::kEnvelopeSize + 1 + 0xFFFF),
            1u << static_cast<uint32_t>(net::EnvelopeKind::Room)};
}

RoomSession::RoomSession(ServerContext& context, Hall& hall, Link& link) : context_(context), hall_(hall), link_(link) {}

bool RoomSession::Throttled(const InFrame& frame) const
{
    const net::ByteReader r(frame.payload);
    // Desk traffic and room chat are throttled; no other room message is.
    return r.U8(0) == kDeskChannel || (r.U8(0) == kRoomChannel && r.U8(1) == net::RoomMsg::Chat);
}

bool RoomSession::OnFrame(const InFrame& frame)
{
    Room* room = hall_.Find(frame.target);
    // An unknown room is always rejected; once bound, a frame for a different room is rejected
    // too.
    if (!room || (room_ && room != room_))
        return false;
    room_ = room;
    const std::span<const uint8_t> bytes = std::span(frame.payload).subspan(1);
    switch (frame.payload[0]) {
    case kRoomChannel: {
        const std::optional<net::RecordView> record = CheckRecord(bytes);
        return record && OnRoomMsg(*record);
    }
    case kDeskChannel:
        return OnDeskBytes(bytes);
    default:
        return false;
    }
}

bool RoomSession::OnRoomMsg(const net::RecordView& record)
{
    switch (record.Id()) {
    case net::RoomMsg::Login:
        return Login(record);
    case net::RoomMsg::PlayerListRequest:
        // Requests made before login are ignored, except the desk list, which gets
        // DeskListMissing.
        if (inRoom_)
            room_->SendPlayerList(*this);
        return true;
    case net::RoomMsg::DeskListRequest:
        if (inRoom_)
            Deliver(room_->DeskList());
        else
            Reply(net::RoomMsg::DeskListMissing);
        return true;
    case net::RoomMsg::Chat:
        // A malformed chat line is logged but still accepted.
        if (inRoom_ && !room_->Chat(*this, record.Data()))
            LogLine("chat line refused from " + link_.Address());
        return true;
    case net::RoomMsg::Leave:
        Leave();
        return true;
    case kThrowingMsg:
        if (context_.testHooks)
            throw std::runtime_error("test message");
        return true;
    default:
        return true;
    }
}

bool RoomSession::OnDeskBytes(std::span<const uint8_t> bytes)
{
    // Desk bytes need a login and at least the two bytes that come before the record, which
    // DeskBytes reads as desk and subchannel.
    if (!inRoom_ || bytes.size() < 2)
        return false;
    const net::DeskBytes desk{net::ByteReader(bytes)};
    // The record after those two bytes must be well formed, or the frame is refused.
    if (!CheckRecord(bytes.subspan(2)))
        return false;
    room_->OnDeskMsg(*this, desk.Desk(), desk.SubChannel(), desk.Record());
    return true;
}

bool RoomSession::Login(const net::RecordView& record)
{
    // Only the name is taken from the client's player record; the stored record supplies the rest.
    if (record.DataLength() < net::PlayerRecord::kSize)
        return false;
    if (inRoom_)
        return true;
    const std::string name = net::PlayerRecord::Decode(record.Data()).name.Str();
    // The room login carries no password: only a live lobby session vouches for it.
    if (!context_.online.LiveFrom(name, link_.Address()))
        return false;
    const std::optional<net::PlayerRecord> stored = context_.Record(name);
    const std::optional<uint16_t> key = room_->NextKey();
    // A name with no stored record returns false; a full room is answered with RoomFull and
    // accepted.
    if (!stored)
        return false;
    if (!key) {
        Reply(net::RoomMsg::RoomFull);
        return true;
    }
    // The entry is set before Join, because Join announces it and files the player under its key.
    entry_ = {*stored, *key};
    inRoom_ = true;
    link_.LoggedIn();
    uint8_t data[2];
    net::ByteWriter(data).U16(0, *key);
    Reply(net::RoomMsg::LoginAccepted, data);
    room_->Join(*this);
    LogLine("room " + std::to_string(room_->Number()) + " login " + link_.Address());
    return true;
}

void RoomSession::Leave()
{
    if (!inRoom_)
        return;
    // Cleared first, so a repeated Leave or OnClosed does nothing.
    inRoom_ = false;
    room_->Leave(*this);
}

void RoomSession::Reply(uint8_t id, std::span<const uint8_t> data)
{
    link_.Send(MakeOutFrame(net::MsgRecord::Build(id, data)));
}

void RoomSession::OnClosed() { Leave(); }

} // namespace server
