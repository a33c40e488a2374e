#pragma once
// What the command line sets for the games at the desks: time limits, points and the
// robot players.
#include <chrono>
#include <cstddef>
#include <cstdint>

namespace server {

enum class RobotPlay : uint8_t { Random, Lose, Win };

struct GameOptions {
    // Longer than the client's 180 s countdown, so a client that counts down itself
    // passes first; the server's limit only catches one that sends nothing.
    std::chrono::milliseconds turnLimit{190'000};
    std::chrono::milliseconds confirmWait{60'000};
    int32_t pointsWin = 10;
    int32_t pointsLose = 5;
    int32_t pointsForcedExit = 20;
    // A ladder: level v passed earns v times the first, every level the second more.
    int32_t pointsLevel = 5;
    int32_t pointsAllLevels = 50;
    size_t robots = 2;  // per common room
    std::chrono::milliseconds robotDelayMin{1000};
    std::chrono::milliseconds robotDelayMax{3000};
    RobotPlay robotPlay = RobotPlay::Random;
    // A ladder player alone at his desk this long gets a robot opponent.
    std::chrono::milliseconds ladderRobotWait{20'000};
};

} // namespace server
