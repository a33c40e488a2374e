#pragma once
// Records a scripted room server sends, and the own player, for the room tests.
#include "net/ByteWriter.h"
#include "net/ChatRecord.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"
#include "net/PlayerEntry.h"
#include "net/RoomEntry.h"

#include <vector>

namespace roomtest {

inline constexpr uint32_t kRoomNumber = 0x01020304;

inline net::PlayerRecord Record(const char* name, int32_t points)
{
    net::PlayerRecord r;
    r.name = name;
    r.tally = 3;
    r.points = points;
    return r;
}

inline net::PlayerEntry Entry(const char* name, uint16_t key, int32_t points = 10)
{
    return {Record(name, points), key};
}

inline net::MsgRecord Msg(uint8_t id, std::vector<uint8_t> data = {})
{
    return net::MsgRecord::Build(id, data);
}

inline net::MsgRecord KeyMsg(uint16_t key)
{
    return Msg(net::RoomMsg::LoginAccepted, {static_cast<uint8_t>(key), static_cast<uint8_t>(key >> 8)});
}

inline net::MsgRecord PlayerMsg(uint8_t id, const net::PlayerEntry& entry)
{
    return Msg(id, net::Encoded(entry));
}

inline net::MsgRecord ChatMsg(uint16_t sender, uint16_t receiver, const char* text)
{
    net::ChatRecord chat;
    chat.lineType = static_cast<uint8_t>(net::ChatLine::Player);
    chat.sender = sender;
    chat.receiver = receiver;
    chat.text = text;
    return Msg(net::RoomMsg::Chat, net::Encoded(chat));
}

// A common room of game type 1 whose server listens on `port` of loopback.
inline net::RoomEntry RoomAt(uint16_t port)
{
    net::RoomEntry entry;
    entry.gameType = 1;
    entry.groundMode = 1;
    entry.hallNumber = 3;
    entry.roomId = 2;
    entry.address = "127.0.0.1";
    entry.port = port;
    entry.roomName = "\xc1\xc4\xcc\xec\xca\xd2"; // 聊天室 in GBK
    entry.roomNumber = kRoomNumber;
    return entry;
}

} // namespace roomtest
