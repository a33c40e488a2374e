#pragma once
// A robot player: at a common desk listed in its room like everybody else, alone at its
// own desk until somebody sits down opposite; at a ladder desk called in for a player
// who waited alone. It answers through the desk's own calls after a short random
// delay, plays by the rules (at random, or to lose or win when told so), continues
// whenever bouts are confirmed, and never leaves by itself. Its points live and die
// with the server.
#include "server/Alarm.h"
#include "server/Desk.h"
#include "server/DeskServices.h"
#include "server/Participant.h"
#include "server/Seat.h"

#include <random>

namespace server {

class RobotSeat : public Seat, public Participant {
public:
    // Robot `number` (from 1) of a room, at `seat` of `desk`, with room key `key`.
    RobotSeat(int number, uint16_t key, Desk& desk, uint8_t seat, const DeskServices& services);

    // Participant: the robot reads nothing of the room.
    void Deliver(const OutFrame&) override {}
    const net::PlayerEntry& Entry() const override { return entry_; }
    void SetRecord(const net::PlayerRecord& record) override { entry_.player = record; }

    // Seat.
    net::SeatEntry Occupant() const override { return {entry_.player, 1, 0}; }
    void Seated(const net::DeskRecord&) override {}
    void GameStarting() override;
    void GameRunning() override {}
    void ConfirmBouts() override { confirms_ = true; }
    void NoGame() override { alarm_.Clear(); }
    void OpponentEntered(const net::SeatEntry&) override {}
    void OpponentLeft(Role) override { alarm_.Clear(); }
    void BoutBegins(bool first) override;
    void OpponentChose(Role chooser, const Choice& choice) override;
    void TurnOver(const TurnResult& result) override;
    void BoutOver(const net::BoutResult& result) override;
    void AddPoints(int32_t points, int32_t bouts) override;

private:
    Role MyRole() const { return seat_ == 1 ? Role::Master : Role::Client; }
    // Does `act` after the robot's delay, instead of anything still pending.
    void Later(Clock::Task act);
    // A random player picks without looking; a losing or winning one waits for the
    // opponent's choice.
    void PlayAtRandom();
    void Play(const Choice& choice);

    Desk& desk_;
    uint8_t seat_;
    const DeskServices& services_;
    net::PlayerEntry entry_;
    std::unique_ptr<Rules> rules_;
    std::mt19937 random_;
    Alarm alarm_;
    bool confirms_ = false; // a ladder game goes on without confirmations
};

} // namespace server
