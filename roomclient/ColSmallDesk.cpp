/*
 * Copies a desk record's seats, and its ladder state reduced to 0 or 1, onto a ladder desk.
 */
#include "roomclient/ColSmallDesk.h"

void CColSmallDesk::SetFromDeskRecord(const net::DeskRecord& record)
{
    for (int seat = 1; seat <= kMaxSeats; ++seat)
        SetSeatEntry(seat, record.seats[seat - 1]);
    SetState(record.ladderState != 0 ? 1 : 0);
}
