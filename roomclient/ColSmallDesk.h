#pragma once
// A desk of a challenge ladder: two chairs in a 120 x 120 cell of the ladder canvas,
// labelled with its ladder desk number, its state the ladder's own state byte.
#include "roomclient/GameDesk.h"

#include "net/DeskRecord.h"

class CColSmallDesk : public CGameDesk {
public:
    static constexpr int kCellSize = 120;
    static constexpr int kSeats = 2;

    using CGameDesk::CGameDesk;

    // The desk's record of the ladder state: its seats and its ladder state, as 0 or 1.
    void SetFromDeskRecord(const net::DeskRecord& record);
};
