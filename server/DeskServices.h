#pragma once
// What the desks of every room share: the clock, the points ledger and the options.
#include "server/Clock.h"
#include "server/GameOptions.h"
#include "server/Ledger.h"

namespace server {

struct DeskServices {
    Clock& clock;
    Ledger& ledger;
    GameOptions options;
};

} // namespace server
