#pragma once
// What a record read back from the server is, in a short name: "r51" a room message,
// "d21" a desk message, "g35" a game message carried in desk message 20.
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <string>

namespace servertest {

inline std::string RecordName(const net::MsgRecord& m)
{
    if (m.Id() != net::RoomMsg::Desk)
        return "r" + std::to_string(m.Id());
    const uint8_t desk = m.Data().U8(0);
    return desk == net::DeskMsg::Game ? "g" + std::to_string(m.Reader().U8(16)) : "d" + std::to_string(desk);
}

} // namespace servertest
