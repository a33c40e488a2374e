/*
 * Routes a challenge room's desk messages to its entry desks. They are made one per desk number
 * only when the ladder kind is known, and otherwise the list stays empty. A join checks every desk
 * first, so a sender already on any of them is refused. Every other message goes straight to the
 * named desk, and leaving the room leaves all of them.
 */
#include "server/ChallengeGround.h"

#include "server/Cat.h"
#include "server/Log.h"

#include "net/DeskList.h"
#include "net/MsgIds.h"
#include "net/MsgRecord.h"

#include <algorithm>

namespace server {

ChallengeGround::ChallengeGround(GroundHost& host, uint32_t room, uint8_t ladderKind, const DeskServices& services)
    : room_(room)
{
    const net::LadderKindFacts* kind = net::FindLadderKind(ladderKind);
    if (!kind)
        return;
    for (uint8_t d = 1; d <= kEntryDesks; ++d)
        desks_.push_back(std::make_unique<EntryDesk>(d, *kind, host, services, Cat("room ", room, " entry desk ", static_cast<int>(d))));
}

const EntryDesk* ChallengeGround::At(uint8_t desk) const
{
    // Desk 0, or a number past the vector (which is empty without a ladder kind), gives null; desk
    // 1 is desks_[0].
    return desk >= 1 && desk <= desks_.size() ? desks_[desk - 1].get() : nullptr;
}

OutFrame ChallengeGround::DeskList() const
{
    // Always 100 entries; with no ladders every entry keeps its value-initialized state.
    std::vector<net::EntryDeskEntry> entries(kEntryDesks);
    for (size_t i = 0; i < desks_.size(); ++i)
        entries[i].state = desks_[i]->Busy() ? 1 : 0;
    return MakeOutFrame(net::MsgRecord::Build(net::RoomMsg::DeskList, net::DeskList::EncodeChallenge(entries)));
}

void ChallengeGround::OnDeskMsg(Participant& from, uint8_t desk, uint8_t subChannel, const net::RecordView& record)
{
    if (desk < 1 || desk > kEntryDesks)
        return LogLine(Cat("room ", room_, ": ignored a message for no entry desk"));
    const bool join = subChannel == 0 && record.Id() == net::DeskMsg::Sit;
    if (desks_.empty()) {
        if (join)
            from.Deliver(DeskMsgFrame(net::DeskMsg::DeskFull));
        return;
    }
    // The range check above has run, and a non-empty desks_ holds all 100 desks, so desk - 1
    // indexes within it.
    EntryDesk& entry = *desks_[desk - 1];
    if (!join)
        return entry.OnDeskMsg(from, subChannel, record);
    if (std::any_of(desks_.begin(), desks_.end(), [&](const auto& d) { return d->Has(from); }))
        return LogLine(Cat("room ", room_, ": ignored a join from a player already on a ladder"));
    entry.Join(from);
}

void ChallengeGround::OnLeave(Participant& who)
{
    for (auto& d : desks_)
        d->Leave(who);
}

} // namespace server
