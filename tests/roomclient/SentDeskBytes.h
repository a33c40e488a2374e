#pragma once
// What a desk client sent, as the ground hands it up: one desk message or game message
// each, read back into its desk, sub-channel, record id and data.
#include "roomclient/GameDeskGround.h"

#include "net/ByteReader.h"

#include <QObject>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

struct SentDesk {
    uint8_t desk;
    uint8_t subChannel;
    uint8_t id;
    std::vector<uint8_t> data;
    friend bool operator==(const SentDesk&, const SentDesk&) = default;
};

inline void PrintTo(const SentDesk& o, std::ostream* os)
{
    *os << "desk " << int(o.desk) << " sub " << int(o.subChannel) << " id " << int(o.id) << " data";
    for (uint8_t b : o.data)
        *os << ' ' << int(b);
}

// Records every block `ground` sends into `sent`.
inline void RecordSent(CGameDeskGround* ground, std::vector<SentDesk>& sent)
{
    QObject::connect(ground, &CGameDeskGround::DeskBytesToSend, [&sent](const uint8_t* data, uint16_t size) {
        const net::ByteReader r(std::span(data, size));
        sent.push_back({r.U8(0), r.U8(1), r.U8(2), {data + std::min<size_t>(size, 10), data + size}});
    });
}
