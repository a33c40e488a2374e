#pragma once
// A challenge ladder as desk message 2 carries it: D desk records, then Q seat
// entries of the waiting queues (D and Q from the ladder's levels).
#include "net/DeskRecord.h"
#include "net/Ladder.h"

#include <optional>
#include <vector>

namespace net {

// What a live ladder message changed: ladder desk g or queue place q (1-based).
struct LadderChange {
    enum class Kind { Desk, Queue };
    Kind kind;
    int number;
    friend bool operator==(const LadderChange&, const LadderChange&) = default;
};

struct LadderState {
    int levels = 0;
    std::vector<DeskRecord> desks; // ladder desk g is desks[g - 1]
    std::vector<SeatEntry> queue;  // queue place q is queue[q - 1]

    // An empty state of `levels` levels: every desk and place present and zero.
    static LadderState Empty(int levels);
    static LadderState Decode(const ByteReader& r, int levels);
    void Encode(ByteWriter w) const;
    // Applies desk message `id` (41 to 46) with its data; a level, desk, seat or
    // place that is not on this ladder changes nothing and yields none.
    std::optional<LadderChange> Apply(uint8_t id, const ByteReader& data);
    size_t Size() const { return desks.size() * DeskRecord::kSize + queue.size() * SeatEntry::kSize; }
    friend bool operator==(const LadderState&, const LadderState&) = default;
};

} // namespace net
