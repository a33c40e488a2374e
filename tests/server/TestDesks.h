#pragma once
// Desk services for tests: a clock run by hand, a ledger in memory, and robots that
// answer at once (when the clock is advanced).
#include "FakeLedger.h"
#include "ManualClock.h"

#include "server/DeskServices.h"

namespace servertest {

struct TestDesks {
    explicit TestDesks(server::RobotPlay play = server::RobotPlay::Random) : services{clock, ledger, Options(play)} {}

    static server::GameOptions Options(server::RobotPlay play)
    {
        server::GameOptions o;
        o.robotPlay = play;
        o.robotDelayMin = o.robotDelayMax = std::chrono::milliseconds(0);
        return o;
    }

    ManualClock clock;
    FakeLedger ledger;
    server::DeskServices services;
};

} // namespace servertest
