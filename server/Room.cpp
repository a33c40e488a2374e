/*
 * Keeps one room's members, their keys and the set who have received the player list, and routes
 * frames among them. Arrivals and departures are announced only to members in listed_, while
 * Broadcast and chat reach every member. Robots join through JoinRobot and are counted apart, so
 * they take no capacity. The ground is created in the constructor and is told of each leaver
 * before he is removed.
 */
#include "server/Room.h"

#include "net/ByteWriter.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <algorithm>

namespace server {

namespace {
OutFrame EntryFrame(uint8_t id, const net::PlayerEntry& entry)
{
    return MakeOutFrame(net::MsgRecord::Build(id, net::Encoded(entry)));
}
} // namespace

Room::Room(const RoomConfig& config, const DeskServices& services) : config_(config)
{
    // The ground may list robots at once: made once the room's lists exist.
    ground_ = Ground::Make(config, *this, services);
}

std::optional<uint16_t> Room::NextKey() const
{
    // Capacity counts humans only: capacity 100 with 103 members, 3 of them robots, still admits
    // one more. The key-map limit leaves FreshKey a free nonzero key to find.
    if (players_.size() - robots_ >= config_.capacity || keys_.size() >= 0xFFFF)
        return std::nullopt;
    return FreshKey();
}

uint16_t Room::FreshKey() const
{
    // Keys are not reused at once, so a late line never reaches a newcomer by mistake.
    uint16_t key = lastKey_;
    // Scans forward from the last key handed out, wrapping from 65535 to 0 and skipping 0 and keys
    // in use.
    do
        key = static_cast<uint16_t>(key + 1);
    while (key == 0 || keys_.count(key));
    lastKey_ = key;
    return key;
}

void Room::Join(Participant& who)
{
    // Announced before he is added, so the newcomer receives no entry about himself.
    TellListed(EntryFrame(net::RoomMsg::PlayerEntered, who.Entry()));
    players_.push_back(&who);
    keys_[who.Key()] = &who;
}

void Room::JoinRobot(Participant& robot)
{
    Join(robot);
    ++robots_;
}

void Room::Leave(Participant& who)
{
    const auto it = std::find(players_.begin(), players_.end(), &who);
    if (it == players_.end())
        return;
    // The ground frees his seats while he is still a member.
    ground_->OnLeave(who);
    // He is taken out of every list before the announcement, so only the remaining listed members
    // hear it.
    players_.erase(it);
    keys_.erase(who.Key());
    listed_.erase(&who);
    TellListed(EntryFrame(net::RoomMsg::PlayerLeft, who.Entry()));
}

void Room::SendPlayerList(Participant& asker)
{
    if (std::find(players_.begin(), players_.end(), &asker) == players_.end())
        return;
    std::vector<net::PlayerEntry> entries;
    entries.reserve(players_.size());
    for (const Participant* p : players_)
        entries.push_back(p->Entry());
    asker.Deliver(MakeOutFrame(net::MsgRecord::Build(net::RoomMsg::PlayerList, net::PlayerEntry::EncodeList(entries))));
    // Marked as listed only after the list is delivered, so later 15 and 16 frames follow the list
    // without overlapping it.
    listed_.insert(&asker);
}

bool Room::Chat(Participant& from, const net::ByteReader& r)
{
    // Line type 1, a text length that covers the rest exactly, a NUL at its end.
    const size_t t = r.U16(6);
    // Example: a 5-byte text needs Size equal to kHeaderSize + 5 with a NUL as the last byte; a
    // length of zero or above 512 fails.
    if (r.Size() < net::ChatRecord::kHeaderSize || r.U8(0) != static_cast<uint8_t>(net::ChatLine::Player) || t == 0
        || t > kMaxChatText || net::ChatRecord::kHeaderSize + t != r.Size() || r.U8(r.Size() - 1) != 0)
        return false;
    net::ChatRecord line = net::ChatRecord::Decode(r);
    // Whatever sender the client wrote is replaced by this member's key.
    line.sender = from.Key();
    const OutFrame frame = MakeOutFrame(net::MsgRecord::Build(net::RoomMsg::Chat, net::Encoded(line)));
    if (line.receiver == 0) {
        // The sender shows his own line himself.
        BroadcastExcept(frame, &from);
        return true;
    }
    // A private line to an unknown key, or to oneself, is dropped but still counts as well formed.
    const auto it = keys_.find(line.receiver);
    if (it != keys_.end() && it->second != &from)
        it->second->Deliver(frame);
    return true;
}

void Room::Broadcast(const OutFrame& frame) { BroadcastExcept(frame, nullptr); }

void Room::TellListed(const OutFrame& frame)
{
    for (Participant* p : players_)
        if (listed_.count(p))
            p->Deliver(frame);
}

void Room::BroadcastExcept(const OutFrame& frame, const Participant* except)
{
    for (Participant* p : players_)
        if (p != except)
            p->Deliver(frame);
}

} // namespace server
