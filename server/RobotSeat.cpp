/*
 * Drives a robot player through desk callbacks. Each reaction is scheduled by Later on the robot's
 * own alarm, which replaces anything still pending, and then acts through the desk's seat calls.
 * In random mode it picks on its own at each bout start and turn end; in the other modes it only
 * answers the opponent's choice.
 */
#include "server/RobotSeat.h"

#include "server/Cat.h"

#include "net/Gbk.h"

namespace server {

RobotSeat::RobotSeat(int number, uint16_t key, Desk& desk, uint8_t seat, const DeskServices& services)
    : desk_(desk), seat_(seat), services_(services), rules_(Rules::Make(*desk.Game())),
      random_(static_cast<uint32_t>(key * 7919 + desk.Number())), alarm_(services.clock)
{
    entry_.player.name.Set(net::Utf8ToGbk(Cat("机器人", number)));
    entry_.key = key;
}

void RobotSeat::Later(Clock::Task act)
{
    const GameOptions& o = services_.options;
    // The delay is uniform between the minimum and the larger of minimum and maximum, so a maximum
    // set below the minimum yields exactly the minimum.
    std::uniform_int_distribution<int64_t> pause(o.robotDelayMin.count(), std::max(o.robotDelayMin, o.robotDelayMax).count());
    alarm_.Set(std::chrono::milliseconds(pause(random_)), std::move(act));
}

void RobotSeat::GameStarting()
{
    Later([this] { desk_.Answer(seat_); });
}

void RobotSeat::PlayAtRandom()
{
    // Only random robots choose unprompted; the others wait for OpponentChose.
    if (services_.options.robotPlay != RobotPlay::Random)
        return;
    const Choice choice = rules_->Any(MyRole(), random_());
    Later([this, choice] { Play(choice); });
}

void RobotSeat::Play(const Choice& choice)
{
    if (choice.IsPass())
        desk_.Pass(seat_);
    else
        desk_.Choose(seat_, choice);
}

void RobotSeat::BoutBegins(bool) { PlayAtRandom(); }

void RobotSeat::OpponentChose(Role, const Choice& choice)
{
    const RobotPlay play = services_.options.robotPlay;
    if (play == RobotPlay::Random)
        return;
    // The last argument is true only in Win mode, asking the rules for a winning answer rather
    // than a losing one.
    const Choice answer = rules_->Answer(MyRole(), choice, play == RobotPlay::Win);
    Later([this, answer] { Play(answer); });
}

void RobotSeat::TurnOver(const TurnResult&) { PlayAtRandom(); }

void RobotSeat::BoutOver(const net::BoutResult&)
{
    // Continues only after ConfirmBouts was called; otherwise the end of a bout needs nothing from
    // the robot.
    if (confirms_)
        Later([this] { desk_.Continue(seat_); });
}

void RobotSeat::AddPoints(int32_t points, int32_t bouts)
{
    entry_.player.points += points;
    entry_.player.tally += bouts;
}

} // namespace server
