#pragma once
// One frame to a client, u32 L | the L bytes of a record, built once and shared by
// every connection it is sent to (a room's fan-out copies nothing).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace net {
class MsgRecord;
}

namespace server {

using OutFrame = std::shared_ptr<const std::vector<uint8_t>>;

OutFrame MakeOutFrame(std::span<const uint8_t> record);
OutFrame MakeOutFrame(const net::MsgRecord& record);
// Records nested one in another, written at once: `ids` outermost first, `data` the
// innermost record's (room message 100 around a desk message around a game message).
// An empty frame (length 0) when the whole does not fit one record.
OutFrame MakeNestedFrame(std::initializer_list<uint8_t> ids, std::span<const uint8_t> data);

} // namespace server
