/*
 * Builds message records, either into raw new[] blocks for pointer-based callers or into
 * MsgRecord, which owns exactly its bytes, and reads a record's data bounded by both its declared
 * length and its received size.
 */
#include "net/MsgRecord.h"

#include <algorithm>
#include <utility>

namespace net {

uint16_t BuildMsg(uint8_t** out, uint8_t id, size_t n, const void* data)
{
    // *out must be empty so that a block it already holds is neither overwritten nor lost.
    if (out == nullptr || *out != nullptr || (data == nullptr && n != 0) || n > kMaxDataLength)
        return 0;
    const size_t size = n + kRecordHeaderSize;
    // The () value-initialises the block, which is what leaves bytes 1 and 4 to 7 zero.
    auto* block = new uint8_t[size]();
    block[0] = id;
    // The 16-bit length is written little-endian, low byte at offset 2 and high byte at offset 3.
    block[2] = static_cast<uint8_t>(n);
    block[3] = static_cast<uint8_t>(n >> 8);
    if (n > 0)
        std::copy_n(static_cast<const uint8_t*>(data), n, block + kRecordHeaderSize);
    *out = block;
    // This cannot overflow, because n ≤ 65527 keeps the size at or below 65535.
    return static_cast<uint16_t>(size);
}

bool FreeMsg(uint8_t** out)
{
    if (out == nullptr || *out == nullptr)
        return false;
    delete[] *out;
    *out = nullptr;
    return true;
}

MsgRecord::MsgRecord(size_t size) : bytes_(size ? new uint8_t[size]() : nullptr), size_(size) {}

MsgRecord::MsgRecord(MsgRecord&& other) noexcept
    : bytes_(std::move(other.bytes_)), size_(std::exchange(other.size_, 0))
{
}

MsgRecord& MsgRecord::operator=(MsgRecord&& other) noexcept
{
    bytes_ = std::move(other.bytes_);
    // The unique_ptr frees this record's old bytes, and the source is left empty with size 0.
    size_ = std::exchange(other.size_, 0);
    return *this;
}

MsgRecord MsgRecord::Build(uint8_t id, std::span<const uint8_t> data)
{
    if (data.size() > kMaxDataLength)
        return {};
    MsgRecord record(kRecordHeaderSize + data.size());
    ByteWriter w(record.MutableBytes());
    w.U8(0, id);
    w.U16(2, static_cast<uint16_t>(data.size()));
    w.Copy(kRecordHeaderSize, data);
    return record;
}

ByteReader MsgRecord::DeclaredData() const
{
    const ByteReader data = Data();
    // With a declared length of 10 but only 6 data bytes received, this yields 6 bytes; with 4
    // declared and 6 received, it yields 4.
    return ByteReader(data.Bytes().first(std::min<size_t>(DataLength(), data.Size())));
}

} // namespace net
