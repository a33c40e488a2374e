/*
 * Treats the hall list as a flat run of hall records, each followed by its rooms. Decode, Encode
 * and Size all follow this same layout.
 */
#include "net/HallList.h"

namespace net {

HallList HallList::Decode(const ByteReader& data)
{
    HallList list;
    size_t offset = 0;
    // The loop ends when less than a whole hall record remains; any trailing bytes are ignored.
    while (offset + HallRecord::kSize <= data.Size()) {
        HallEntry entry{HallRecord::Decode(data.From(offset)), {}};
        offset += HallRecord::kSize;
        // At most roomCount rooms are read, fewer if the data runs out, and the next hall starts
        // right where the rooms stopped.
        for (uint16_t i = 0; i < entry.hall.roomCount && offset + RoomRecord::kSize <= data.Size(); ++i) {
            entry.rooms.push_back(RoomRecord::Decode(data.From(offset)));
            offset += RoomRecord::kSize;
        }
        list.halls.push_back(std::move(entry));
    }
    return list;
}

void HallList::Encode(ByteWriter w) const
{
    size_t offset = 0;
    for (const HallEntry& entry : halls) {
        HallRecord hall = entry.hall;
        // The count written always comes from the vector, whatever roomCount the entry held.
        hall.roomCount = static_cast<uint16_t>(entry.rooms.size());
        hall.Encode(w.From(offset));
        offset += HallRecord::kSize;
        for (const RoomRecord& room : entry.rooms) {
            room.Encode(w.From(offset));
            offset += RoomRecord::kSize;
        }
    }
}

size_t HallList::Size() const
{
    size_t size = 0;
    // Encode writes exactly this many bytes, so the writer given to it needs at least this size.
    for (const HallEntry& entry : halls)
        size += HallRecord::kSize + entry.rooms.size() * RoomRecord::kSize;
    return size;
}

} // namespace net
