/*
 * Builds each outgoing frame once into a shared buffer: a u32 record size, then the record bytes,
 * optionally as records nested inside one another.
 */
#include "server/OutFrame.h"

#include "net/ByteWriter.h"
#include "net/MsgRecord.h"

namespace server {

OutFrame MakeOutFrame(std::span<const uint8_t> record)
{
    auto bytes = std::make_shared<std::vector<uint8_t>>(4 + record.size());
    net::ByteWriter w(*bytes);
    w.U32(0, static_cast<uint32_t>(record.size()));
    w.Copy(4, record);
    return bytes;
}

OutFrame MakeOutFrame(const net::MsgRecord& record) { return MakeOutFrame(record.Bytes()); }

OutFrame MakeNestedFrame(std::initializer_list<uint8_t> ids, std::span<const uint8_t> data)
{
    // Each id adds one header; for example, two ids around 10 data bytes with header size h give
    // 10 + 2h bytes for the outermost record.
    size_t size = data.size() + ids.size() * net::kRecordHeaderSize; // of the outermost record
    // No ids, or outermost data longer than kMaxDataLength, gives the empty frame; the ids check
    // comes first, so the subtraction cannot wrap.
    if (ids.size() == 0 || size - net::kRecordHeaderSize > net::kMaxDataLength)
        return MakeOutFrame(std::span<const uint8_t>{});
    auto bytes = std::make_shared<std::vector<uint8_t>>(4 + size);
    net::ByteWriter w(*bytes);
    w.U32(0, static_cast<uint32_t>(size));
    size_t at = 4;
    for (const uint8_t id : ids) {
        w.U8(at, id);
        // Each record's length covers everything after its own header, so it shrinks by one header
        // at each level inward.
        w.U16(at + 2, static_cast<uint16_t>(size - net::kRecordHeaderSize));
        at += net::kRecordHeaderSize;
        size -= net::kRecordHeaderSize;
    }
    w.Copy(at, data);
    return bytes;
}

} // namespace server
