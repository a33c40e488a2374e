/*
 * Keeps a ladder's desks and queue places together, decodes and encodes them as the desk records
 * followed directly by the queue entries, each count taken from the level count, and applies live
 * seat, queue and game messages. Each applied message reports which desk or queue place it
 * changed.
 */
#include "net/LadderState.h"

#include "net/LadderSeatNotice.h"
#include "net/MsgIds.h"
#include "net/QueueNotice.h"
#include "net/RecordArray.h"

namespace net {

LadderState LadderState::Empty(int levels)
{
    const Ladder ladder(levels);
    return {levels, std::vector<DeskRecord>(static_cast<size_t>(ladder.DeskCount())),
            std::vector<SeatEntry>(static_cast<size_t>(ladder.QueueCount()))};
}

LadderState LadderState::Decode(const ByteReader& r, int levels)
{
    const Ladder ladder(levels);
    const auto desks = static_cast<size_t>(ladder.DeskCount());
    // The queue entries start right after the last desk record, at D × DeskRecord::kSize.
    return {levels, DecodeRecords<DeskRecord>(r, desks),
            DecodeRecords<SeatEntry>(r.From(desks * DeskRecord::kSize), static_cast<size_t>(ladder.QueueCount()))};
}

void LadderState::Encode(ByteWriter w) const
{
    EncodeRecords(w, desks);
    // The writer is advanced past the desk records by the size of the vector actually held, so the
    // queue follows the desks as they are stored.
    EncodeRecords(w.From(desks.size() * DeskRecord::kSize), queue);
}

std::optional<LadderChange> LadderState::Apply(uint8_t id, const ByteReader& data)
{
    const Ladder ladder(levels);
    switch (id) {
    case DeskMsg::LadderSeatTaken:
    case DeskMsg::LadderSeatFreed: {
        const LadderSeatNotice n = LadderSeatNotice::Decode(data);
        const int g = ladder.DeskNumber(n.level, n.desk);
        // The desk number is also checked against desks.size(), because levels and the vectors are
        // separate fields and nothing here forces them to agree.
        if (g == 0 || static_cast<size_t>(g) > desks.size() || n.seat < 1 || n.seat > Ladder::kSeats)
            return std::nullopt;
        SeatEntry& seat = desks[static_cast<size_t>(g - 1)].seats[n.seat - 1u];
        // The seat is cleared first, so a freed seat is all zero and a taken seat holds only the
        // notice's entry with occupied set to 1.
        seat = {};
        if (id == DeskMsg::LadderSeatTaken) {
            seat = n.entry;
            seat.occupied = 1;
        }
        return LadderChange{LadderChange::Kind::Desk, g};
    }
    case DeskMsg::QueueJoined:
    case DeskMsg::QueueLeft: {
        const QueueNotice n = QueueNotice::Decode(data);
        const int q = ladder.QueuePlace(n.level, n.place);
        if (q == 0 || static_cast<size_t>(q) > queue.size())
            return std::nullopt;
        SeatEntry& place = queue[static_cast<size_t>(q - 1)];
        if (id == DeskMsg::QueueJoined) {
            place = n.entry;
            place.queueOccupied = 1;
        } else {
            // Leaving only clears queueOccupied and keeps the rest of the entry, unlike a freed
            // desk seat, which is zeroed.
            place.queueOccupied = 0;
        }
        return LadderChange{LadderChange::Kind::Queue, q};
    }
    case DeskMsg::LadderGameStarted:
    case DeskMsg::LadderGameEnded: {
        // These messages carry only the level at byte 0 and the desk at byte 1, with no seat.
        const int g = ladder.DeskNumber(data.U8(0), data.U8(1));
        if (g == 0 || static_cast<size_t>(g) > desks.size())
            return std::nullopt;
        desks[static_cast<size_t>(g - 1)].ladderState = id == DeskMsg::LadderGameStarted ? 1 : 0;
        return LadderChange{LadderChange::Kind::Desk, g};
    }
    default:
        return std::nullopt;
    }
}

} // namespace net
