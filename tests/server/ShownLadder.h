#pragma once
// A ladder as a client shows it: a queue place whose flag is off is empty.
#include "net/LadderState.h"

namespace servertest {

inline net::LadderState Shown(net::LadderState s)
{
    for (net::SeatEntry& e : s.queue)
        if (!e.queueOccupied)
            e = {};
    return s;
}

} // namespace servertest
